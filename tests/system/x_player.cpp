// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The player's steps: each acts, then polls the screen until what it expects
// shows or a deadline passes.
#include "tests/system/x_player.h"

#include "tests/support/open_cell_scores.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFont>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace pentaro::realx {

namespace {

// How long the game may take to end after the step that ends it. Generous:
// a loaded machine slows the window system's round trips, not the game.
constexpr int exitWaitMs = 15000;
// How long a minimised form is watched for before it is taken to have come
// back too quickly to be seen gone.
constexpr int minimiseSeenMs = 2000;
// How long a minimised form may take to come back by itself.
constexpr int comesBackMs = 3000;

} // namespace

// Within the player's steps: give up on a failed step, or fail with a reason.
#define REQUIRE(expr)                                                                              \
    do {                                                                                           \
        if (!(expr))                                                                               \
            return false;                                                                          \
    } while (false)
// Unlike REQUIRE, which passes on a failure that a step has already recorded, this one records its
// own reason. The message is built only when the condition is false, so it may be costly. Both
// macros return from the enclosing function, so inside a lambda they would leave the lambda and
// not the step.
#define EXPECT(cond, message)                                                                      \
    do {                                                                                           \
        if (!(cond))                                                                               \
            return fail(message);                                                                  \
    } while (false)

// Only the first failure is kept: once error_ is set, later calls leave it, the screenshot and the
// pipe alone, so a follow-on failure cannot hide the cause. The result is false in every case,
// which lets steps write "return out.ok || fail(...)".
bool Player::fail(const QString& what)
{
    if (error_.isEmpty()) {
        QString tag = QString::fromLatin1(QTest::currentDataTag());
        tag.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        // Every run of characters other than letters and digits in the data tag has become one
        // hyphen, so a tag with a slash or a space cannot break the path. The process id keeps
        // test processes running at the same time from overwriting each other's pictures.
        const QString file = QStringLiteral("/tmp/e2e-fail-%1%2-%3.png")
                                 .arg(QString::fromLatin1(QTest::currentTestFunction()), tag)
                                 .arg(QCoreApplication::applicationPid());
        if (!last_.shot.isNull())
            last_.shot.save(file);
        // The test polls without an event loop, so what the game wrote to
        // stderr is still in its pipe: read it here, for a moment at most.
        game_.setReadChannel(QProcess::StandardError);
        // Ends at the first 100 ms in which nothing new arrives, or after about a second if the
        // game keeps writing. The body is empty because the waiting itself fills the buffer that
        // is read below.
        for (QDeadlineTimer reading(1000); !reading.hasExpired() && game_.waitForReadyRead(100);) {
        }
        error_ = QStringLiteral("%1\n   %2\n   screenshot: %3\n   game's stderr: %4")
                     .arg(what, last_.describe(), file,
                          QString::fromLocal8Bit(game_.readAllStandardError()));
    }
    return false;
}

// Polls until the condition holds, leaving in last_ the very snapshot that satisfied it. The steps
// depend on that: they go on to check and aim from last_ without taking another picture. A step
// that needs a window across a further wait must copy it, because each poll replaces last_.
bool Player::waitFor(const QString& what, const std::function<bool(const Snapshot&)>& condition,
                     int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        last_ = reader_.snapshot();
        // The condition comes before the two ways of giving up, so it is tried at least once even
        // with a timeout of zero, and a last good picture still counts if the game has just ended.
        if (!last_.shot.isNull() && condition(last_))
            return true;
        if (game_.state() == QProcess::NotRunning)
            return fail(QStringLiteral("the game ended (status %1) while waiting for: %2")
                            .arg(game_.exitCode())
                            .arg(what));
        if (deadline.hasExpired())
            return fail(QStringLiteral("timed out waiting for: ") + what);
        QThread::msleep(10);
    }
}

// Dice count as settled when two polls in a row read the same valid values. Reading 1 2 3 4 5,
// then 1 2 3 4 6, then 1 2 3 4 6 succeeds at the third poll. The caller's dice are written on
// every reading, so they mean something only when this returns true.
bool Player::settledDice(const QString& form, const FacePlaces& faces, int pip, Dice* dice,
                         const DieMask& which, const std::function<bool(const Snapshot&)>& also,
                         const QString& alsoWhat)
{
    std::optional<Dice> before;
    return waitFor(QStringLiteral("the dice on %1 to settle").arg(form) + alsoWhat,
                   [&](const Snapshot& s) {
                       const Window* w = s.form(form);
                       // A missing form or a failed extra condition also forgets the previous
                       // reading, so the two matching readings must both come from polls where
                       // everything held. The extra condition runs only once the form is known to
                       // exist, so callers' lambdas may use it without a null check.
                       if (!w || (also && !also(s)))
                           return before.reset(), false;
                       const Dice now = reader_.readDice(s, *w, faces, pip, which);
                       const bool same = validDice(now, which) && before == now;
                       before = now;
                       *dice = now;
                       return same;
                   });
}

// The point is in screen pixels, so callers first convert a form's own coordinates with at() or
// centre(). Moving and clicking go in one xdotool run. Success means only that the tool ran;
// whether the game reacted is for a following wait to find out.
bool Player::click(QPoint p)
{
    const Output out = tool(QStringLiteral("xdotool"),
                            {QStringLiteral("mousemove"), QString::number(p.x()),
                             QString::number(p.y()), QStringLiteral("click"),
                             // Its delay is between repeated clicks; this is one.
                             QStringLiteral("--delay"), QStringLiteral("0"), QStringLiteral("1")});
    return out.ok || fail(QStringLiteral("xdotool could not click at %1,%2").arg(p.x()).arg(p.y()));
}

bool Player::type(const QString& text)
{
    // The double hyphen ends xdotool's options, so text that starts with a hyphen is typed and not
    // parsed. Keystrokes are spaced 20 ms apart.
    const Output out =
        tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                         QStringLiteral("20"), QStringLiteral("--"), text});
    return out.ok || fail(QStringLiteral("xdotool could not type ") + text);
}

bool Player::key(const QString& name)
{
    const Output out = tool(QStringLiteral("xdotool"), {QStringLiteral("key"), name});
    return out.ok || fail(QStringLiteral("xdotool could not press ") + name);
}

// Aims 10 pixels in from the right end of the outer frame and halfway down its top edge: with a
// top frame of 20 pixels, 10 pixels down. The frame must already be known, or the point falls on
// the window's upper border; waitForSteadyFrame waits for that.
QPoint Player::closeButton(const Window& w) const
{
    const QRect outer = w.outer();
    return {outer.right() - 10, outer.top() + w.frame.top() / 2};
}

bool Player::launch()
{
    // Every launch starts with no game kept: the checks here expect a fresh
    // roll at "Go to the Game".
    QProcessEnvironment env = x_.env();
    // The counter is raised first, so the first launch uses launch-1, the next launch-2. The base
    // path is taken afresh from the session's environment each time, so the directories stand side
    // by side and do not nest.
    env.insert(QStringLiteral("XDG_DATA_HOME"), env.value(QStringLiteral("XDG_DATA_HOME")) +
                                                    QStringLiteral("/launch-%1").arg(++launches_));
    game_.setProcessEnvironment(env);
    game_.setStandardOutputFile(QProcess::nullDevice());
    game_.start(QStringLiteral(PENTARO_BINARY), {});
    if (!game_.waitForStarted(5000))
        return fail(QStringLiteral("the game does not start: ") + QStringLiteral(PENTARO_BINARY));
    return waitForTitle(QStringLiteral("at start"));
}

// Waits for the title form in front and active with the maximised backdrop also up, then checks
// names and colours on that same picture. The checks may hold references into last_ because no
// further snapshot is taken before the function returns.
bool Player::waitForTitle(const QString& when)
{
    REQUIRE(waitFor(QStringLiteral("the title screen ") + when, [&](const Snapshot& s) {
        const Window* title = s.form(QStringLiteral("Form1"));
        const Window* back = s.form(QStringLiteral("back"));
        return title && back && s.front() == QLatin1String("Form1") && s.isActive(title) &&
               title->maximised && fillsScreen(*title) && back->maximised && fillsScreen(*back);
    }));
    const Snapshot& s = last_;
    const Window& title = *s.form(QStringLiteral("Form1"));
    const Window& back = *s.form(QStringLiteral("back"));
    EXPECT(title.name == QLatin1String(" ") && back.name == QLatin1String(" "),
           QStringLiteral("the title screen and the backdrop should have a blank title"));
    // Yellow everywhere but on the labels and the button.
    for (const QPoint p :
         {QPoint(20, 20), QPoint(1000, 20), QPoint(600, 500), QPoint(20, 700), QPoint(1000, 700)}) {
        // The sample points are relative to the title's client area, and at() turns them into
        // places on the screenshot.
        const QRgb c = s.shot.pixel(at(title, p));
        EXPECT(isRgb(c, 255, 255, 0), QStringLiteral("the title screen is %1 at %2,%3, not yellow")
                                          .arg(rgbText(c))
                                          .arg(p.x())
                                          .arg(p.y()));
    }
    return true;
}

bool Player::goToGame(bool byKey, Dice* dice)
{
    // Copied, not referenced: last_ is replaced as soon as the next wait polls.
    const Window title = *last_.form(QStringLiteral("Form1"));
    REQUIRE(byKey ? key(QStringLiteral("space")) : click(centre(title, goToTheGame)));
    REQUIRE(waitForRollScreen(firstRoll, dice, QStringLiteral("after Go to the Game")));
    EXPECT(last_.stack.size() == 2,
           QStringLiteral("the first roll and the backdrop should be all that is up"));
    // Zeros mean that no dice have yet been seen beside a sheet, which makes quickTurn skip its
    // comparison on the first turn of a new game.
    lastBeside_ = {};
    return true;
}

// Succeeds only when the roll form is in front, active and full-screen, its dice have settled, and
// none of its five boxes is ticked. It therefore cannot be used to wait for a screen on which
// marks have been left standing. The mask limits which dice are read, but the tick check covers
// all five.
bool Player::waitForRollScreen(const RollLayout& layout, Dice* dice, const QString& when,
                               const DieMask& which)
{
    const QString form = QString::fromLatin1(layout.form);
    REQUIRE(settledDice(form, layout.faces, pipSize, dice, which, [&](const Snapshot& s) {
        const Window* w = s.form(form);
        return s.front() == form && s.isActive(w) && w->maximised && fillsScreen(*w);
    }));
    const Window& w = *last_.form(form);
    EXPECT(w.name == QLatin1String(" "), QStringLiteral("%1's title is not blank").arg(form));
    EXPECT(last_.shows(QStringLiteral("back")), QStringLiteral("the backdrop is gone"));
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT(!reader_.ticked(last_, w, layout, k),
               QStringLiteral("die %1 is still ticked on %2 %3").arg(k + 1).arg(form, when));
    return true;
}

// Clicks one mark at a time and waits for the whole row to match the marks made so far, so a click
// that lands on the wrong box or clears an earlier one fails here. The form must be in last_ and
// its boxes clear at the start.
bool Player::tick(const RollLayout& layout, const DieMask& dice)
{
    const QString form = QString::fromLatin1(layout.form);
    DieMask done{};
    for (std::size_t k = 0; k < 5; ++k) {
        if (!dice[k])
            continue;
        const Window w = *last_.form(form);
        // Aims near the left end of the box, halfway down its height. For die 1 on the first roll,
        // px(1920) + 7 is 135 and px(3480) + 17 / 2 is 232 + 8 = 240, within the form's client
        // area.
        REQUIRE(click(at(w, {px(checkLeft[k]) + 7, px(layout.checkTop) + px(255) / 2})));
        done[k] = true;
        REQUIRE(waitFor(QStringLiteral("the tick of die %1 on %2").arg(k + 1).arg(form),
                        [&](const Snapshot& s) {
                            const Window* now = s.form(form);
                            if (!now || s.front() != form)
                                return false;
                            for (std::size_t j = 0; j < 5; ++j) {
                                if (reader_.ticked(s, *now, layout, j) != done[j])
                                    return false;
                            }
                            return true;
                        }));
    }
    return true;
}

bool Player::press(const RollLayout& layout, const QRect& button)
{
    const Window* w = last_.form(QString::fromLatin1(layout.form));
    return w ? click(centre(*w, button))
             : fail(QStringLiteral("%1 is not up").arg(QString::fromLatin1(layout.form)));
}

// Marks the dice, presses Roll Again and waits for whichever screen follows: the second roll after
// the first, the scoring sheet after the second. At least one die must be marked, because the game
// answers an unmarked press with the message box that refusal() expects.
bool Player::rollAgain(const RollLayout& from, const DieMask& marks, const Dice& before,
                       Dice* after)
{
    REQUIRE(tick(from, marks));
    REQUIRE(press(from, from.rollAgain));
    // The layouts are told apart by address, so callers must pass firstRoll or secondRoll itself.
    // A copy of firstRoll would be taken for the second roll and wait for the wrong screen.
    if (&from == &firstRoll)
        REQUIRE(waitForRollScreen(secondRoll, after, QStringLiteral("after Roll Again")));
    else
        REQUIRE(waitForScoring(after, QStringLiteral("after the third roll")));
    EXPECT(!last_.shows(QString::fromLatin1(from.form)),
           QStringLiteral("%1 stays up after Roll Again").arg(QString::fromLatin1(from.form)));
    // Dice that were not marked must keep their values. A marked die is not compared, since a fair
    // roll may give the same number again.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT(marks[k] || (*after)[k] == before[k],
               QStringLiteral("die %1 was not ticked but changed: %2 -> %3")
                   .arg(k + 1)
                   .arg(diceText(before), diceText(*after)));
    }
    return true;
}

// Presses Roll Again with nothing ticked, answers the message box, and checks that the same roll
// is still there. A caller must not have ticked any die, or the game would roll instead of
// refusing.
bool Player::refusal(const RollLayout& on, const Dice& dice, bool byEnter)
{
    const QString form = QString::fromLatin1(on.form);
    REQUIRE(press(on, on.rollAgain));
    REQUIRE(
        messageBox(QStringLiteral("Either change one or more dice or Score your Roll."), byEnter));
    Dice now{};
    REQUIRE(waitForRollScreen(on, &now, QStringLiteral("after the refusal")));
    EXPECT(now == dice, QStringLiteral("the dice changed behind the refusal: %1 -> %2")
                            .arg(diceText(dice), diceText(now)));
    EXPECT(
        last_.stack.size() == 2,
        QStringLiteral("%1 and the backdrop should be all that is up after the refusal").arg(form));
    return true;
}

bool Player::messageBox(const QString& text, bool byEnter)
{
    REQUIRE(waitFor(QStringLiteral("the message box"), [](const Snapshot& s) {
        return s.front() == QLatin1String("message") && s.isActive(s.top()) &&
               !inkOf(s.shot, s.top()->client).empty();
    }));
    // A copy, because the wait at the end replaces last_ while the box's place is still needed for
    // aiming.
    const Window box = *last_.top();
    EXPECT(box.name == QLatin1String("PENTARO"),
           QStringLiteral("the message box's title is \"%1\"").arg(box.name));
    // Its text is the first line of ink from the top; the OK button's
    // caption is the second.
    const QImage& shot = last_.shot;
    std::vector<std::pair<int, int>> bands;
    // Gathers rows holding ink into bands, starting a new band after at least one blank row. Ink
    // on rows 20 to 30 and 50 to 58 gives two bands, 20-30 and 50-58. Two columns at each side are
    // left out so that the box's edge is not taken for text.
    for (int y = box.client.top(); y <= box.client.bottom(); ++y) {
        bool ink = false;
        for (int x = box.client.left() + 2; x < box.client.right() - 2 && !ink; ++x)
            ink = dark(shot.pixel(x, y));
        if (ink && (bands.empty() || bands.back().second < y - 1))
            bands.push_back({y, y});
        else if (ink)
            bands.back().second = y;
    }
    EXPECT(bands.size() >= 2, QStringLiteral("the message box shows no text and button"));
    const Ink seen =
        inkOf(shot, QRect(box.client.left() + 2, bands[0].first, box.client.width() - 4,
                          bands[0].second - bands[0].first + 1));
    const Ink expected = renderedInk(text, fontOfPixels(QStringLiteral("DejaVu Sans"), 12, false));
    // Width over height is compared, not the sizes themselves, so the text may be drawn slightly
    // larger or smaller. Against an expected 310x10, a line of 300x10 is off by about 3 percent
    // and passes; one of 250x10 is off by about 19 percent and fails. This tells the length of the
    // text, not its letters.
    const double seenShape = double(seen.width) / seen.height;
    const double expectedShape = double(expected.width) / expected.height;
    EXPECT(std::abs(seenShape / expectedShape - 1) < 0.15,
           QStringLiteral("the message box's text is %1x%2 pixels, not the shape of \"%3\"")
               .arg(seen.width)
               .arg(seen.height)
               .arg(text));
    if (byEnter) {
        REQUIRE(key(QStringLiteral("Return")));
    } else {
        // The middle of the OK button's caption.
        int left = box.client.right(), right = box.client.left();
        // The limits start crossed over, left at the right edge and right at the left edge, so the
        // first dark pixel sets both and the rest widen them.
        for (int y = bands[1].first; y <= bands[1].second; ++y) {
            for (int x = box.client.left() + 2; x < box.client.right() - 2; ++x) {
                if (dark(shot.pixel(x, y)))
                    left = std::min(left, x), right = std::max(right, x);
            }
        }
        REQUIRE(click({(left + right) / 2, (bands[1].first + bands[1].second) / 2}));
    }
    return waitFor(QStringLiteral("the message box to close"),
                   [](const Snapshot& s) { return !s.shows(QStringLiteral("message")); });
}

// Used after the third roll and after Score Your Roll alike. While scoring, the sheet is maximised
// and shows all five dice itself; for viewing it shrinks to its normal size and has a Close
// button. Those differences are how the waits tell the two states apart.
bool Player::waitForScoring(Dice* dice, const QString& when)
{
    REQUIRE(settledDice(QStringLiteral("dice2"), sheetFaces, pipSize, dice, allDice,
                        [](const Snapshot& s) {
                            const Window* sheet = s.form(QStringLiteral("dice2"));
                            return s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                                   sheet->maximised && fillsScreen(*sheet);
                        }));
    const Window& sheet = *last_.form(QStringLiteral("dice2"));
    EXPECT(last_.stack.size() == 2,
           QStringLiteral("something else is up behind the scoring sheet ") + when);
    // No Close while scoring.
    EXPECT(!reader_.buttonAt(last_, sheet, sheetClose) &&
               !reader_.buttonAt(last_, sheet, sheetGameEndClose),
           QStringLiteral("a Close button shows on the scoring sheet ") + when);
    return true;
}

// The client area must match exactly, with the measured menu bar added to the designed height. The
// design gives 90,29 and 265x436 pixels, so a 20-pixel bar makes the height 456. A bar of 0 means
// it has not been measured yet, and then the answer is no, so a wait keeps polling.
bool Player::atNormalSize(const Window& sheet) const
{
    const int bar = reader_.menuBar(QStringLiteral("dice2"));
    return bar > 0 && !sheet.maximised &&
           sheet.client == QRect(px(sheetNormal.x()), px(sheetNormal.y()), px(sheetNormal.width()),
                                 px(sheetNormal.height()) + bar);
}

// Only words for failure messages. They are put together before a wait starts, so the bar may
// still read as unmeasured even if it is measured during that wait.
QString Player::normalSize() const
{
    const int bar = reader_.menuBar(QStringLiteral("dice2"));
    return QStringLiteral("at its normal size, %1x%2 pixels and a %3-pixel menu bar at %4,%5")
        .arg(px(sheetNormal.width()))
        .arg(px(sheetNormal.height()))
        .arg(bar == 0 ? QStringLiteral("(unmeasured)") : QString::number(bar))
        .arg(px(sheetNormal.x()))
        .arg(px(sheetNormal.y()));
}

bool Player::waitForViewing(const QString& over)
{
    return waitFor(
        QStringLiteral("the sheet over %1, ").arg(over) + normalSize(), [&](const Snapshot& s) {
            const Window* sheet = s.form(QStringLiteral("dice2"));
            return sheet && s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                   atNormalSize(*sheet) && s.shows(over) && reader_.buttonAt(s, *sheet, sheetClose);
        });
}

// Measures the ink inside the choice box, leaving out 3 pixels at the left, top and bottom and 18
// at the right. The box is 41x21 pixels, so an area of 20x15 remains. Without a sheet the result
// is an empty Ink, which waitForChoice does not accept.
Ink Player::choiceInk(const Snapshot& s) const
{
    const Window* sheet = s.form(QStringLiteral("dice2"));
    return sheet ? inkOf(s.shot,
                         pxRect(combo).translated(reader_.origin(*sheet)).adjusted(3, 3, -18, -3))
                 : Ink{};
}

bool Player::stillScoring(int n, const QString& after)
{
    // Must be taken before the click, as waitForChoice looks for a change from it. This step picks
    // a category and stops short of OK, so the sheet has to stay maximised for scoring.
    const Ink before = choiceInk(last_);
    const Window sheet = *last_.form(QStringLiteral("dice2"));
    REQUIRE(click(centre(
        sheet, {captionLeft, categoryTop[static_cast<std::size_t>(n)], captionWidth, rowHeight})));
    return waitForChoice(n, before, after);
}

// The choice is seen by its ink differing in level or width from what the box held before the
// click. The category must therefore not be the one already in the box, or nothing changes and the
// wait times out. The number n serves the message only.
bool Player::waitForChoice(int n, const Ink& before, const QString& after)
{
    return waitFor(QStringLiteral("the sheet still up for scoring after %1, its choice box "
                                  "taking category %2")
                       .arg(after)
                       .arg(n),
                   [&](const Snapshot& s) {
                       const Window* now = s.form(QStringLiteral("dice2"));
                       const Ink ink = choiceInk(s);
                       return now && s.front() == QLatin1String("dice2") && s.isActive(now) &&
                              now->maximised && fillsScreen(*now) && s.stack.size() == 2 &&
                              !ink.empty() &&
                              (ink.level != before.level || ink.width != before.width);
                   });
}

// Picks category n and presses OK without waiting for the outcome, which is left to the caller.
// The scoring sheet must be in last_. Captions exist for n from 1 to 13, die numbers for 1 to 5
// only, since dieNumberTops has five entries.
bool Player::choose(int n, Choose how)
{
    const Window sheet = *last_.form(QStringLiteral("dice2"));
    switch (how) {
    case Choose::Type:
        // Clicks 10 pixels left of the middle, a quarter of the box's 41, to land in its text
        // part. Ctrl+A then selects what is there so that the typed number replaces it and is not
        // added to it.
        REQUIRE(click(centre(sheet, combo) - QPoint(px(combo.width()) / 4, 0)));
        REQUIRE(key(QStringLiteral("ctrl+a")));
        REQUIRE(type(QString::number(n)));
        break;
    case Choose::Caption:
    case Choose::DieNumber: {
        const Ink before = choiceInk(last_);
        REQUIRE(
            click(how == Choose::Caption
                      ? centre(sheet, {captionLeft, categoryTop[static_cast<std::size_t>(n)],
                                       captionWidth, rowHeight})
                      : centre(sheet, {dieNumberLeft,
                                       dieNumberTops[static_cast<std::size_t>(n - 1)], 252, 372})));
        // OK is aimed at once the choice box shows the click taken, as a
        // player does. Aimed at sooner, the pointer can reach OK before the
        // click's release is delivered: a window manager holds the press
        // until it has dealt with it (openbox grabs the button to focus on
        // click), and a slow one lets the release go with the pointer
        // already over OK, outside what was clicked, which then chose
        // nothing.
        REQUIRE(waitForChoice(n, before, QStringLiteral("the click")));
        break;
    }
    case Choose::AsChosen:
        break;
    }
    return click(centre(sheet, sheetOk));
}

bool Player::waitForSheetAfterScoring(Dice* visibleDice, const std::function<bool()>& sheetShows,
                                      const QString& what)
{
    // Only dice 4 and 5 are read because the sheet covers the others. Its client area spans x from
    // 90 to 354 pixels; dice 1 to 3 start at 128, 208 and 288, while die 4 starts at 368.
    constexpr DieMask beside{false, false, false, true, true};
    return settledDice(
        QStringLiteral("dice"), firstRoll.faces, pipSize, visibleDice, beside,
        [&](const Snapshot& s) {
            const Window* sheet = s.form(QStringLiteral("dice2"));
            // The caller's check comes last, when the sheet is known to be in place. It reads its
            // numbers from last_, which waitFor has already set to the snapshot being judged.
            return s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                   atNormalSize(*sheet) && s.shows(QStringLiteral("dice")) &&
                   reader_.buttonAt(s, *sheet, sheetClose) && sheetShows();
        },
        QStringLiteral(" behind the sheet ") + normalSize() + QStringLiteral(" in front, with ") +
            what);
}

QString Player::cellText(int n) const
{
    // Row n is used directly as the index, as entry 0 of categoryTop is only a filler. The text
    // comes from last_, so it is as old as the last poll.
    return valueText({valueLeft, categoryTop[static_cast<std::size_t>(n)], valueWidth, rowHeight});
}

QString Player::totalText(std::size_t i) const
{
    return valueText({valueLeft, totalRows[i].top, valueWidth, rowHeight});
}

QString Player::valueText(const QRect& twips) const
{
    const Window* sheet = last_.form(QStringLiteral("dice2"));
    // These words can match no expected number, so a comparison against a sheet that is gone fails
    // and shows why.
    if (!sheet)
        return QStringLiteral("(no sheet)");
    // Inside the label's border.
    return reader_.readNumber(last_, *sheet, twips, 8.25, 2);
}

// Compares all thirteen cells and the totals with the expected sheet, in the picture last taken.
// An open cell must be blank while a category scored as zero must show "0", so the two are not
// interchangeable.
bool Player::sheetShows(const Sheet& expected)
{
    for (int n = 1; n <= 13; ++n) {
        const auto value = expected.cells[static_cast<std::size_t>(n)];
        const QString want = value ? QString::number(*value) : QString();
        const QString seen = cellText(n);
        EXPECT(seen == want,
               QStringLiteral("category %1 shows \"%2\", not \"%3\"").arg(n).arg(seen, want));
    }
    const auto totals = expected.totals();
    // The expected totals have to come in the order of totalRows, as the index picks both the row
    // to read and the name in the message.
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const QString seen = totalText(i);
        EXPECT(seen == totals[i],
               QStringLiteral("%1 shows \"%2\", not \"%3\"")
                   .arg(QString::fromLatin1(totalRows[i].name), seen, totals[i]));
    }
    return true;
}

// Leaves the viewing sheet in one of three ways and checks that the first roll lies beneath it
// unchanged. Of the dice passed in, only the fourth and fifth are compared, since the others were
// covered; all five are returned once they can be read.
bool Player::leaveSheet(LeaveSheet how, const Dice& beside, Dice* dice)
{
    const Window sheet = *last_.form(QStringLiteral("dice2"));
    const Window roll = *last_.form(QStringLiteral("dice"));
    switch (how) {
    case LeaveSheet::CloseButton:
        REQUIRE(click(centre(sheet, sheetClose)));
        break;
    case LeaveSheet::CloseBox:
        REQUIRE(click(closeButton(sheet)));
        break;
    case LeaveSheet::ClickRollScreen:
        // This point is far to the right of the sheet, whose client area ends at 354 pixels, so
        // the click reaches the roll screen.
        REQUIRE(click(at(roll, {900, 600})));
        break;
    }
    REQUIRE(waitForRollScreen(firstRoll, dice, QStringLiteral("after leaving the sheet")));
    EXPECT((*dice)[3] == beside[3] && (*dice)[4] == beside[4],
           QStringLiteral("the first roll changed when the sheet closed: %1 -> %2")
               .arg(diceText(beside), diceText(*dice)));
    // A click on the roll screen leaves the sheet open behind it.
    EXPECT(last_.shows(QStringLiteral("dice2")) == (how == LeaveSheet::ClickRollScreen),
           QStringLiteral("the sheet is %1 after leaving it")
               .arg(last_.shows(QStringLiteral("dice2")) ? QStringLiteral("still up")
                                                         : QStringLiteral("gone")));
    return true;
}

// Scores the dice in category n, records the result in the expected sheet and waits for the game
// to show the same cell and grand total. The expected sheet is changed before the wait, so after a
// failure it already holds the new score. Category 13 has to be played last, because it is taken
// to finish the game.
bool Player::score(int n, Choose how, const Dice& dice, Sheet* sheet)
{
    REQUIRE(choose(n, how));
    sheet->cells[static_cast<std::size_t>(n)] = pentaro::testing::openCellScore(n, dice);
    const QString want = QString::number(*sheet->cells[static_cast<std::size_t>(n)]);
    const QString total = QString::number(sheet->grandTotal());
    const auto shows = [&] { return cellText(n) == want && totalText(5) == total; };
    const QString what = QStringLiteral("category %1 showing %2 for %3 and GRAND TOTAL %4")
                             .arg(n)
                             .arg(want, diceText(dice), total);
    // Stays all zeros for category 13, where no roll screen is left beside the sheet, and so
    // clears lastBeside_ at the end of a game.
    Dice beside{};
    const bool shown = n == 13 ? waitForFinishedSheet() &&
                                     waitFor(
                                         what, [&](const Snapshot&) { return shows(); }, 3000)
                               : waitForSheetAfterScoring(&beside, shows, what);
    if (!shown) {
        // The failed wait has already written its reason, so what the sheet really showed is added
        // to it; fail() would ignore a second message.
        error_ += QStringLiteral("\n   category %1 shows \"%2\", GRAND TOTAL \"%3\"")
                      .arg(n)
                      .arg(cellText(n), totalText(5));
        return false;
    }
    lastBeside_ = beside;
    return true;
}

bool Player::waitForFinishedSheet()
{
    // Points around the sheet, where only the backdrop stands.
    const std::array<QPoint, 5> around{QPoint(40, 300), QPoint(700, 100), QPoint(600, 700),
                                       QPoint(1000, 740), QPoint(200, 600)};
    // Both tests are needed: the window order must leave the point to the backdrop, and the pixel
    // must really have been painted navy. The second catches remains of a closed window that have
    // not been redrawn.
    const auto navy = [&](const Snapshot& s) {
        const Window* back = s.form(QStringLiteral("back"));
        return back && std::all_of(around.begin(), around.end(), [&](QPoint p) {
                   return s.visible(*back, p) && isRgb(s.shot.pixel(p), 0, 0, 128);
               });
    };
    if (waitFor(QStringLiteral("the finished sheet ") + normalSize() +
                    QStringLiteral(" with its game-end Close alone, alone in front of the "
                                   "navy backdrop"),
                [&](const Snapshot& s) {
                    const Window* sheet = s.form(QStringLiteral("dice2"));
                    return sheet && s.front() == QLatin1String("dice2") && s.isActive(sheet) &&
                           atNormalSize(*sheet) && s.stack.size() == 2 &&
                           reader_.buttonAt(s, *sheet, sheetGameEndClose) &&
                           !reader_.buttonAt(s, *sheet, sheetClose) && navy(s);
                }))
        return true;
    QStringList seen;
    for (const QPoint p : around)
        seen << QStringLiteral("%1 at %2,%3")
                    .arg(rgbText(last_.shot.pixel(p)))
                    .arg(p.x())
                    .arg(p.y());
    error_ += QStringLiteral("\n   around the sheet: ") + seen.join(QStringLiteral(", "));
    return false;
}

// Waits for both sets of dice and some ink in the score, so that the number is not read from a
// half-drawn screen. It then compares the score with the sheet's grand total and watches for the
// dice to change.
bool Player::waitForGameOver(const QString& finalScore)
{
    REQUIRE(waitFor(QStringLiteral("the game-over screen"), [&](const Snapshot& s) {
        const Window* ending = s.form(QStringLiteral("ending"));
        if (!ending || s.front() != QLatin1String("ending") || !s.isActive(ending) ||
            !ending->maximised || !fillsScreen(*ending))
            return false;
        return validDice(reader_.readDice(s, *ending, endingSet0, endingPipSize)) &&
               validDice(reader_.readDice(s, *ending, endingSet1, endingPipSize)) &&
               !inkOf(s.shot, pxRect(endingScore).translated(reader_.origin(*ending))).empty();
    }));
    const Window ending = *last_.form(QStringLiteral("ending"));
    EXPECT(!last_.shows(QStringLiteral("dice2")), QStringLiteral("the sheet stays up at game end"));
    const QString seen = reader_.readNumber(last_, ending, endingScore, 12);
    EXPECT(seen == finalScore, QStringLiteral("the game-over screen says the final score was "
                                              "\"%1\"; the sheet's GRAND TOTAL is \"%2\"")
                                   .arg(seen, finalScore));
    const Dice set0 = reader_.readDice(last_, ending, endingSet0, endingPipSize);
    const Dice set1 = reader_.readDice(last_, ending, endingSet1, endingPipSize);
    return waitFor(
        QStringLiteral("the game-over dice to roll again"),
        [&](const Snapshot& s) {
            const Window* now = s.form(QStringLiteral("ending"));
            if (!now)
                return false;
            const Dice a = reader_.readDice(s, *now, endingSet0, endingPipSize);
            const Dice b = reader_.readDice(s, *now, endingSet1, endingPipSize);
            // A change in one die of either set is enough, but both sets must be readable, so a
            // picture caught in the middle of drawing does not pass as a new roll.
            return validDice(a) && validDice(b) && (a != set0 || b != set1);
        },
        4000);
}

bool Player::openAbout(bool byKey)
{
    if (byKey) {
        REQUIRE(key(QStringLiteral("alt+a")));
    } else {
        const Window* roll = last_.form(QStringLiteral("dice"));
        EXPECT(roll, QStringLiteral("the first-roll screen is not up"));
        const QRect bar(roll->client.topLeft(), QSize(300, menuBar()));
        int left = -1, right = -1, gap = 0;
        // Finds the second menu item by its ink: it starts after at least 8 blank columns and ends
        // at the next 8. With the bar at 0 and ink in columns 6-30 and 43-75, left becomes 43,
        // right 75, and the click goes to 59. The 20-column limit keeps the margin before the
        // first item from counting as such a gap.
        for (int x = bar.left() + 2; x < bar.right() && (left < 0 || gap < 8); ++x) {
            bool ink = false;
            for (int y = bar.top() + 2; y < bar.bottom() - 1; ++y)
                ink = ink || dark(last_.shot.pixel(x, y));
            if (ink && left < 0 && gap >= 8 && x > bar.left() + 20)
                left = x;
            if (ink && left >= 0)
                right = x;
            gap = ink ? 0 : gap + 1;
        }
        EXPECT(left > 0, QStringLiteral("no second item in the first-roll screen's menu bar"));
        REQUIRE(click({(left + right) / 2, bar.center().y()}));
    }
    const QRect place = pxRect(aboutNormal);
    return waitFor(QStringLiteral("the About box, %1x%2 at %3,%4 in RGB (0, 0, 64)")
                       .arg(place.width())
                       .arg(place.height())
                       .arg(place.x())
                       .arg(place.y()),
                   [&](const Snapshot& s) {
                       const Window* about = s.form(QStringLiteral("about"));
                       return about && s.front() == QLatin1String("about") && s.isActive(about) &&
                              about->client == place &&
                              isRgb(s.shot.pixel(at(*about, {20, 300})), 0, 0, 64) &&
                              isRgb(s.shot.pixel(at(*about, {370, 20})), 0, 0, 64);
                   });
}

// Plays a turn with the first roll as it stands. The earlier sheet may still be open: Score Your
// Roll starts 384 pixels from the left, clear of the sheet's right side, so turns can follow each
// other without closing it.
bool Player::quickTurn(int n, Sheet* sheet)
{
    REQUIRE(press(firstRoll, firstRoll.scoreYourRoll));
    Dice dice{};
    REQUIRE(waitForScoring(&dice, QStringLiteral("after Score Your Roll")));
    // Dice 4 and 5 were seen beside the previous sheet and must arrive unchanged on this one. A
    // zero in the fourth place means nothing was seen, as at the start of a game, and skips the
    // check.
    EXPECT(!lastBeside_[3] || (dice[3] == lastBeside_[3] && dice[4] == lastBeside_[4]),
           QStringLiteral("the roll changed on its way to the sheet"));
    return score(n, Choose::Type, dice, sheet);
}

bool Player::waitForExit(const QString& after)
{
    if (!game_.waitForFinished(exitWaitMs))
        return fail(QStringLiteral("the game is still running %1 s after ").arg(exitWaitMs / 1000) +
                    after);
    // Both parts are checked because the exit code has a meaning only after a normal exit; a crash
    // must not pass on a code of 0.
    EXPECT(
        game_.exitStatus() == QProcess::NormalExit && game_.exitCode() == 0,
        QStringLiteral("the game ended with status %1 after %2").arg(game_.exitCode()).arg(after));
    return true;
}

int Player::menuBar() const
{
    return reader_.menuBar(QStringLiteral("dice"));
}

Output Player::tool(const QString& program, const QStringList& args) const
{
    return runTool(x_.env(), program, args);
}
// Waits until two polls in a row find the form with the same client area and frame, and with a
// frame at the top. closeButton and minimiseButton work from these measures, so aiming before they
// rest could miss the button.
bool Player::waitForSteadyFrame(const QString& form)
{
    std::optional<std::pair<QRect, QMargins>> before;
    return waitFor(form + QStringLiteral(" in front, active and standing still with its frame"),
                   [&](const Snapshot& s) {
                       const Window* w = s.form(form);
                       if (!w || s.front() != form || !s.isActive(w) || w->frame.top() <= 0) {
                           before.reset();
                           return false;
                       }
                       const auto now = std::make_pair(w->client, w->frame);
                       const bool same = before == now;
                       before = now;
                       return same;
                   });
}

QPoint Player::minimiseButton(const Window& w) const
{
    constexpr int buttonPitch = 16;
    // Two button widths, 32 pixels, to the left of the close button, which allows for one other
    // button between them.
    return closeButton(w) - QPoint(2 * buttonPitch, 0);
}

bool Player::minimiseByRequest(quint32 id)
{
    const Output out =
        tool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(id)});
    return out.ok || fail(QStringLiteral("xdotool could not minimise 0x%1").arg(id, 0, 16));
}

// Follows a minimised roll screen until it is back in view, by itself or after one click on the
// backdrop, then checks its dice. The form has to be in last_ on entry, since its window id is
// taken from there, and its boxes must be clear for the final wait.
bool Player::backInView(const RollLayout& layout, const Dice& dice, const QString& how)
{
    const QString form = QString::fromLatin1(layout.form);
    const quint32 id = last_.form(form) ? last_.form(form)->id : 0;
    const auto inView = [&](const Snapshot& s) {
        const Window* w = s.form(form);
        if (!w || w->hidden || !s.inFrontOf(form, QStringLiteral("back")))
            return false;
        // The window's own state is asked for as well as its place in the stack, so a form that is
        // still listed but iconic or hidden does not count as back.
        const WindowMapState state = reader_.mapState(w->id);
        return state.viewable && !state.iconic && !state.hidden;
    };
    // Seen minimised, or back before it could be seen.
    QDeadlineTimer watch(minimiseSeenMs);
    // Whether the form was seen to go is logged but not required, because it can return between
    // two polls.
    bool seenGone = false;
    while (!seenGone && !watch.hasExpired()) {
        const WindowMapState state = reader_.mapState(id);
        seenGone = !state.viewable || state.iconic || state.hidden;
        if (!seenGone)
            QThread::msleep(10);
    }
    qInfo("%s: %s %s", qPrintable(how), qPrintable(form),
          seenGone ? "was seen minimised" : "was never seen minimised");
    const bool atOnce = waitFor(QStringLiteral("%1 back in view by itself after %2").arg(form, how),
                                inView, comesBackMs);
    // Not coming back alone is allowed, so the error from that wait is cleared before going on.
    // Left in place, it would make fail() drop the reason for any later failure.
    if (!atOnce) {
        // One click on the backdrop, where nothing covers it.
        error_.clear();
        last_ = reader_.snapshot();
        const Window* back = last_.form(QStringLiteral("back"));
        EXPECT(back, QStringLiteral("the backdrop is gone after ") + how);
        std::optional<QPoint> spot;
        for (const QPoint p : {QPoint(512, 384), QPoint(40, 300), QPoint(1000, 740),
                               QPoint(200, 600), QPoint(700, 100)}) {
            // Takes the first candidate where the backdrop is uncovered in the fresh snapshot; the
            // windows may have moved since the wait ended.
            if (!spot && last_.visible(*back, p))
                spot = p;
        }
        EXPECT(spot, QStringLiteral("nothing of the backdrop shows after ") + how);
        qInfo("%s: %s clicks the backdrop", qPrintable(how), qPrintable(form));
        REQUIRE(click(*spot));
        REQUIRE(waitFor(
            QStringLiteral("%1 back in view after %2 and one click on the backdrop").arg(form, how),
            inView));
    }
    Dice now{};
    REQUIRE(waitForRollScreen(layout, &now, QStringLiteral("back after ") + how));
    EXPECT(now == dice, QStringLiteral("the dice changed across %1: %2 -> %3")
                            .arg(how, diceText(dice), diceText(now)));
    return true;
}

} // namespace pentaro::realx
