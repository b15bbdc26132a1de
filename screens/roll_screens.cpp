#include "screens/roll_screens.h"

#include "screens/coach.h"
#include "screens/forms.h"
#include "screens/menus.h"
#include "screens/score_sheet_screen.h"
#include "screens/window_icon.h"

#include <QIcon>

#include <algorithm>

namespace screens {

using tk::Colour;

// Everything that differs between the two roll screens.
struct RollScreenDesign {
    tk::FormDesign form;
    QString fileMenu;
    tk::LabelSpec prompt;
    tk::LabelSpec rollName;
    std::array<QPoint, 5> faceAt;
    // The number labels' top-left corners and size, die 1 first.
    std::array<QPoint, 5> numberAt;
    QSize numberSize;
    int checkTop;
    tk::ButtonSpec rollAgain, viewScorecard, scoreYourRoll;
    tk::TwipsRect coachLine;
};

namespace {

const QString promptText = QStringLiteral("What dice are you going to roll again???");
constexpr tk::FontSpec bigBold{"MS Sans Serif", 12};
constexpr tk::FontSpec mediumBold{"MS Sans Serif", 9.75};

const RollScreenDesign firstRollDesign{
    .form = {.name = "dice",
             .caption = {},
             .border = tk::Border::FixedDialog,
             .normal = {330, 585, 7845, 5595},
             .background = Colour::rgb(255, 255, 255),
             .state = tk::WindowState::Maximised},
    .fileMenu = QStringLiteral("&File"),
    .prompt = {.name = "Label6",
               .caption = promptText,
               .at = {1560, 480, 6252, 612},
               .font = bigBold,
               .back = Colour::rgb(255, 255, 255),
               .align = Qt::AlignHCenter},
    .rollName = {.name = "Label7",
                 .caption = QStringLiteral("First Roll"),
                 .at = {4320, 1440, 972, 252},
                 .font = mediumBold,
                 .back = Colour::windowBackground()},
    .faceAt = {{{1920, 1800}, {3120, 1800}, {4320, 1800}, {5520, 1800}, {6720, 1800}}},
    .numberAt = {{{2280, 2880}, {3360, 2880}, {4560, 2880}, {5760, 2880}, {6960, 2880}}},
    .numberSize = {252, 492},
    .checkTop = 3480,
    .rollAgain = {"Command1", QStringLiteral("Roll Again"), {3960, 4680, 1572, 492}},
    .viewScorecard = {"Command2", QStringLiteral("View Scorecard"), {2280, 4680, 1452, 492}},
    .scoreYourRoll = {"Command3", QStringLiteral("Score Your Roll"), {5760, 4680, 1452, 492}},
    .coachLine = {1560, 5280, 6252, 372},
};

const RollScreenDesign secondRollDesign{
    .form = {.name = "dice1",
             .caption = {},
             .border = tk::Border::FixedSingle,
             .normal = {555, 1170, 8385, 6030},
             .background = Colour::windowBackground(),
             .state = tk::WindowState::Maximised},
    .fileMenu = QStringLiteral("File"),
    .prompt = {.name = "Label6",
               .caption = promptText,
               .at = {2160, 600, 5175, 375},
               .font = bigBold,
               .back = Colour::rgb(255, 255, 255)},
    .rollName = {.name = "Label7",
                 .caption = QStringLiteral("Second Roll"),
                 .at = {4080, 1560, 1212, 252},
                 .font = mediumBold,
                 .back = Colour::windowBackground()},
    .faceAt = {{{1800, 1920}, {3000, 1920}, {4200, 1920}, {5400, 1920}, {6600, 1920}}},
    .numberAt = {{{2160, 3120}, {3240, 3120}, {4440, 3120}, {5640, 3120}, {6840, 3120}}},
    .numberSize = {252, 372},
    .checkTop = 3840,
    .rollAgain = {"Command1", QStringLiteral("Roll Again"), {3960, 4800, 1332, 492}},
    .viewScorecard = {"Command2", QStringLiteral("View Scorecard"), {2280, 4800, 1452, 492}},
    .scoreYourRoll = {"Command3", QStringLiteral("Score Your Roll"), {5520, 4800, 1452, 492}},
    .coachLine = {2160, 5400, 5175, 372},
};

// The die-number labels' names, die 1 first: the "1" is Label2, the "2" Label1.
constexpr std::array<const char*, 5> numberLabelNames = {"Label2", "Label1", "Label3", "Label4",
                                                         "Label5"};
// The mark boxes' names and left edges, die 1 first.
constexpr std::array<const char*, 5> checkNames = {"Check5", "Check1", "Check2", "Check3",
                                                   "Check4"};
constexpr std::array<int, 5> checkLeft = {1920, 3120, 4320, 5520, 6720};

} // namespace

RollScreen::RollScreen(Forms& forms, const RollScreenDesign& design)
    : tk::Form(forms.program, design.form)
    , forms_(forms)
{
    addFileMenu(*this, forms, design.fileMenu);
    buildControls(design);
    on(Command2, &QPushButton::clicked, [this] { viewScorecard(); });
}

void RollScreen::buildControls(const RollScreenDesign& d)
{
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
    std::array<QCheckBox*, 5> checks{};
    for (std::size_t die = 0; die < 5; ++die) {
        checks[die] = tk::makeCheck(client(), {.name = checkNames[die],
                                               .caption = QStringLiteral("Die %1").arg(die + 1),
                                               .at = {checkLeft[die], d.checkTop, 975, 255},
                                               .font = mediumBold});
    }
    Check5 = checks[0];
    Check1 = checks[1];
    Check2 = checks[2];
    Check3 = checks[3];
    Check4 = checks[4];
    Command1 = tk::makeButton(client(), d.rollAgain);
    Command2 = tk::makeButton(client(), d.viewScorecard);
    Command3 = tk::makeButton(client(), d.scoreYourRoll);
    // Die 1, then die 5 down to die 2, then the buttons.
    const std::array<QWidget*, 8> focusOrder = {Check5, Check4,   Check3,   Check2,
                                                Check1, Command1, Command2, Command3};
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    Command1->setToolTip(QStringLiteral("F1 ticks the dice that best play rolls again"));
    coachLine = tk::makeLabel(client(), {.name = "coachLine",
                                         .caption = {},
                                         .at = d.coachLine,
                                         .font = mediumBold,
                                         .text = Colour::rgb(0, 0, 128),
                                         .align = Qt::AlignHCenter,
                                         .wraps = true});
    coachLine->hide();
}

void RollScreen::setMarks(const pentaro::DiceMarks& marks)
{
    const std::array<QCheckBox*, 5> byDie = {Check5, Check1, Check2, Check3, Check4};
    for (std::size_t die = 0; die < 5; ++die)
        byDie[die]->setChecked(marks[die]);
}

bool RollScreen::keyDown(int key)
{
    if (key != Qt::Key_F1)
        return false;
    askCoach();
    return true;
}

pentaro::DiceMarks RollScreen::marks() const
{
    return {Check5->isChecked(), Check1->isChecked(), Check2->isChecked(), Check3->isChecked(),
            Check4->isChecked()};
}

void RollScreen::uncheckAll()
{
    for (QCheckBox* check : {Check1, Check2, Check3, Check4, Check5})
        check->setChecked(false);
}

bool RollScreen::someDieMarked()
{
    const pentaro::DiceMarks m = marks();
    if (std::find(m.begin(), m.end(), true) != m.end())
        return true;
    program().messageBox(QStringLiteral("Either change one or more dice or Score your Roll."));
    return false;
}

void RollScreen::viewScorecard()
{
    forms_.state.sheetMode = 0;
    forms_.dice2().hide();
    forms_.dice2().show();
}

void RollScreen::closeBox()
{
    program().end();
}

FirstRollScreen::FirstRollScreen(Forms& forms)
    : RollScreen(forms, firstRollDesign)
{
    setWindowIcon(dieIcon());
    addAboutItem(*this, forms);
    on(Command1, &QPushButton::clicked, [this] { rollAgain(); });
    on(Command3, &QPushButton::clicked, [this] { scoreYourRoll(); });
}

void FirstRollScreen::load()
{
    forms_.dice2().hide();
    forms_.state.reseedFromClock();
}

void FirstRollScreen::activate()
{
    pentaro::GameState& state = forms_.state;
    state.reseedFromClock();
    state.firstRollCount += 1;
    if (state.firstRollCount <= 1) {
        hideAllPips(*faces_);
        state.rollAllDice();
        showAllDice(*faces_, state);
    }
    uncheckAll();
    forms_.coach().screenActivated(*this, *coachLine, state.firstRollCount <= 1);
}

void FirstRollScreen::askCoach()
{
    forms_.coach().hintOnFirstRoll();
}

void FirstRollScreen::rollAgain()
{
    if (!someDieMarked())
        return;
    forms_.state.sheetMode = 1;
    forms_.coach().noteReroll(marks(), 2, forms_.dice1());
    forms_.state.rerollMarked(marks());
    forms_.dice1().show();
    hide();
    uncheckAll();
}

void FirstRollScreen::scoreYourRoll()
{
    forms_.state.sheetMode = 1;
    forms_.coach().noteReroll({}, 2, forms_.dice2());
    forms_.dice2().show();
    hide();
}

SecondRollScreen::SecondRollScreen(Forms& forms)
    : RollScreen(forms, secondRollDesign)
{
    on(Command1, &QPushButton::clicked, [this] { rollAgain(); });
    on(Command3, &QPushButton::clicked, [this] { scoreYourRoll(); });
}

void SecondRollScreen::activate()
{
    pentaro::GameState& state = forms_.state;
    forms_.dice2().hide();
    state.reseedFromClock();
    state.secondRollCount += 1;
    if (state.secondRollCount <= 1)
        drawAllDice(*faces_, state);
    uncheckAll();
    forms_.coach().screenActivated(*this, *coachLine, state.secondRollCount <= 1);
}

void SecondRollScreen::askCoach()
{
    forms_.coach().hintOnSecondRoll();
}

void SecondRollScreen::rollAgain()
{
    if (!someDieMarked())
        return;
    forms_.state.sheetMode = 1;
    forms_.dice2().setState(tk::WindowState::Maximised);
    forms_.coach().noteReroll(marks(), 1, forms_.dice2());
    forms_.state.rerollMarked(marks());
    forms_.dice2().show();
    hide();
    uncheckAll();
}

void SecondRollScreen::scoreYourRoll()
{
    forms_.state.sheetMode = 1;
    forms_.coach().noteReroll({}, 1, forms_.dice2());
    forms_.dice2().show();
    hide();
}

} // namespace screens
