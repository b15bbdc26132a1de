// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The exerciser's checks: snapshots of the program and the rules between
// them, each fault reported as one line of plain text.
#include "tests/system/game_watch.h"

#include "tests/support/open_cell_scores.h"
#include "tests/support/screen_reader.h"

#include "core/category_scoring.h"

#include <algorithm>

namespace pentaro::exerciser {

namespace {

// These texts are compared whole with the text of each message box in checkBox(), so a change of
// wording in the program has to be made here too; otherwise the box is reported as unknown.
const QString rollRefusal = QStringLiteral("Either change one or more dice or Score your Roll.");
const QString scoreRefusal = QStringLiteral("Please score your roll.");
const QString filledRefusal = QStringLiteral("That category already holds a score.");
const QString noCategoryNamed = QStringLiteral("Type the number of a category, 1 to 13.");
// The Scores menu and the game-over Review in a run that keeps no games.
const QString noHistory = QStringLiteral(
    "The scores and reviews cannot be shown: no games are kept in this run. The game goes on.");

// The value labels of the sheet, in the order of Cells.
QString valueLabelName(std::size_t i)
{
    // The name at index i belongs to the value at index i of Cells, so the fault reports and the
    // label check depend on the two orders staying the same.
    return testing::valueLabelNames().at(static_cast<qsizetype>(i));
}

// Indexes into Cells after the thirteen categories, which take 0 to 12. Both upp cells are
// expected to hold the same sum, the upper cells plus the bonus.
constexpr int totTotal = 13, bonusTotal = 14, upp0 = 15, upp1 = 16, ltTotal = 17, gtTotal = 18;

// Gives null both for a form that does not exist and for one that exists but is hidden, so a
// caller needs only one test.
template <class T> tk::Form* shown(const tk::FormSlot<T>& slot)
{
    T* form = slot.ifLoaded();
    return form && form->isVisible() ? form : nullptr;
}

// Category n lands at index n - 1. The texts are copied, so a snapshot keeps its values while the
// live sheet goes on changing.
Cells cellsOf(const ScoreSheet& sheet)
{
    Cells cells;
    for (int n = 1; n <= categoryCount; ++n)
        cells[static_cast<std::size_t>(n - 1)] = sheet.category(n);
    cells[totTotal] = sheet.Tot;
    cells[bonusTotal] = sheet.bonus;
    cells[upp0] = sheet.upp[0];
    cells[upp1] = sheet.upp[1];
    cells[ltTotal] = sheet.lt;
    cells[gtTotal] = sheet.gt;
    return cells;
}

// Accepts an empty cell, "0", or digits without a leading zero, so "05", "-3" and " 7" fail. Each
// number then has exactly one spelling, which lets the checks compare cells as text.
bool canonical(const std::string& text)
{
    if (text.empty())
        return true;
    // Zero needs its own case, because the rule below wants a first digit from 1 to 9.
    if (text == "0")
        return true;
    return text.front() >= '1' && text.front() <= '9' &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A canonical, non-empty cell as a number.
long long number(const std::string& text)
{
    // An empty cell counts as 0, so an unscored category adds nothing to a sum. std::stoll throws
    // on text that is no number, which is why checkCells() tests the spelling before it adds
    // anything up.
    return text.empty() ? 0 : std::stoll(text);
}

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Runs the five values together without separators: 1, 6, 3, 3, 2 becomes "16332", and dice not
// yet rolled give "00000".
QString diceText(const DiceValues& dice)
{
    QString text;
    for (const std::int16_t d : dice)
        text += QString::number(d);
    return text;
}

// Takes the category number, 1 to 13, not the index. The result refers into `cells`, so the
// snapshot it came from must outlive it.
const std::string& cat(const Cells& cells, int n)
{
    return cells[static_cast<std::size_t>(n - 1)];
}

// Looks at the thirteen categories alone, since the bonus total may rightly stay empty on a
// finished sheet.
bool sheetComplete(const Cells& cells)
{
    return std::all_of(cells.begin(), cells.begin() + categoryCount,
                       [](const std::string& c) { return !c.empty(); });
}

// Unlike sheetComplete(), this covers the totals as well: a sheet with one total left over is not
// empty.
bool sheetEmpty(const Cells& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// Reads the faces off the screen, die k into index k - 1, so that the result can be compared
// directly with the dice of a snapshot.
DiceValues drawn(const screens::DieFaceSet& set)
{
    DiceValues values{};
    for (int k = 1; k <= 5; ++k)
        values[static_cast<std::size_t>(k - 1)] =
            static_cast<std::int16_t>(testing::shownValue(set, k));
    return values;
}

// What differs between two snapshots, for the fault reports.
QString differences(const Snapshot& a, const Snapshot& b)
{
    QStringList parts;
    if (a.dice != b.dice)
        parts << QStringLiteral("dice %1 -> %2").arg(diceText(a.dice), diceText(b.dice));
    if (a.firstRollCount != b.firstRollCount || a.secondRollCount != b.secondRollCount)
        parts << QStringLiteral("counters %1,%2 -> %3,%4")
                     .arg(a.firstRollCount)
                     .arg(a.secondRollCount)
                     .arg(b.firstRollCount)
                     .arg(b.secondRollCount);
    if (a.sheetMode != b.sheetMode || a.closed12 != b.closed12)
        parts << QStringLiteral("sheetMode/closed12 %1/%2 -> %3/%4")
                     .arg(a.sheetMode)
                     .arg(a.closed12)
                     .arg(b.sheetMode)
                     .arg(b.closed12);
    // The cells are only named as changed, without their values. The title screen has no entry of
    // its own, because it shows up in the list of visible forms.
    if (a.cells != b.cells)
        parts << QStringLiteral("cells");
    if (a.active != b.active)
        parts << QStringLiteral("active %1 -> %2").arg(a.active, b.active);
    if (a.visible != b.visible)
        parts << QStringLiteral("shown %1 -> %2").arg(a.visible.join(u' '), b.visible.join(u' '));
    // Both texts go into one arg() call, so a percent sign typed into the choice box is not taken
    // for a placeholder.
    if (a.comboText != b.comboText)
        parts << QStringLiteral("choice \"%1\" -> \"%2\"").arg(a.comboText, b.comboText);
    if (a.ended != b.ended)
        parts << QStringLiteral("ended");
    return parts.join(QStringLiteral("; "));
}

} // namespace

// Compares each die with the first, so five zeros, the dice before any roll, also count as equal.
bool fiveOfAKind(const DiceValues& dice)
{
    return std::all_of(dice.begin(), dice.end(), [&](std::int16_t d) { return d == dice[0]; });
}

int expectedScore(int n, const DiceValues& dice)
{
    return testing::openCellScore(n, dice);
}

GameWatch::GameWatch(SeededGame& game)
    : game_(game)
{
}

// Only reads the program. A form that does not exist leaves its fields at their defaults, so two
// snapshots can be compared with == at any stage of a run.
Snapshot GameWatch::take() const
{
    const GameState& state = game_.state;
    const screens::Forms& forms = game_.forms;
    Snapshot s;
    s.dice = state.dice();
    s.firstRollCount = state.firstRollCount;
    s.secondRollCount = state.secondRollCount;
    s.sheetMode = state.sheetMode;
    s.closed12 = state.closed12;
    s.cells = cellsOf(game_.scoreSheet);
    if (const tk::Form* active = game_.program.activeForm())
        s.active = active->objectName();
    for (const tk::Form* form : shownForms(forms))
        s.visible << form->objectName();
    // An empty text can therefore mean two things: the sheet does not exist yet, or nothing is
    // chosen in it.
    if (const auto* sheet = forms.sheet.ifLoaded())
        s.comboText = control<QComboBox>(*sheet, "Combo1")->currentText();
    s.titleShown = shown(forms.title) != nullptr;
    s.ended = game_.program.ended();
    return s;
}

// The order matters: checkDice() updates rolled_, which checkPips() reads, and checkCells() goes
// on to the sums only while no fault has been found. checkLabels() and parts of the other checks
// read the live program, so `after` must still describe it when this is called.
QStringList GameWatch::check(const Snapshot& before, const Snapshot& after,
                             const std::optional<Snapshot>& atBox,
                             const MessageBoxAnswerer::Box* box, Coverage& coverage)
{
    QStringList faults;
    checkDice(after, faults);
    checkCells(after, faults);
    checkForms(after, faults);
    checkLabels(faults);
    checkPips(after, faults);
    checkSheetChange(before, after, faults, coverage);
    // A box and the snapshot taken while it was open are only of use together; with either
    // missing, the refusal rules are skipped.
    if (box && atBox)
        checkBox(after, *atBox, *box, faults, coverage);
    return faults;
}

// Kept apart from check(), whose form rules demand an active form and a visible backdrop, the very
// things an ended program must not have.
QStringList GameWatch::checkEnded() const
{
    QStringList faults;
    const Snapshot s = take();
    if (!s.active.isEmpty())
        faults << QStringLiteral("the ended program still has an active form, %1").arg(s.active);
    if (!s.visible.isEmpty())
        faults << QStringLiteral("the ended program still shows %1").arg(s.visible.join(u' '));
    return faults;
}

void GameWatch::checkDice(const Snapshot& s, QStringList& faults)
{
    const bool anyRolled =
        std::any_of(s.dice.begin(), s.dice.end(), [](std::int16_t d) { return d != 0; });
    // Once a die other than 0 has been seen, this stays true for the life of the watch, through
    // every New Game. It is set before the test below, so the first roll is already held to 1..6:
    // 3, 0, 2, 5, 1 is a fault.
    rolled_ = rolled_ || anyRolled;
    const bool valid = std::all_of(s.dice.begin(), s.dice.end(), [this](std::int16_t d) {
        return rolled_ ? d >= 1 && d <= 6 : d == 0;
    });
    if (!valid)
        faults << QStringLiteral("dice %1 are not all 1..6").arg(diceText(s.dice));
}

void GameWatch::checkCells(const Snapshot& s, QStringList& faults) const
{
    for (std::size_t i = 0; i < s.cells.size(); ++i) {
        if (!canonical(s.cells[i]))
            faults << QStringLiteral("cell %1 holds \"%2\"").arg(valueLabelName(i), q(s.cells[i]));
    }
    // The sums below call number(), which needs canonical text, so they are worked out only while
    // the list of faults is empty.
    if (!faults.isEmpty())
        return;
    const bool anyFilled = std::any_of(s.cells.begin(), s.cells.begin() + categoryCount,
                                       [](const std::string& c) { return !c.empty(); });
    // With no category filled, the expected totals stay empty texts; a "0" in one of them is then
    // a fault.
    Cells totals{};
    if (anyFilled) {
        long long upper = 0, lower = 0;
        for (int n = 1; n <= 6; ++n)
            upper += number(cat(s.cells, n));
        for (int n = 7; n <= categoryCount; ++n)
            lower += number(cat(s.cells, n));
        const long long bonus = upper >= upperBonusThreshold ? 35 : 0;
        totals[totTotal] = std::to_string(upper);
        // Without a bonus this cell is empty, not "0", while the other totals are written out even
        // at zero. With 40 in the upper cells and 0 in the lower, Tot, both upp cells and gt are
        // "40", the bonus is empty and lt is "0".
        totals[bonusTotal] = bonus ? "35" : "";
        totals[upp0] = totals[upp1] = std::to_string(bonus + upper);
        totals[ltTotal] = std::to_string(lower);
        totals[gtTotal] = std::to_string(bonus + upper + lower);
    }
    for (std::size_t i = totTotal; i < s.cells.size(); ++i) {
        if (s.cells[i] != totals[i])
            faults << QStringLiteral("total %1 is \"%2\", the cells give \"%3\"")
                          .arg(valueLabelName(i), q(s.cells[i]), q(totals[i]));
    }
    // closed12 must be 10 exactly while category 12 holds "0". An empty category 12, or one with
    // points in it, calls for 0.
    const int closed = cat(s.cells, 12) == "0" ? 10 : 0;
    if (s.closed12 != closed)
        faults << QStringLiteral("closed12 is %1 with category 12 at \"%2\"")
                      .arg(s.closed12)
                      .arg(q(cat(s.cells, 12)));
}

void GameWatch::checkForms(const Snapshot& s, QStringList& faults) const
{
    const screens::Forms& forms = game_.forms;
    // The backdrop counts as visible but must never be the active form, hence the separate test
    // for its name.
    if (s.active.isEmpty() || s.active == u"back" || !s.visible.contains(s.active))
        faults << QStringLiteral("the active form \"%1\" is not a visible form of the game (%2)")
                      .arg(s.active, s.visible.join(u' '));
    if (!s.visible.contains(u"back"))
        faults << QStringLiteral("the backdrop is not shown");
    // Only the two roll screens, the sheet and the game-over screen are barred here; About and the
    // match windows may stand beside the title.
    if (s.titleShown) {
        for (const char* name : {"dice", "dice1", "dice2", "ending"}) {
            if (s.visible.contains(QLatin1String(name)))
                faults << QStringLiteral("%1 is shown beside the title screen").arg(name);
        }
    }
    // The timer must run exactly while the screen is visible, so a timer left running behind a
    // hidden screen and a stopped one on a visible screen are both faults.
    if (const auto* ending = forms.gameOver.ifLoaded()) {
        if (control<QTimer>(*ending, "Timer1")->isActive() != ending->isVisible())
            faults << QStringLiteral("the game-over timer is %1 while the screen is %2")
                          .arg(control<QTimer>(*ending, "Timer1")->isActive() ? "on" : "off",
                               ending->isVisible() ? "shown" : "hidden");
    }
    if (QApplication::activeModalWidget())
        faults << QStringLiteral("a modal window is still open after the action");
    if (QApplication::activePopupWidget())
        faults << QStringLiteral("a popup is open after the action");
}

// Looks the labels up by name once and keeps them, as this runs after every action. A QPointer
// turns null when its label is destroyed, so a sheet that has been created anew is searched again.
const std::array<QPointer<QLabel>, 19>& GameWatch::valueLabels() const
{
    if (!labels_[0]) {
        if (auto* sheet = game_.forms.sheet.ifLoaded()) {
            for (std::size_t i = 0; i < labels_.size(); ++i)
                labels_[i] = sheet->findChild<QLabel*>(valueLabelName(i));
        }
    }
    return labels_;
}

void GameWatch::checkLabels(QStringList& faults) const
{
    if (!game_.forms.sheet.isLoaded())
        return;
    // Taken from the live sheet, to match the live labels. The texts must agree exactly, so an
    // empty cell needs a blank label.
    const Cells cells = cellsOf(game_.scoreSheet);
    const auto& labels = valueLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // The sheet is known to exist at this point, so a null entry means that no label of that
        // name was found in it.
        if (!labels[i]) {
            faults << QStringLiteral("the sheet has no value label %1").arg(valueLabelName(i));
        } else if (labels[i]->text() != q(cells[i])) {
            faults << QStringLiteral("label %1 shows \"%2\", its cell holds \"%3\"")
                          .arg(valueLabelName(i), labels[i]->text(), q(cells[i]));
        }
    }
}

void GameWatch::checkPips(const Snapshot& s, QStringList& faults) const
{
    // Before the first roll the dice are all 0, and the faces on the screens are not held to them.
    if (!rolled_)
        return;
    const screens::Forms& forms = game_.forms;
    // Stays null when another form is active, such as the title, and the comparison is then
    // skipped. The pointers below are used without a test because a form named as active must
    // exist.
    const screens::DieFaceSet* set = nullptr;
    if (s.active == u"dice")
        set = &forms.firstRoll.ifLoaded()->dieFaces();
    else if (s.active == u"dice1")
        set = &forms.secondRoll.ifLoaded()->dieFaces();
    else if (s.active == u"dice2")
        set = &forms.sheet.ifLoaded()->dieFaces();
    if (set && drawn(*set) != s.dice)
        faults << QStringLiteral("%1 draws %2 for the dice %3")
                      .arg(s.active, diceText(drawn(*set)), diceText(s.dice));
    // Tested by visibility, not by being active. Set 1 must repeat the dice of the game, while set
    // 0 is only required to show faces from 1 to 6.
    if (s.visible.contains(u"ending")) {
        const auto* ending = forms.gameOver.ifLoaded();
        if (drawn(ending->dieFaces(1)) != s.dice)
            faults << QStringLiteral("the game-over set 1 draws %1 for the dice %2")
                          .arg(diceText(drawn(ending->dieFaces(1))), diceText(s.dice));
        const DiceValues set0 = drawn(ending->dieFaces(0));
        if (!std::all_of(set0.begin(), set0.end(), [](std::int16_t d) { return d >= 1 && d <= 6; }))
            faults << QStringLiteral("the game-over set 0 draws %1").arg(diceText(set0));
    }
}

void GameWatch::checkNewGame(const Snapshot& s, QStringList& faults) const
{
    const screens::Forms& forms = game_.forms;
    if (s.firstRollCount != 0 || s.secondRollCount != 0 || s.sheetMode != 0 || s.closed12 != 0)
        faults << QStringLiteral("New Game left counters %1, %2, sheetMode %3, closed12 %4")
                      .arg(s.firstRollCount)
                      .arg(s.secondRollCount)
                      .arg(s.sheetMode)
                      .arg(s.closed12);
    if (!sheetEmpty(s.cells))
        faults << QStringLiteral("New Game left cells filled");
    if (s.active != u"Form1")
        faults << QStringLiteral("New Game left %1 active, not the title screen").arg(s.active);
    // New Game must leave the game-over screen created, with its timer stopped; a missing screen
    // is reported by the same line.
    const auto* ending = forms.gameOver.ifLoaded();
    if (!ending || control<QTimer>(*ending, "Timer1")->isActive())
        faults << QStringLiteral("New Game left the game-over timer on");
    // isHidden() tells whether the button itself was hidden. isVisible() would not do, since it is
    // false for every child of a hidden window, and the sheet has to be hidden here.
    const auto* sheet = forms.sheet.ifLoaded();
    if (!sheet || !control<QPushButton>(*sheet, "Command3")->isHidden())
        faults << QStringLiteral("New Game left the sheet's game-end Close shown");
    // The casts give the four different form types one common pointer type, which the braced list
    // needs. Each form must exist and be hidden.
    for (const tk::Form* form :
         {static_cast<const tk::Form*>(forms.firstRoll.ifLoaded()),
          static_cast<const tk::Form*>(forms.secondRoll.ifLoaded()),
          static_cast<const tk::Form*>(sheet), static_cast<const tk::Form*>(ending)}) {
        if (!form)
            faults << QStringLiteral("New Game did not create every game screen");
        else if (form->isVisible())
            faults << QStringLiteral("New Game left %1 shown").arg(form->objectName());
    }
}

void GameWatch::checkSheetChange(const Snapshot& before, const Snapshot& after, QStringList& faults,
                                 Coverage& coverage) const
{
    // The title coming up where it was not shown before is what marks a New Game. Returning here
    // keeps the emptied sheet from being taken for a fault below.
    if (after.titleShown && !before.titleShown) {
        ++coverage.newGames;
        checkNewGame(after, faults);
        return;
    }
    if (sheetEmpty(after.cells) && !sheetEmpty(before.cells)) {
        faults << QStringLiteral("the sheet was emptied without a New Game");
        return;
    }
    // Only the categories are compared; the totals that follow from them are checkCells()'s
    // concern.
    std::vector<int> changed;
    for (int n = 1; n <= categoryCount; ++n) {
        if (cat(before.cells, n) != cat(after.cells, n))
            changed.push_back(n);
    }
    if (changed.empty())
        return;
    // This holds even for a five of a kind bonus: once all thirteen categories are filled, none
    // may change until a New Game.
    if (sheetComplete(before.cells))
        faults << QStringLiteral("a finished sheet took another score");
    // One action may score one category at most. With several changed there is no single one to
    // hold against the dice and the choice box, so the check stops.
    if (changed.size() > 1) {
        faults << QStringLiteral("one action changed %1 categories").arg(changed.size());
        return;
    }
    checkScoring(before, after, changed.front(), faults, coverage);
}

void GameWatch::checkScoring(const Snapshot& before, const Snapshot& after, int n,
                             QStringList& faults, Coverage& coverage) const
{
    ++coverage.scorings;
    const std::string& was = cat(before.cells, n);
    const std::string& now = cat(after.cells, n);
    // The choice and the dice are taken from `before`, since they are what the scoring worked
    // from; `after` may already belong to the next turn.
    if (before.comboText != QString::number(n))
        faults << QStringLiteral("category %1 was scored with \"%2\" in the choice box")
                      .arg(n)
                      .arg(before.comboText);
    if (was.empty()) {
        const int expected = expectedScore(n, before.dice);
        if (now != std::to_string(expected))
            faults << QStringLiteral("category %1 scored \"%2\" for %3, expected %4")
                          .arg(n)
                          .arg(q(now), diceText(before.dice))
                          .arg(expected);
        if (n == 12 && expected == 50)
            ++coverage.fiveOfAKindScored;
    } else if (n == 12 && before.closed12 == 0 && fiveOfAKind(before.dice) &&
               number(now) == number(was) + 100) {
        // The one change allowed to a filled category: another five of a kind adds 100 to category
        // 12, from "50" to "150" and then to "250". A category 12 closed with "0" has closed12 at
        // 10 and gets nothing.
        ++coverage.bonuses;
    } else {
        faults << QStringLiteral("filled category %1 went from \"%2\" to \"%3\" for %4")
                      .arg(n)
                      .arg(q(was), q(now), diceText(before.dice));
    }
    const auto* sheet = game_.forms.sheet.ifLoaded();
    // A scoring has two valid outcomes. The last one leaves both counters at 0 and the sheet
    // active, in its normal window state, with its Close button on offer. Any earlier one leaves
    // firstRollCount at 1, the other counter and sheetMode at 0, and both the first roll screen
    // and the sheet visible.
    if (sheetComplete(after.cells)) {
        ++coverage.gamesFinished;
        if (after.firstRollCount != 0 || after.secondRollCount != 0 || after.active != u"dice2" ||
            control<QPushButton>(*sheet, "Command3")->isHidden() ||
            sheet->state() != tk::WindowState::Normal)
            faults << QStringLiteral("the last scoring did not leave the finished sheet up");
    } else if (after.sheetMode != 0 || after.firstRollCount != 1 || after.secondRollCount != 0 ||
               !after.visible.contains(u"dice") || !after.visible.contains(u"dice2")) {
        faults << QStringLiteral("after a scoring: sheetMode %1, counters %2, %3, shown %4")
                      .arg(after.sheetMode)
                      .arg(after.firstRollCount)
                      .arg(after.secondRollCount)
                      .arg(after.visible.join(u' '));
    }
}

void GameWatch::checkBox(const Snapshot& after, const Snapshot& atBox,
                         const MessageBoxAnswerer::Box& box, QStringList& faults,
                         Coverage& coverage) const
{
    // Every box must look alike, whatever it says: the same title, a single button and no icon.
    if (box.title != u"PENTARO" || box.buttons != 1 || box.icon != QMessageBox::NoIcon)
        faults << QStringLiteral("a message box titled \"%1\" with %2 buttons and icon %3")
                      .arg(box.title)
                      .arg(box.buttons)
                      .arg(int(box.icon));
    if (box.text == rollRefusal) {
        ++coverage.refusalsRoll;
        if (box.parentForm != u"dice" && box.parentForm != u"dice1")
            faults << QStringLiteral("the roll refusal came over %1").arg(box.parentForm);
    } else if (box.text == scoreRefusal) {
        ++coverage.refusalsScore;
        // The choice is read from `atBox`, the program as the box found it, because that is the
        // state the refusal was based on.
        if (box.parentForm != u"dice2" || !atBox.comboText.isEmpty())
            faults << QStringLiteral("\"Please score your roll.\" over %1 with \"%2\" chosen")
                          .arg(box.parentForm, atBox.comboText);
    } else if (box.text == filledRefusal) {
        // The number may be absent, so !n has to be tested before *n is used. For a choice of "4",
        // the cell at index 3 must already be filled.
        const auto n = pentaro::categoryNumber(atBox.comboText.toStdString());
        if (box.parentForm != u"dice2" || !n || atBox.cells[std::size_t(*n - 1)].empty())
            faults << QStringLiteral("\"%1\" over %2 with \"%3\" chosen")
                          .arg(filledRefusal, box.parentForm, atBox.comboText);
    } else if (box.text == noCategoryNamed) {
        // The opposite case: something has been typed, but it names no category. An empty choice
        // belongs to the "Please score your roll." refusal instead.
        if (box.parentForm != u"dice2" || atBox.comboText.isEmpty() ||
            pentaro::categoryNumber(atBox.comboText.toStdString()))
            faults << QStringLiteral("\"%1\" over %2 with \"%3\" chosen")
                          .arg(noCategoryNamed, box.parentForm, atBox.comboText);
    } else if (box.text == noHistory) {
        if (box.parentForm != u"dice" && box.parentForm != u"dice1" && box.parentForm != u"dice2" &&
            box.parentForm != u"ending")
            faults << QStringLiteral("the history's refusal came over %1").arg(box.parentForm);
    } else {
        faults << QStringLiteral("an unknown message box: \"%1\"").arg(box.text);
    }
    // A refusal must leave everything as it was, so the snapshots are compared field by field:
    // dice, counters, cells, forms and choice. Any difference is spelled out in the report.
    if (!(after == atBox))
        faults << QStringLiteral("the program changed after the refusal was answered: %1")
                      .arg(differences(atBox, after));
}

} // namespace pentaro::exerciser
