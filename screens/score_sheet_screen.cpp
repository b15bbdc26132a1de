// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/score_sheet_screen.h"

#include "screens/coach.h"
#include "screens/forms.h"
#include "screens/game_over.h"
#include "screens/match_play.h"
#include "screens/menus.h"
#include "screens/roll_screens.h"
#include "screens/spoken_news.h"
#include "screens/standings_window.h"

#include "core/category_scoring.h"
#include "toolkit/accessibility.h"

#include <QCoreApplication>

namespace screens {

using tk::Colour;

QString categoryName(int n)
{
    // PENTARO is the game's own name and reads the same in every language.
    static const std::array<const char*, pentaro::categoryCount> names = {
        QT_TRANSLATE_NOOP("Categories", "Ones"),
        QT_TRANSLATE_NOOP("Categories", "Twos"),
        QT_TRANSLATE_NOOP("Categories", "Threes"),
        QT_TRANSLATE_NOOP("Categories", "Fours"),
        QT_TRANSLATE_NOOP("Categories", "Fives"),
        QT_TRANSLATE_NOOP("Categories", "Sixes"),
        QT_TRANSLATE_NOOP("Categories", "3 of a kind"),
        QT_TRANSLATE_NOOP("Categories", "4 of a kind"),
        QT_TRANSLATE_NOOP("Categories", "Full House"),
        QT_TRANSLATE_NOOP("Categories", "Small Straight"),
        QT_TRANSLATE_NOOP("Categories", "Large Straight"),
        "PENTARO",
        QT_TRANSLATE_NOOP("Categories", "Chance")};
    return QCoreApplication::translate("Categories", names.at(std::size_t(n - 1)));
}

namespace {

const tk::FormDesign design{
    .name = "dice2",
    .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Score Sheet")),
    .border = tk::Border::FixedSingle,
    .normal = {1350, 435, 3975, 6540},
    .background = Colour::rgb(255, 255, 255),
    .state = tk::WindowState::Maximised,
    .spokenName = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Score sheet")),
};

constexpr tk::FontSpec headingFont{"MS Sans Serif", 9.75};
constexpr tk::FontSpec numberFont{"MS Sans Serif", 12};

constexpr int captionWidth = 1812;

// The lower section repeats the upper total, from the sheet's second copy.
const SheetTotal upperTotalAgain{totals::upper.caption, upperTotal<1>};

// One row of the sheet column: a caption, and the label showing a cell.
struct SheetRow {
    int top;
    const char* captionName;
    // The cell the row shows, a category's or a total's; neither for a
    // heading. A category's caption is its number and name, and selects it
    // when clicked.
    int category = 0;
    const SheetTotal* total = nullptr;
    const char* valueName = nullptr;
    const char* heading = nullptr; // a heading's caption
    int width = captionWidth;
};

const SheetRow sheetRows[] = {
    {.top = 240,
     .captionName = "Label10",
     .heading = QT_TRANSLATE_NOOP("Captions", "UPPER SECTION")},
    {.top = 600, .captionName = "Label1(1)", .category = 1, .valueName = "one"},
    {.top = 840, .captionName = "Label2(1)", .category = 2, .valueName = "two"},
    {.top = 1080, .captionName = "Label3(1)", .category = 3, .valueName = "three"},
    {.top = 1320, .captionName = "Label4(1)", .category = 4, .valueName = "four"},
    {.top = 1560, .captionName = "Label5(1)", .category = 5, .valueName = "five"},
    {.top = 1800, .captionName = "Label6", .category = 6, .valueName = "six"},
    {.top = 2280, .captionName = "Label7(1)", .total = &totals::score, .valueName = "Tot"},
    {.top = 2520, .captionName = "Label8", .total = &totals::bonus, .valueName = "bonus"},
    {.top = 2760, .captionName = "Label9", .total = &totals::upper, .valueName = "upp(0)"},
    {.top = 3240,
     .captionName = "Label13",
     .heading = QT_TRANSLATE_NOOP("Captions", "LOWER SECTION"),
     .width = 1932},
    {.top = 3600, .captionName = "Label11", .category = 7, .valueName = "kind3"},
    {.top = 3840, .captionName = "Label12", .category = 8, .valueName = "kind4"},
    {.top = 4080, .captionName = "Label14", .category = 9, .valueName = "full"},
    {.top = 4320, .captionName = "Label15", .category = 10, .valueName = "sst"},
    {.top = 4560, .captionName = "Label16", .category = 11, .valueName = "lst"},
    {.top = 4800,
     .captionName = "Label17",
     .category = pentaro::pentaroCategory,
     .valueName = "pentaro"},
    {.top = 5040,
     .captionName = "Label18",
     .category = pentaro::chanceCategory,
     .valueName = "chance"},
    {.top = 5520, .captionName = "Label20", .total = &upperTotalAgain, .valueName = "upp(1)"},
    {.top = 5760, .captionName = "Label19", .total = &totals::lower, .valueName = "lt"},
    {.top = 6000, .captionName = "Label21", .total = &totals::grand, .valueName = "gt"},
};

SheetCell cellOf(const SheetRow& row)
{
    return {.category = row.category, .total = row.total};
}

QString captionOf(const SheetRow& row)
{
    if (row.heading)
        return QString::fromLatin1(row.heading);
    if (row.category == 0)
        return QString::fromLatin1(row.total->caption);
    return QCoreApplication::translate("screens::ScoreSheetScreen", "%1. %2")
        .arg(row.category)
        .arg(categoryName(row.category));
}

constexpr int captionLeft = 1200, rowHeight = 252;
constexpr int valueLeft = 3120, valueWidth = 492;
constexpr std::array<int, 3> lineTops = {2160, 3120, 5400};
constexpr int lineLeft = 1200, lineRight = 3720;

// The dice column, die 1 first.
constexpr std::array<int, 5> faceTops = {120, 1320, 2640, 3960, 5280};
constexpr int faceLeft = 7560;
constexpr std::array<int, 5> numberTops = {360, 1560, 2880, 4320, 5640};
constexpr std::array<const char*, 5> numberNames = {"Label2(0)", "Label1(0)", "Label3(0)",
                                                    "Label4(0)", "Label5(0)"};
constexpr int numberLeft = 7080;

} // namespace

ScoreSheetScreen::ScoreSheetScreen(Forms& forms)
    : tk::Form(forms.program, design)
    , forms_(forms)
{
    addFileMenu(*this, forms, QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&File")));
    addScoresMenu(*this, forms);
    Command1 = tk::makeButton(
        client(),
        {"Command1", QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&OK")), {4800, 3600, 972, 492}});
    Command2 = tk::makeButton(client(), {"Command2",
                                         QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Close")),
                                         {120, 960, 852, 492}});
    Command3 = tk::makeButton(client(), {"Command3",
                                         QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Close")),
                                         {120, 1560, 852, 492}});
    Command2->hide();
    Command3->hide();
    Combo1 = tk::makeCombo(client(), "Combo1", QStringLiteral("Combo1"), {4920, 2880, 615, 315});
    tk::nameChoiceBox(Combo1, tr("Category number to score"));
    tk::makeLabel(client(), {.name = "Label22",
                             .caption = QStringLiteral(QT_TRANSLATE_NOOP(
                                 "Captions", "Where do you want to score your roll???")),
                             .at = {3960, 2160, 2532, 492},
                             .font = headingFont,
                             .back = Colour::windowBackground(),
                             .align = Qt::AlignHCenter,
                             .wraps = true}); // two centred lines
    buildSheetColumn();
    buildDiceColumn();
    showCells(); // the labels say "open" to screen readers from the start
    Command1->setToolTip(tr("F1 puts best play's category in the box"));
    coachLine = tk::makeLabel(client(), {.name = "coachLine",
                                         .caption = {},
                                         .at = {3960, 4320, 2532, 852},
                                         .font = headingFont,
                                         .text = Colour::rgb(0, 0, 128),
                                         .align = Qt::AlignHCenter,
                                         .wraps = true});
    coachLine->hide();
    // Above the question, clear of the column and of Close, and the news
    // below the coach's line: only in a match, with Standings.
    turnLine_ = std::make_unique<TurnLine>(*this, tk::TwipsRect{3960, 360, 2532, 852},
                                           tk::TwipsRect{3960, 5280, 2532, 852});
    standings =
        tk::makeButton(client(), {"standingsButton",
                                  QStringLiteral(QT_TRANSLATE_NOOP("Captions", "S&tandings")),
                                  {4500, 1320, 1452, 492}});
    standings->hide();
    on(standings, &QPushButton::clicked, [this] { forms_.standings().show(); });
    // Close (while viewing) and the game-end Close stand at the left, the
    // choice box and OK to the right of the column, Standings last.
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Combo1);
    setTabOrder(Combo1, Command1);
    setTabOrder(Command1, standings);
    on(Command1, &QPushButton::clicked, [this] { ok(); });
    on(Command2, &QPushButton::clicked, [this] { closeWhileViewing(); });
    on(Command3, &QPushButton::clicked, [this] { closeAtGameEnd(); });
}

void ScoreSheetScreen::buildSheetColumn()
{
    for (const SheetRow& row : sheetRows) {
        tk::Label* captionLabel =
            tk::makeLabel(client(), {.name = row.captionName,
                                     .caption = captionOf(row),
                                     .at = {captionLeft, row.top, row.width, rowHeight},
                                     .font = row.heading ? headingFont : tk::formFont,
                                     .back = Colour::windowBackground(),
                                     .border = true});
        if (row.category != 0)
            on(captionLabel, &tk::Label::clicked, [this, n = row.category] { chooseByCaption(n); });
        if (row.valueName) {
            tk::Label* value =
                tk::makeLabel(client(), {.name = row.valueName,
                                         .caption = {},
                                         .at = {valueLeft, row.top, valueWidth, rowHeight},
                                         .back = Colour::windowBackground(),
                                         .border = true});
            values_.push_back({value, cellOf(row), cellCaption(cellOf(row))});
        }
    }
    const std::array<const char*, 3> lineNames = {"Line1", "Line2", "Line3"};
    for (std::size_t i = 0; i < lineTops.size(); ++i)
        tk::makeHLine(client(), lineNames[i], lineLeft, lineRight, lineTops[i]);
}

void ScoreSheetScreen::buildDiceColumn()
{
    DieFaceGeometry geometry;
    for (std::size_t die = 0; die < 5; ++die)
        geometry.faceAt[die] = {faceLeft, faceTops[die]};
    faces_ = std::make_unique<DieFaceSet>(client(), geometry);
    for (std::size_t die = 0; die < 5; ++die) {
        tk::Label* number = tk::makeLabel(client(), {.name = numberNames[die],
                                                     .caption = QString::number(die + 1),
                                                     .at = {numberLeft, numberTops[die], 252, 372},
                                                     .font = numberFont,
                                                     .back = Colour::rgb(255, 255, 255)});
        // The number beside die k chooses category k, like the k-th caption.
        on(number, &tk::Label::clicked, [this, n = int(die) + 1] { chooseByCaption(n); });
    }
}

void ScoreSheetScreen::showCells()
{
    for (const ValueLabel& value : values_) {
        const QString text = QString::fromStdString(cellText(forms_.scoreSheet, value.shows));
        value.label->setText(text);
        // "Fours: 12", "Fours: open", "Bonus: none".
        const bool isCategory = value.shows.category != 0;
        const QString shown = !text.isEmpty() ? text : isCategory ? tr("open") : tr("none");
        tk::setSpokenName(value.label, tr("%1: %2").arg(value.spokenCaption, shown));
    }
}

void ScoreSheetScreen::resetForNewGame()
{
    showCells();
    Command3->hide();
    hideCoachLine();
}

void ScoreSheetScreen::showStandingsButton(bool shown)
{
    standings->setVisible(shown);
}

void ScoreSheetScreen::proposeCategory(int n)
{
    Combo1->setEditText(QString::number(n));
}

QString ScoreSheetScreen::typedChoice() const
{
    return Combo1->currentText();
}

void ScoreSheetScreen::maximiseForScoring()
{
    setState(tk::WindowState::Maximised);
}

void ScoreSheetScreen::rolledAgainFrom(const pentaro::Dice& before)
{
    rolledAgainFrom_ = before;
}

void ScoreSheetScreen::offerChoice(bool scoring)
{
    for (QWidget* control : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Command1)})
        control->setFocusPolicy(scoring ? Qt::StrongFocus : Qt::NoFocus);
}

QString ScoreSheetScreen::openingNews() const
{
    if (scoring_)
        return {}; // the focus on Close tells the scoring
    // In a match, whose sheet it is first.
    const QString turn = turnLine_->spoken();
    if (forms_.state.sheetMode != pentaro::sheetScoring)
        return turn.isEmpty() ? sheetNews(forms_.scoreSheet)
                              : turn + u' ' + sheetNews(forms_.scoreSheet);
    const pentaro::Dice dice = forms_.state.dice();
    QStringList news{diceNews(dice)};
    if (!turn.isEmpty())
        news.prepend(turn);
    if (rolledAgainFrom_)
        news << changedDiceNews(*rolledAgainFrom_, dice);
    if (!coachLine->isHidden())
        news << coachLine->text();
    return news.join(u' ');
}

void ScoreSheetScreen::showCoachLine(const QString& text)
{
    coachLine->setText(text);
    coachLine->show();
}

void ScoreSheetScreen::hideCoachLine()
{
    coachLine->hide();
}

void ScoreSheetScreen::activate()
{
    if (forms_.state.sheetMode == pentaro::sheetScoring) {
        setState(tk::WindowState::Maximised);
        Command2->hide();
    }
    if (forms_.state.sheetMode == pentaro::sheetViewing) {
        setState(tk::WindowState::Normal);
        Command2->show();
        forms_.journal.sheetPlaced(pentaro::SheetPlace::InFront);
    }
    const bool scoring = forms_.state.sheetMode == pentaro::sheetScoring;
    offerChoice(scoring);
    Combo1->clear();
    for (const std::string& choice : forms_.scoreSheet.openChoices(forms_.state)) {
        Combo1->addItem(QString::fromStdString(choice));
        // Read in the list as the category with what the roll scores there.
        const int category = *pentaro::categoryNumber(choice);
        Combo1->setItemData(Combo1->count() - 1,
                            choiceItemText(category, forms_.scoreSheet, forms_.state),
                            Qt::AccessibleTextRole);
    }
    // Adding the first item selects it; the box starts with no text.
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
    drawAllDice(*faces_, forms_.state);
    // The player types the category next: the keys go to the choice box,
    // not to the OK pressed last time. Looked at, the sheet has its Close
    // (a scoring puts the keyboard there itself, with its news).
    if (scoring)
        Combo1->setFocus();
    else if (!scoring_)
        (Command3->isHidden() ? Command2 : Command3)->setFocus();
    forms_.coach().screenActivated(PlayScreen::Sheet, scoring);
    tk::setWindowNews(this, openingNews());
    rolledAgainFrom_.reset();
}

bool ScoreSheetScreen::enterIsOk() const
{
    // OK is on the screen only while the sheet is up to score.
    const QWidget* focus = focusWidget();
    return forms_.state.sheetMode == pentaro::sheetScoring && focus &&
           (focus == Combo1 || Combo1->isAncestorOf(focus));
}

bool ScoreSheetScreen::keyPress(QChar key)
{
    // Escape closes the sheet while it is only looked at.
    if (key.unicode() == 0x1b && !Command2->isHidden() &&
        forms_.state.sheetMode == pentaro::sheetViewing) {
        closeWhileViewing();
        return true;
    }
    // Enter in the choice box (the main one or the keypad's) is OK.
    if ((key != u'\r' && key != u'\n') || !enterIsOk())
        return false;
    ok();
    return true;
}

bool ScoreSheetScreen::keyDown(int key)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterIsOk()) {
        ok();
        return true;
    }
    if (key != Qt::Key_F1 || forms_.state.sheetMode != pentaro::sheetScoring ||
        forms_.scoreSheet.isComplete())
        return false;
    forms_.coach().helpOn(PlayScreen::Sheet);
    return true;
}

void ScoreSheetScreen::chooseByCaption(int category)
{
    if (const auto choice = forms_.scoreSheet.labelChoice(category))
        Combo1->setEditText(QString::fromStdString(*choice));
}

void ScoreSheetScreen::ok()
{
    // OK scores only while the sheet is up to score. While it is only viewed
    // the choice and OK lie beyond the window's edge, where the keyboard or
    // a screen reader can still reach them: scoring from there would leave
    // the roll screen it was viewed over behind the next turn.
    if (forms_.state.sheetMode != pentaro::sheetScoring)
        return;
    // A finished sheet takes no more scores, not even five-of-a-kind bonuses.
    if (forms_.scoreSheet.isComplete())
        return;
    const QString text = Combo1->currentText();
    if (text.isEmpty()) {
        program().messageBox(tr("Please score your roll."));
        return;
    }
    forms_.coach().noteScoring(text);
    const std::string choice = text.toStdString();
    const std::int64_t before = pentaro::cellValue(forms_.scoreSheet.gt);
    if (!pentaro::scoreCategory(choice, forms_.state, forms_.scoreSheet)) {
        if (pentaro::categoryNumber(choice)) {
            forms_.journal.refused(forms_.state, choice);
            program().messageBox(tr("That category already holds a score."));
        } else {
            // Not an action of play: nothing was chosen.
            program().messageBox(tr("Type the number of a category, 1 to 13."));
        }
        return;
    }
    forms_.scoreSheet.recomputeTotals();
    const int category = *pentaro::categoryNumber(choice);
    forms_.journal.scored(forms_.state, choice, category,
                          pentaro::cellValue(forms_.scoreSheet.gt) - before);
    showCells();
    // The coach's line was about the roll just scored.
    hideCoachLine();
    forms_.state.endTurn();
    if (forms_.match) {
        // The match takes the turn on: to the next seat, or to its end.
        forms_.state.sheetMode = pentaro::sheetViewing;
        forms_.match->turnScored(scoredNews(category, forms_.scoreSheet));
        return;
    }
    // The keyboard goes to the Close that is up next, which tells the
    // scoring: the choice box and OK are out of reach from now on.
    const QString news = scoredNews(category, forms_.scoreSheet);
    if (forms_.scoreSheet.isComplete()) {
        setState(tk::WindowState::Normal);
        offerChoice(false);
        tk::setWindowNews(this, {});
        Command3->show();
        tk::focusWithNews(Command3, news);
        return;
    }
    forms_.state.sheetMode = pentaro::sheetViewing;
    scoring_ = true;
    forms_.firstRoll().show();
    setState(tk::WindowState::Normal);
    Command2->show();
    scoring_ = false;
    tk::focusWithNews(Command2, news);
}

void ScoreSheetScreen::closeWhileViewing()
{
    // Put away, whichever window the program makes active next.
    forms_.journal.sheetPlaced(pentaro::SheetPlace::Hidden);
    hide();
}

void ScoreSheetScreen::closeAtGameEnd()
{
    Command3->hide();
    forms_.gameOver().open(QString::fromStdString(forms_.scoreSheet.gt));
    hide();
}

void ScoreSheetScreen::closeBox()
{
    if (!Command3->isHidden())
        closeAtGameEnd();
    else if (!Command2->isHidden())
        closeWhileViewing();
}

} // namespace screens
