// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/roll_screens.h"

#include "screens/coach.h"
#include "screens/forms.h"
#include "screens/menus.h"
#include "screens/score_sheet_screen.h"
#include "screens/spoken_news.h"
#include "screens/window_icon.h"
#include "toolkit/accessibility.h"

#include <QIcon>

#include <algorithm>

namespace screens {

using tk::Colour;

// Everything that differs between the two roll screens.
struct RollScreenDesign {
    tk::FormDesign form;
    // Untranslated source text; addFileMenu translates it. The first screen's has a mnemonic, the
    // second's has none.
    QString fileMenu;
    tk::LabelSpec prompt;
    tk::LabelSpec rollName;
    std::array<QPoint, 5> faceAt;
    // The number labels' top-left corners and size, die 1 first.
    std::array<QPoint, 5> numberAt;
    QSize numberSize;
    // The top edge shared by the five mark boxes; their left edges come from checkLeft, which
    // serves both screens.
    int checkTop;
    tk::ButtonSpec rollAgain, viewScorecard, scoreYourRoll;
    tk::TwipsRect coachLine;
    // Whose turn it is, above the prompt, and what the computer did, below
    // the coach's line: shown only in a match.
    tk::TwipsRect turnLine, turnNews;
    // The screen, and the rolls again it still allows: 2 on the first, 1 on
    // the second.
    PlayScreen screen;
    // Goes with what this screen tells the journal and the coach. A roll again is recorded with
    // one fewer: 2 becomes 1 from the first screen, 1 becomes 0 from the second.
    int rollsLeft;
    // Where Roll Again leads.
    PlayScreen afterRollAgain;
    // Roll Again into the sheet opens it maximised, to score.
    bool rollAgainMaximisesSheet;
    // The Load handler hides the sheet and reseeds the generator.
    bool loadHidesSheet;
};

namespace {

// QT_TRANSLATE_NOOP only marks the text for the catalogues and leaves it in the source language,
// as this constant is set up before any translator can be installed.
const QString promptText =
    QStringLiteral(QT_TRANSLATE_NOOP("Captions", "What dice are you going to roll again???"));
constexpr tk::FontSpec bigBold{"MS Sans Serif", 12};
constexpr tk::FontSpec mediumBold{"MS Sans Serif", 9.75};

// RollScreen keeps a reference to its design, not a copy, so a design has to live as long as its
// screen; a constant at namespace level does.
const RollScreenDesign firstRollDesign{
    .form = {.name = "dice",
             .caption = {},
             .border = tk::Border::FixedDialog,
             .normal = {330, 585, 7845, 5595},
             .background = Colour::rgb(255, 255, 255),
             .state = tk::WindowState::Maximised,
             .spokenName = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "First roll"))},
    .fileMenu = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&File")),
    .prompt = {.name = "Label6",
               .caption = promptText,
               .at = {1560, 480, 6252, 612},
               .font = bigBold,
               .back = Colour::rgb(255, 255, 255),
               .align = Qt::AlignHCenter},
    .rollName = {.name = "Label7",
                 .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "First Roll")),
                 .at = {4320, 1440, 972, 252},
                 .font = mediumBold,
                 .back = Colour::windowBackground()},
    .faceAt = {{{1920, 1800}, {3120, 1800}, {4320, 1800}, {5520, 1800}, {6720, 1800}}},
    .numberAt = {{{2280, 2880}, {3360, 2880}, {4560, 2880}, {5760, 2880}, {6960, 2880}}},
    .numberSize = {252, 492},
    .checkTop = 3480,
    .rollAgain = {"Command1",
                  QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Roll Again")),
                  {3960, 4680, 1572, 492}},
    .viewScorecard = {"Command2",
                      QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&View Scorecard")),
                      {2280, 4680, 1452, 492}},
    .scoreYourRoll = {"Command3",
                      QStringLiteral(QT_TRANSLATE_NOOP("Captions", "S&core Your Roll")),
                      {5760, 4680, 1452, 492}},
    .coachLine = {1560, 5280, 6252, 372},
    .turnLine = {1560, 60, 6252, 372},
    .turnNews = {1560, 5700, 6252, 372},
    .screen = PlayScreen::FirstRoll,
    .rollsLeft = 2,
    .afterRollAgain = PlayScreen::SecondRoll,
    .rollAgainMaximisesSheet = false,
    .loadHidesSheet = true,
};

// The faces here start at 1800 against the first screen's 1920, while the mark boxes keep the same
// left edges. So each box stands flush with its face on the first screen and 120 twips to the
// right of the face's edge on this one.
const RollScreenDesign secondRollDesign{
    .form = {.name = "dice1",
             .caption = {},
             .border = tk::Border::FixedSingle,
             .normal = {555, 1170, 8385, 6030},
             .background = Colour::windowBackground(),
             .state = tk::WindowState::Maximised,
             .spokenName = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Second roll"))},
    .fileMenu = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "File")),
    .prompt = {.name = "Label6",
               .caption = promptText,
               .at = {2160, 600, 5175, 375},
               .font = bigBold,
               .back = Colour::rgb(255, 255, 255)},
    .rollName = {.name = "Label7",
                 .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Second Roll")),
                 .at = {4080, 1560, 1212, 252},
                 .font = mediumBold,
                 .back = Colour::windowBackground()},
    .faceAt = {{{1800, 1920}, {3000, 1920}, {4200, 1920}, {5400, 1920}, {6600, 1920}}},
    .numberAt = {{{2160, 3120}, {3240, 3120}, {4440, 3120}, {5640, 3120}, {6840, 3120}}},
    .numberSize = {252, 372},
    .checkTop = 3840,
    .rollAgain = {"Command1",
                  QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Roll Again")),
                  {3960, 4800, 1332, 492}},
    .viewScorecard = {"Command2",
                      QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&View Scorecard")),
                      {2280, 4800, 1452, 492}},
    .scoreYourRoll = {"Command3",
                      QStringLiteral(QT_TRANSLATE_NOOP("Captions", "S&core Your Roll")),
                      {5520, 4800, 1452, 492}},
    .coachLine = {2160, 5400, 5175, 372},
    .turnLine = {2160, 150, 5175, 372},
    .turnNews = {2160, 5820, 5175, 372},
    .screen = PlayScreen::SecondRoll,
    .rollsLeft = 1,
    .afterRollAgain = PlayScreen::Sheet,
    .rollAgainMaximisesSheet = true,
    .loadHidesSheet = false,
};

// The die-number labels' names, die 1 first: the "1" is Label2, the "2" Label1.
constexpr std::array<const char*, 5> numberLabelNames = {"Label2", "Label1", "Label3", "Label4",
                                                         "Label5"};
// The mark boxes' left edges, die 1 first.
constexpr std::array<int, 5> checkLeft = {1920, 3120, 4320, 5520, 6720};

} // namespace

// The File menu is added here, in the base, so it stands first on the bar; what the two derived
// constructors add comes after it. The buttons exist only once buildControls has run, so the
// handlers are connected last.
RollScreen::RollScreen(Forms& forms, const RollScreenDesign& design)
    : tk::Form(forms.program, design.form)
    , forms_(forms)
    , design_(design)
{
    addFileMenu(*this, forms, design.fileMenu);
    buildControls();
    on(Command1, &QPushButton::clicked, [this] { rollAgain(); });
    on(Command2, &QPushButton::clicked, [this] { viewScorecard(); });
    on(Command3, &QPushButton::clicked, [this] { scoreYourRoll(); });
}

void RollScreen::buildControls()
{
    const RollScreenDesign& d = design_;
    tk::makeLabel(client(), d.prompt);
    tk::makeLabel(client(), d.rollName);
    for (std::size_t die = 0; die < 5; ++die) {
        tk::makeLabel(client(), {.name = numberLabelNames[die],
                                 .caption = QString::number(die + 1),
                                 .at = {d.numberAt[die].x(), d.numberAt[die].y(),
                                        d.numberSize.width(), d.numberSize.height()},
                                 .font = bigBold,
                                 .back = Colour::rgb(255, 255, 255)});
    }
    // The faces go over the number labels, whose tops overlap them a little,
    // so every outline shows whole.
    faces_ = std::make_unique<DieFaceSet>(client(), DieFaceGeometry{.faceAt = d.faceAt});
    buildMarkBoxes();
    Command1 = tk::makeButton(client(), d.rollAgain);
    Command2 = tk::makeButton(client(), d.viewScorecard);
    Command3 = tk::makeButton(client(), d.scoreYourRoll);
    // As the screen reads, left to right: die 1 to die 5, then the buttons
    // as they stand (View Scorecard, Roll Again, Score Your Roll).
    const std::array<QWidget*, 8> focusOrder = {markBox(1), markBox(2), markBox(3), markBox(4),
                                                markBox(5), Command2,   Command1,   Command3};
    // Chains the eight widgets in seven pairs. Without it the order would follow creation, which
    // puts Roll Again before View Scorecard.
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    Command1->setToolTip(tr("F1 ticks the dice that best play rolls again"));
    coachLine = tk::makeLabel(client(), {.name = "coachLine",
                                         .caption = {},
                                         .at = d.coachLine,
                                         .font = mediumBold,
                                         .text = Colour::rgb(0, 0, 128),
                                         .align = Qt::AlignHCenter,
                                         .wraps = true});
    // Starts hidden, which also keeps it out of the spoken news: openingDone reads the line only
    // when it is not hidden.
    coachLine->hide();
    turnLine_ = std::make_unique<TurnLine>(*this, d.turnLine, d.turnNews);
}

void RollScreen::buildMarkBoxes()
{
    const RollScreenDesign& d = design_;
    for (std::size_t die = 0; die < 5; ++die) {
        markBoxes_[die] = tk::makeCheck(client(), {.name = markBoxNames[die],
                                                   .caption = tr("Die %1").arg(die + 1),
                                                   .at = {checkLeft[die], d.checkTop, 975, 255},
                                                   .font = mediumBold});
        markBoxes_[die]->setAccessibleName(tr("Roll die %1 again").arg(die + 1));
    }
    // A second loop, because ticksChanged reads all five boxes through marks(): no handler is
    // connected until every box exists. While settingTicks_ is on, a toggle records nothing, so
    // code that sets several boxes decides for itself whether to make an entry.
    for (QCheckBox* box : markBoxes_) {
        on(box, &QCheckBox::toggled, [this] {
            if (!settingTicks_)
                ticksChanged();
        });
    }
}

// Takes the die's number and turns it into an index, so die 1 is element 0. A number outside 1 to
// 5 makes at() throw; 0 wraps round to a huge index and throws as well.
QCheckBox* RollScreen::markBox(int die) const
{
    return markBoxes_.at(std::size_t(die - 1));
}

// Makes at most one journal entry however many boxes change. Going from dice 1 and 2 ticked to
// dice 2 and 3 toggles two boxes, but the guard silences both and the comparison with the earlier
// marks then records the final set once. Marks equal to the present ones record nothing.
void RollScreen::setMarks(const pentaro::DiceMarks& marks)
{
    const pentaro::DiceMarks before = this->marks();
    settingTicks_ = true;
    for (std::size_t die = 0; die < 5; ++die)
        markBoxes_[die]->setChecked(marks[die]);
    settingTicks_ = false;
    if (marks != before)
        ticksChanged();
}

void RollScreen::resume(const pentaro::DiceMarks& marks)
{
    // The first-roll screen's Load runs once per game, as in play.
    forms_.firstRoll();
    show();
    drawAllDice(*faces_, forms_.state);
    // Set after show(), since activate() clears the ticks and an activation run by show() would
    // wipe any set before it. The guard is on because the journal already holds these ticks.
    settingTicks_ = true;
    for (std::size_t die = 0; die < 5; ++die)
        markBoxes_[die]->setChecked(marks[die]);
    settingTicks_ = false;
}

// Passes the whole set of ticks as it now stands, not the one box that changed, so each entry can
// be read without the ones before it.
void RollScreen::ticksChanged()
{
    forms_.journal.marked(forms_.state, marks(), design_.rollsLeft);
}

int RollScreen::rollsLeft() const
{
    return design_.rollsLeft;
}

void RollScreen::focusScoreYourRoll(const QString& news)
{
    tk::focusWithNews(Command3, news);
}

void RollScreen::rolledAgainFrom(const pentaro::Dice& before)
{
    rolledAgainFrom_ = before;
}

// Puts the news together in speaking order: the turn in a match, the dice, which of them changed,
// then the coach's line. It reads the state and the coach's line as they stand, so activate()
// calls it last.
void RollScreen::openingDone(bool freshRoll)
{
    const pentaro::Dice dice = forms_.state.dice();
    QStringList news{diceNews(dice)};
    // In a match, whose turn it is first.
    if (const QString turn = turnLine_->spoken(); !turn.isEmpty())
        news.prepend(turn);
    // The exchange empties the stored dice on every opening, fresh or not, so dice from an earlier
    // roll again can't be compared with a later roll.
    if (const std::optional<pentaro::Dice> before = std::exchange(rolledAgainFrom_, std::nullopt);
        before && freshRoll)
        news << changedDiceNews(*before, dice);
    // isHidden() asks whether the label itself was hidden; isVisible() would also be false
    // whenever the window around it is not showing.
    if (!coachLine->isHidden())
        news << coachLine->text();
    tk::setWindowNews(this, news.join(u' '));
    // On a return to the screen the focus is left where it was.
    if (freshRoll)
        markBox(1)->setFocus();
}

void RollScreen::showCoachLine(const QString& text)
{
    coachLine->setText(text);
    coachLine->show();
}

void RollScreen::hideCoachLine()
{
    coachLine->hide();
}

bool RollScreen::keyDown(int key)
{
    if (key != Qt::Key_F1)
        return false;
    forms_.coach().helpOn(design_.screen);
    return true;
}

pentaro::DiceMarks RollScreen::marks() const
{
    pentaro::DiceMarks m{};
    for (std::size_t die = 0; die < 5; ++die)
        m[die] = markBoxes_[die]->isChecked();
    return m;
}

void RollScreen::uncheckAll()
{
    settingTicks_ = true;
    for (QCheckBox* box : markBoxes_)
        box->setChecked(false);
    settingTicks_ = false;
}

bool RollScreen::someDieMarked()
{
    const pentaro::DiceMarks m = marks();
    if (std::find(m.begin(), m.end(), true) != m.end())
        return true;
    program().messageBox(tr("Either change one or more dice or Score your Roll."));
    return false;
}

void RollScreen::viewScorecard()
{
    // Viewing mode, unlike the scoring mode that the two ways on from this screen set before they
    // open the sheet.
    forms_.state.sheetMode = pentaro::sheetViewing;
    // Hidden first so that show() acts on a hidden window even when the sheet is already open
    // behind this screen.
    forms_.sheet().hide();
    forms_.sheet().show();
}

void RollScreen::closeBox()
{
    // Closing either roll screen ends the whole program, not just the window.
    program().end();
}

void RollScreen::noteSheetPlace(bool freshRoll)
{
    // A fresh roll is a fresh screen, with the sheet where the handler that
    // rolled put it; a return to the screen leaves the sheet looked at open
    // behind it or put away.
    if (!freshRoll)
        forms_.journal.sheetPlaced(forms_.sheet().isVisible() ? pentaro::SheetPlace::Behind
                                                              : pentaro::SheetPlace::Hidden);
}

void RollScreen::clearTicks(bool freshRoll)
{
    // Read before the boxes are cleared, as uncheckAll records nothing itself. Returning with dice
    // 1 and 3 ticked gives one entry with no marks; returning with none ticked gives no entry.
    const bool ticked = marks() != pentaro::DiceMarks{};
    uncheckAll();
    if (ticked && !freshRoll)
        ticksChanged();
}

// Does its work on the first-roll screen only. The second hides the sheet and reseeds in its
// activate(), so at every activation.
void RollScreen::load()
{
    if (!design_.loadHidesSheet)
        return;
    forms_.sheet().hide();
    forms_.state.reseedFromClock();
}

void RollScreen::rollAgain()
{
    // Checked before anything else, so a refusal leaves the sheet's mode, the dice and the journal
    // as they were.
    if (!someDieMarked())
        return;
    forms_.state.sheetMode = pentaro::sheetScoring;
    if (design_.rollAgainMaximisesSheet)
        forms_.sheet().maximiseForScoring();
    forms_.coach().noteReroll(marks(), design_.rollsLeft, design_.afterRollAgain);
    // A copy taken before the dice change, handed to whichever screen opens next so that it can
    // tell which dice came up different.
    const pentaro::Dice before = forms_.state.dice();
    if (design_.afterRollAgain == PlayScreen::Sheet)
        forms_.sheet().rolledAgainFrom(before);
    else
        forms_.secondRoll().rolledAgainFrom(before);
    // The dice are rolled before the journal is told, because the entry is made from the state and
    // has to hold the new values. From the first screen it says 1 roll left, from the second 0.
    forms_.state.rerollMarked(marks());
    forms_.journal.rerolled(forms_.state, marks(), design_.rollsLeft - 1);
    // The next screen comes up before this one goes, so the player is not left without a window in
    // between.
    forms_.form(design_.afterRollAgain).show();
    hide();
    // Cleared only now, since the coach, the roll and the journal above each read marks(). It
    // makes no entry of its own; the roll again is already recorded.
    uncheckAll();
}

// Goes straight to the sheet from either screen. The coach gets an empty set of marks, meaning no
// die rolled again, and both it and the journal get the rolls given up: 2 from the first screen, 1
// from the second. Ticks still set are left for clearTicks at the next activation.
void RollScreen::scoreYourRoll()
{
    forms_.state.sheetMode = pentaro::sheetScoring;
    forms_.coach().noteReroll({}, design_.rollsLeft, PlayScreen::Sheet);
    forms_.journal.stopped(forms_.state, design_.rollsLeft);
    forms_.sheet().show();
    hide();
}

FirstRollScreen::FirstRollScreen(Forms& forms)
    : RollScreen(forms, firstRollDesign)
{
    setWindowIcon(dieIcon());
    addAboutItem(*this, forms);
    addScoresMenu(*this, forms);
}

// Runs each time the screen comes to the front, and enterFirstRoll tells a new turn from a return.
// Only a new turn rolls; a return, say from looking at the sheet, keeps the dice as they are.
void FirstRollScreen::activate()
{
    pentaro::GameState& state = forms_.state;
    state.reseedFromClock();
    const bool freshRoll = state.enterFirstRoll();
    if (freshRoll) {
        // The old pips go before the new roll, so the last turn's faces are not left standing.
        hideAllPips(*faces_);
        state.rollAllDice();
        // Recorded after the roll, as the entry takes its dice from the state.
        forms_.journal.rolled(state);
        showAllDice(*faces_, state);
    }
    noteSheetPlace(freshRoll);
    // Comes after the journal has the roll, which stands for the cleared ticks on a fresh opening,
    // and before the coach is told, so that the coach finds no ticks left over.
    clearTicks(freshRoll);
    forms_.coach().screenActivated(PlayScreen::FirstRoll, freshRoll);
    openingDone(freshRoll);
}

SecondRollScreen::SecondRollScreen(Forms& forms)
    : RollScreen(forms, secondRollDesign)
{
    // Only Scores is added to the File menu here; About stands on the first screen alone.
    addScoresMenu(*this, forms);
}

void SecondRollScreen::activate()
{
    pentaro::GameState& state = forms_.state;
    // Hidden before noteSheetPlace looks at it, so a return to this screen records the sheet as
    // Hidden, whereas a return to the first can record it as Behind.
    forms_.sheet().hide();
    state.reseedFromClock();
    const bool freshRoll = state.enterSecondRoll();
    // Nothing is rolled or journalled here: rollAgain on the first screen has already done both,
    // and a fresh opening just draws the state's dice.
    if (freshRoll)
        drawAllDice(*faces_, state);
    noteSheetPlace(freshRoll);
    clearTicks(freshRoll);
    forms_.coach().screenActivated(PlayScreen::SecondRoll, freshRoll);
    openingDone(freshRoll);
}

} // namespace screens
