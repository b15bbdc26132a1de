// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The real game in a real X server. Each test starts Xvfb with openbox on a
// display of its own (x_session.h), launches the pentaro binary and plays it
// the way a player does (x_player.h): clicks at the places the screens are
// laid out at (x_layout.h), typed keys, and the window manager's own
// buttons. What the game shows is read back from the window manager's
// client list and the screen's pixels (x_screen_reader.h).
//
// The dice are random, so the tests read them off the screen and work out
// every score from them; the scores the sheet shows and the final score on
// the game-over screen must come out the same. A whole game is a table of
// turns: the dice rolled again on each roll, what the player tries on the
// way, the category and how it is chosen, and how the sheet is left.
#include "tests/system/x_layout.h"
#include "tests/system/x_player.h"
#include "tests/system/x_screen_reader.h"
#include "tests/system/x_session.h"

#include <QtTest>

#include <QGuiApplication>

#include <memory>
#include <optional>

using namespace pentaro::realx;

namespace {

// What the player tries on a screen of the turn besides rolling and scoring.
enum class Detour {
    RefusalByEnter,    // Roll Again with nothing ticked; the refusal closed by Enter
    RefusalByClick,    // the same, the refusal's OK clicked
    ViewSheetClose,    // View Scorecard, the empty sheet read, then its Close
    ViewSheetCloseBox, // View Scorecard, then the window manager's close box
    AboutBox,          // About... from the menu bar, then its Ok
    SheetCloseBox,     // on the scoring sheet: its close box does nothing
    EmptyOk,           // on the scoring sheet: OK with the choice box empty
    NoSuchCategory,    // on the scoring sheet: "14" typed, then OK: asked for a number
};

struct Turn {
    int category = 0;
    // The dice ticked for each Roll Again: none scores the first roll, two
    // reach the third.
    QList<DieMask> rerolls;
    Player::Choose how = Player::Choose::Type;
    QList<Detour> onFirstRoll, onSecondRoll, onSheet;
    // How the sheet is left afterwards; none: the next turn is scored from
    // the first roll beside the sheet.
    std::optional<Player::LeaveSheet> leave;
};
using Game = QList<Turn>;

constexpr DieMask die(int k)
{
    DieMask mask{};
    mask[static_cast<std::size_t>(k - 1)] = true;
    return mask;
}

// The first game: every path a turn can take, and the sheet left by each
// of its ways in turn.
Game everyPath()
{
    using C = Player::Choose;
    using L = Player::LeaveSheet;
    using D = Detour;
    return {
        {1,
         {{true, false, true, false, false}, die(2)},
         C::Type,
         {D::RefusalByEnter, D::ViewSheetClose, D::AboutBox},
         {D::RefusalByClick},
         {},
         L::CloseBox},
        // Straight to scoring; the "2" beside die 2 chooses Twos.
        {2, {}, C::DieNumber, {}, {}, {}, L::ClickRollScreen},
        {3, {allDice}, C::Type, {}, {D::ViewSheetCloseBox}, {}, L::CloseButton},
        {4, {die(5), {true, true, true, true, false}}, C::Type, {}, {}, {}, L::CloseBox},
        {5, {}, C::AsChosen, {}, {}, {D::SheetCloseBox}, L::ClickRollScreen},
        {6, {}, C::Type, {}, {}, {D::EmptyOk}, L::CloseButton},
        {7, {}, C::AsChosen, {}, {}, {D::NoSuchCategory}, L::CloseBox},
        {8, {}, C::Caption, {}, {}, {}, L::ClickRollScreen},
        // One die again, then scored from the second roll.
        {9, {die(5)}, C::Type, {}, {}, {}, L::CloseButton},
        {10, {die(1)}, C::Type, {}, {}, {}, L::CloseBox},
        {11, {die(2)}, C::Type, {}, {}, {}, L::ClickRollScreen},
        {12, {die(3)}, C::Type, {}, {}, {}, L::CloseButton},
        {13, {die(4)}, C::Type, {}, {}, {}, std::nullopt},
    };
}

// A game scored as it comes, category by category, each first roll scored
// from beside the sheet.
Game quickGame()
{
    Game game;
    for (int n = 1; n <= 13; ++n)
        game.push_back({n, {}, Player::Choose::Type, {}, {}, {}, std::nullopt});
    return game;
}

} // namespace

Q_DECLARE_METATYPE(Game)

class RealX : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeGames_data();
    void wholeGames();
    void closeBoxes_data();
    void closeBoxes();
    void gameOverCloseBox();
    void xServerGoesAway();
    void minimise();

private:
    void playGame(Player& p, const Game& game, Dice dice, Sheet* sheet);
    void playTurn(Player& p, const Turn& turn, Dice* dice, Sheet* sheet, bool fromBeside);
    void detour(Player& p, Detour d, const RollLayout* on, const Dice& dice, const Sheet& scores);

    std::unique_ptr<XSession> x_;
};

void RealX::init()
{
    x_ = std::make_unique<XSession>();
    QString why;
    QVERIFY2(x_->start(&why), qPrintable(why));
    for (const auto& [tool, version] :
         {std::pair{"xdotool", "version"}, std::pair{"xprop", "-version"},
          std::pair{"xwininfo", "-version"}, std::pair{"import", "-version"}}) {
        QVERIFY2(runTool(x_->env(), QString::fromLatin1(tool), {QString::fromLatin1(version)}).ok,
                 qPrintable(QStringLiteral("%1 is missing (scripts/setup installs it)")
                                .arg(QString::fromLatin1(tool))));
    }
}

void RealX::cleanup()
{
    x_.reset();
}

#define PLAY(step) QVERIFY2(step, qPrintable(p.error()))
// Runs a part of a test made of checks of its own; stops where it failed.
#define PART(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// A detour on a roll screen (`on`) or, with `on` null, on the scoring sheet;
// afterwards the screen is as it was, with the same dice. A viewed sheet
// must show the scores so far.
void RealX::detour(Player& p, Detour d, const RollLayout* on, const Dice& dice, const Sheet& scores)
{
    Dice now{};
    switch (d) {
    case Detour::RefusalByEnter:
    case Detour::RefusalByClick:
        PLAY(p.refusal(*on, dice, d == Detour::RefusalByEnter));
        return;
    case Detour::ViewSheetClose:
    case Detour::ViewSheetCloseBox: {
        const QString over = QString::fromLatin1(on->form);
        PLAY(p.press(*on, on->viewScorecard));
        PLAY(p.waitForViewing(over));
        const Window sheet = *p.last().form(QStringLiteral("dice2"));
        if (d == Detour::ViewSheetClose) {
            QCOMPARE(sheet.name, QStringLiteral("Score Sheet"));
            PLAY(p.sheetShows(scores));
            PLAY(p.click(p.centre(sheet, sheetClose)));
        } else {
            PLAY(p.click(p.closeButton(sheet)));
        }
        PLAY(p.waitForRollScreen(*on, &now, QStringLiteral("after leaving the viewed sheet")));
        QCOMPARE(diceText(now), diceText(dice));
        QVERIFY(!p.last().shows(QStringLiteral("dice2")));
        return;
    }
    case Detour::AboutBox:
        PLAY(p.openAbout(false));
        PLAY(p.click(p.centre(*p.last().form(QStringLiteral("about")), aboutOk)));
        PLAY(p.waitForRollScreen(*on, &now, QStringLiteral("after the About box")));
        QCOMPARE(diceText(now), diceText(dice));
        QVERIFY(!p.last().shows(QStringLiteral("about")));
        return;
    case Detour::SheetCloseBox:
        // The close box does nothing while the roll waits to be scored.
        PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice2")))));
        return;
    case Detour::EmptyOk:
        PLAY(p.click(p.centre(*p.last().form(QStringLiteral("dice2")), sheetOk)));
        PLAY(p.messageBox(QStringLiteral("Please score your roll."), true));
        PLAY(p.waitForScoring(&now, QStringLiteral("after the message")));
        QCOMPARE(diceText(now), diceText(dice));
        return;
    case Detour::NoSuchCategory:
        // "14" names no category: the sheet asks for a number, and stays.
        PLAY(p.choose(14, Player::Choose::Type));
        PLAY(p.messageBox(QStringLiteral("Type the number of a category, 1 to 13."), true));
        PLAY(p.waitForScoring(&now, QStringLiteral("after the message")));
        QCOMPARE(diceText(now), diceText(dice));
        return;
    }
}

// One turn from its first roll (`dice`) to the category scored; `dice`
// ends as the next turn's first roll, read once the sheet is left.
void RealX::playTurn(Player& p, const Turn& turn, Dice* dice, Sheet* sheet, bool fromBeside)
{
    if (fromBeside) {
        QVERIFY(turn.rerolls.isEmpty() && turn.onFirstRoll.isEmpty() && turn.onSheet.isEmpty());
        PLAY(p.quickTurn(turn.category, sheet));
        return;
    }
    Dice rolled = *dice;
    const RollLayout* screen = &firstRoll;
    for (qsizetype roll = 0; roll <= turn.rerolls.size(); ++roll) {
        // After the second Roll Again the roll is on the sheet already.
        if (roll == 2)
            break;
        for (const Detour d : roll == 0 ? turn.onFirstRoll : turn.onSecondRoll)
            PART(detour(p, d, screen, rolled, *sheet));
        if (roll == turn.rerolls.size())
            break;
        Dice next{};
        PLAY(p.rollAgain(*screen, turn.rerolls[roll], rolled, &next));
        rolled = next;
        screen = &secondRoll;
    }
    if (turn.rerolls.size() < 2) {
        PLAY(p.press(*screen, screen->scoreYourRoll));
        Dice scoring{};
        PLAY(p.waitForScoring(&scoring, QStringLiteral("after Score Your Roll")));
        QCOMPARE(diceText(scoring), diceText(rolled));
    }
    for (const Detour d : turn.onSheet)
        PART(detour(p, d, nullptr, rolled, *sheet));
    if (turn.how == Player::Choose::AsChosen) {
        // The sheet is still up for scoring and takes a choice by caption.
        PLAY(p.stillScoring(turn.category, QStringLiteral("the detour")));
    }
    PLAY(p.score(turn.category, turn.how, rolled, sheet));
    if (turn.leave)
        PLAY(p.leaveSheet(*turn.leave, p.lastBeside(), dice));
}

// A game from its first roll to the finished sheet, which shows every score.
void RealX::playGame(Player& p, const Game& game, Dice dice, Sheet* sheet)
{
    bool fromBeside = false;
    for (const Turn& turn : game) {
        PART(playTurn(p, turn, &dice, sheet, fromBeside));
        fromBeside = !turn.leave;
    }
    PLAY(p.sheetShows(*sheet));
}

void RealX::wholeGames_data()
{
    QTest::addColumn<Game>("first");
    QTest::addColumn<Game>("second");
    QTest::newRow("every path, then Play Again and a quick game") << everyPath() << quickGame();
}

// Two whole games in one run of the program; the first sheet closed by its
// close box, the second by its game-end Close, then "END".
void RealX::wholeGames()
{
    QFETCH(Game, first);
    QFETCH(Game, second);
    Player p(*x_);
    PLAY(p.launch());
    Dice dice{};
    PLAY(p.goToGame(false, &dice));
    QVERIFY2(p.menuBar() >= 10, "the first-roll screen shows no menu bar");

    Sheet sheet;
    PART(playGame(p, first, dice, &sheet));
    // The finished sheet's close box is its Close.
    const QString grandTotal = p.totalText(5);
    PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice2")))));
    PLAY(p.waitForGameOver(grandTotal));

    // Play Again: a fresh title screen, and the second game.
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("ending")), playAgain)));
    PLAY(p.waitForTitle(QStringLiteral("after Play Again")));
    QCOMPARE(p.last().stack.size(), std::size_t(2));
    PLAY(p.goToGame(true, &dice));
    Sheet again;
    PART(playGame(p, second, dice, &again));
    const QString secondTotal = p.totalText(5);
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("dice2")), sheetGameEndClose)));
    PLAY(p.waitForGameOver(secondTotal));
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("ending")), endButton)));
    PLAY(p.waitForExit(QStringLiteral("END")));
}

// The window manager's close box on each screen that can be reached at once.
void RealX::closeBoxes_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("ends");
    QTest::newRow("title screen") << QStringLiteral("Form1") << true;
    QTest::newRow("first roll") << QStringLiteral("dice") << true;
    QTest::newRow("second roll") << QStringLiteral("dice1") << true;
    QTest::newRow("About box: as its Ok") << QStringLiteral("about") << false;
    QTest::newRow("sheet while viewing: as its Close") << QStringLiteral("dice2") << false;
}

void RealX::closeBoxes()
{
    QFETCH(QString, screen);
    QFETCH(bool, ends);
    Player p(*x_);
    PLAY(p.launch());
    Dice dice{};
    if (screen != QLatin1String("Form1"))
        PLAY(p.goToGame(false, &dice));
    if (screen == QLatin1String("dice1")) {
        Dice second{};
        PLAY(p.rollAgain(firstRoll, {true, false, false, false, false}, dice, &second));
    } else if (screen == QLatin1String("about")) {
        PLAY(p.openAbout(true));
    } else if (screen == QLatin1String("dice2")) {
        PLAY(p.press(firstRoll, firstRoll.viewScorecard));
        PLAY(p.waitForViewing(QStringLiteral("dice")));
    }
    // The close box is aimed at only once the window stands still in front
    // with its frame: a window still being placed moves its close box.
    PLAY(p.waitForSteadyFrame(screen));
    PLAY(p.click(p.closeButton(*p.last().top())));
    if (ends) {
        PLAY(p.waitForExit(QStringLiteral("the close box of ") + screen));
        return;
    }
    // Back on the first roll with the same dice; the program goes on.
    Dice after{};
    PLAY(p.waitForRollScreen(firstRoll, &after, QStringLiteral("after the close box")));
    QCOMPARE(diceText(after), diceText(dice));
    QVERIFY(!p.last().shows(screen));
    PLAY(p.waitForSteadyFrame(QStringLiteral("dice")));
    PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice")))));
    PLAY(p.waitForExit(QStringLiteral("the first roll's close box")));
}

// A quick game to its end; the game-over screen's close box ends the program.
void RealX::gameOverCloseBox()
{
    Player p(*x_);
    PLAY(p.launch());
    Dice dice{};
    PLAY(p.goToGame(false, &dice));
    Sheet sheet;
    PART(playGame(p, quickGame(), dice, &sheet));
    const QString total = p.totalText(5);
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("dice2")), sheetGameEndClose)));
    PLAY(p.waitForGameOver(total));
    PLAY(p.waitForSteadyFrame(QStringLiteral("ending")));
    PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("ending")))));
    PLAY(p.waitForExit(QStringLiteral("the game-over screen's close box")));
}

// The X server dies under the game: it ends instead of hanging.
void RealX::xServerGoesAway()
{
    Player p(*x_);
    PLAY(p.launch());
    x_->killServer();
    // Generous: a loaded machine is slow to end a process, not only to start one.
    QVERIFY2(p.game().waitForFinished(15000), "the game still runs 15 s after its X server died");
}

// The player tries to minimise the first-roll screen: by the window
// manager's own request (xdotool windowminimize) and by openbox's minimise
// button where the window has one. Either way the game's active form is
// back in view with the same dice, at once or after one click on the
// backdrop. The forms offer no minimise: the window manager allows none.
void RealX::minimise()
{
    Player p(*x_);
    PLAY(p.launch());
    Dice dice{};
    PLAY(p.goToGame(false, &dice));
    PLAY(p.waitForSteadyFrame(QStringLiteral("dice")));

    // What the window manager allows on every fixed form, as it says.
    std::map<QString, QStringList> allowed;
    const auto noteAllowed = [&](const QString& form) {
        const Window* w = p.last().form(form);
        QVERIFY2(w, qPrintable(form + QStringLiteral(" is not up")));
        allowed[form] = p.reader().allowedActions(w->id);
        qInfo("_NET_WM_ALLOWED_ACTIONS of %s: %s", qPrintable(form),
              qPrintable(allowed[form].join(QStringLiteral(", "))));
    };
    PART(noteAllowed(QStringLiteral("dice")));
    PART(noteAllowed(QStringLiteral("back")));

    const quint32 id = p.last().form(QStringLiteral("dice"))->id;
    PLAY(p.minimiseByRequest(id));
    PLAY(p.backInView(firstRoll, dice, QStringLiteral("xdotool windowminimize")));

    if (allowed[QStringLiteral("dice")].contains(QStringLiteral("MINIMIZE"))) {
        PLAY(p.click(p.minimiseButton(*p.last().form(QStringLiteral("dice")))));
        PLAY(p.backInView(firstRoll, dice, QStringLiteral("openbox's minimise button")));
    } else {
        qInfo("the first-roll screen has no minimise button");
    }

    // The viewed sheet and the About box, fixed forms over the roll.
    PLAY(p.press(firstRoll, firstRoll.viewScorecard));
    PLAY(p.waitForViewing(QStringLiteral("dice")));
    PART(noteAllowed(QStringLiteral("dice2")));
    PLAY(p.waitForSteadyFrame(QStringLiteral("dice2")));
    PLAY(p.click(p.closeButton(*p.last().form(QStringLiteral("dice2")))));
    Dice now{};
    PLAY(p.waitForRollScreen(firstRoll, &now, QStringLiteral("after the viewed sheet")));
    PLAY(p.openAbout(true));
    PART(noteAllowed(QStringLiteral("about")));
    PLAY(p.click(p.centre(*p.last().form(QStringLiteral("about")), aboutOk)));
    PLAY(p.waitForRollScreen(firstRoll, &now, QStringLiteral("after the About box")));

    // The forms ask for no minimise button, but openbox decides for itself
    // what it offers; what matters is that the game comes back (above).
    for (const QString form : {"dice", "dice2", "about"})
        qInfo("%s: the window manager allows %s", qPrintable(form),
              qPrintable(allowed[form].join(QStringLiteral(", "))));
}

int main(int argc, char* argv[])
{
    // The test itself only draws digits and text to compare; it needs no
    // screen of its own, whatever DISPLAY says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RealX test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_real_x.moc"
