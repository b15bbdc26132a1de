// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/match_setup.h"

#include "screens/forms.h"
#include "screens/match_play.h"
#include "screens/menus.h"
#include "toolkit/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>

namespace screens {

namespace {

using tk::Colour;

// Lets the player choose who sits at each seat and starts a match from it. The constructor builds
// the rows of list and name box, and load() fills them from the settings file through recall().
// Each change of a list runs seatChosen(), which keeps the row's name box and spoken label in
// step. start() turns the controls into a match definition, checks it, adds the seed, saves the
// choices and hands over to startMatch(). The controls themselves hold the setup: definition(),
// remember() and seatChosen() read the choice from the list item's data.
const tk::FormDesign design{
    .name = "matchSetup",
    .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "New Match")),
    .border = tk::Border::FixedDialog,
    .normal = {1440, 1080, 7560, 4800},
    .background = Colour::windowBackground(),
};

// The seat rows: the seat's number, what sits there, a person's name.
constexpr int firstRowTop = 600, rowStep = 420, rowHeight = 315;
// The top of 0 in these three is replaced by inRow() for each seat. The sixth row starts at 600 +
// 5 * 420 = 2700 and ends at 3015, above the check box at 3240.
constexpr tk::TwipsRect seatLabelAt{240, 0, 600, rowHeight};
constexpr tk::TwipsRect choiceAt{960, 0, 3840, rowHeight};
constexpr tk::TwipsRect nameAt{4920, 0, 2400, rowHeight};

// The left edges and widths match choiceAt and nameAt, so each heading stands over its column;
// move them together.
const tk::LabelSpec headings[] = {
    {.name = "playerHeading",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Who plays")),
     .at = {960, 240, 3840, 255}},
    {.name = "nameHeading",
     .caption = QStringLiteral(QT_TRANSLATE_NOOP("Captions", "A person's name")),
     .at = {4920, 240, 2400, 255}},
};

const tk::CheckSpec sameDiceBox{
    "sameDice",
    QStringLiteral(QT_TRANSLATE_NOOP("Captions", "Same &dice for everyone")),
    {960, 3240, 4200, 315}};
const tk::ButtonSpec startSpec{
    "start", QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Start")), {3600, 3960, 1572, 492}};
const tk::ButtonSpec cancelSpec{
    "cancel", QStringLiteral(QT_TRANSLATE_NOOP("Captions", "&Cancel")), {5400, 3960, 1572, 492}};

// The order is both the order of the lists and what choiceOf() counts on: the two choices without
// a level come first, then the levels.
constexpr std::array<SeatChoice, 6> seatChoices = {SeatChoice::Nobody,   SeatChoice::Person,
                                                   SeatChoice::Beginner, SeatChoice::Casual,
                                                   SeatChoice::Strong,   SeatChoice::BestPlay};

// Empty for Nobody and Person, which is how callers tell a computer's seat from the others.
std::optional<pentaro::ComputerLevel> levelOf(SeatChoice choice)
{
    switch (choice) {
    case SeatChoice::Beginner:
        return pentaro::ComputerLevel::Beginner;
    case SeatChoice::Casual:
        return pentaro::ComputerLevel::Casual;
    case SeatChoice::Strong:
        return pentaro::ComputerLevel::Strong;
    case SeatChoice::BestPlay:
        return pentaro::ComputerLevel::BestPlay;
    case SeatChoice::Nobody:
    case SeatChoice::Person:
        break;
    }
    return std::nullopt;
}

// Skips Nobody and Person, so a level of value 1 gives index 3, Casual. This needs the levels
// numbered from 0 in the order of seatChoices; a level added to one must be added to the other.
SeatChoice choiceOf(pentaro::ComputerLevel level)
{
    return seatChoices.at(std::size_t(level) + 2);
}

// What a new setup offers: the player against the casual computer.
constexpr std::array<SeatChoice, pentaro::maxSeats> firstSetup = {
    SeatChoice::Person, SeatChoice::Casual, SeatChoice::Nobody,
    SeatChoice::Nobody, SeatChoice::Nobody, SeatChoice::Nobody};

// Works on its own copy of the rectangle, so the shared column constants stay as they are. Seat 2,
// the third row, gets top 600 + 2 * 420 = 1440.
tk::TwipsRect inRow(tk::TwipsRect at, int seat)
{
    at.top = firstRowTop + seat * rowStep;
    return at;
}

} // namespace

QString levelName(pentaro::ComputerLevel level)
{
    switch (level) {
    case pentaro::ComputerLevel::Beginner:
        return QCoreApplication::translate("Match", "Beginner");
    case pentaro::ComputerLevel::Casual:
        return QCoreApplication::translate("Match", "Casual");
    case pentaro::ComputerLevel::Strong:
        return QCoreApplication::translate("Match", "Strong");
    case pentaro::ComputerLevel::BestPlay:
        break;
    }
    return QCoreApplication::translate("Match", "Best play");
}

QString seatChoiceText(SeatChoice choice)
{
    if (choice == SeatChoice::Nobody)
        return QCoreApplication::translate("Match", "Nobody");
    if (choice == SeatChoice::Person)
        return QCoreApplication::translate("Match", "A person");
    // Nobody and Person have returned by here, so levelOf() has a value to dereference; a new
    // choice without a level needs its own return above.
    const pentaro::ComputerLevel level = *levelOf(choice);
    //: %1 the level's name, %2 its average final score, a whole number
    return QCoreApplication::translate("Match", "Computer: %1 (averages %2)")
        .arg(levelName(level))
        .arg(std::lround(pentaro::levelAverageScore(level)));
}

MatchSetupWindow::MatchSetupWindow(Forms& forms)
    : tk::Form(forms.program, design)
    , forms_(forms)
{
    for (const tk::LabelSpec& row : headings)
        tk::makeLabel(client(), row);
    // The rows come before the tab order below, which reads the lists and name boxes they store.
    buildSeatRows();
    sameDice = tk::makeCheck(client(), sameDiceBox);
    sameDice->setToolTip(tr("Every seat's turn draws the same dice: "
                            "whoever chooses alike sees alike"));
    startButton = tk::makeButton(client(), startSpec);
    cancel = tk::makeButton(client(), cancelSpec);
    startButton->setDefault(true);
    // Chains list, name, next seat's list and so on; the first list has nothing before it, hence
    // the null check. The last name box then leads to the check box and buttons.
    QWidget* previous = nullptr;
    for (int seat = 0; seat < pentaro::maxSeats; ++seat) {
        for (QWidget* w :
             {static_cast<QWidget*>(choices_[seat]), static_cast<QWidget*>(names_[seat])}) {
            if (previous)
                setTabOrder(previous, w);
            previous = w;
        }
    }
    setTabOrder(previous, sameDice);
    setTabOrder(sameDice, startButton);
    setTabOrder(startButton, cancel);
    on(startButton, &QPushButton::clicked, [this] { start(); });
    on(cancel, &QPushButton::clicked, [this] { hide(); });
}

void MatchSetupWindow::buildSeatRows()
{
    for (int seat = 0; seat < pentaro::maxSeats; ++seat) {
        const QString number = QString::number(seat + 1);
        // The ampersand makes the seat's digit a shortcut: Alt+1 goes to the first seat's list,
        // the label's buddy.
        auto* label = tk::makeLabel(client(), {.name = "seatLabel",
                                               .caption = QStringLiteral("&") + number + u'.',
                                               .at = inRow(seatLabelAt, seat),
                                               .align = Qt::AlignLeft | Qt::AlignVCenter});
        label->setObjectName(QStringLiteral("seat%1Label").arg(number));
        // Arrows open the list, so that a screen reader reads the choices.
        auto* choice = new tk::ChoiceBox(client());
        choice->setObjectName(QStringLiteral("seat%1").arg(number));
        choice->setGeometry(inRow(choiceAt, seat).toPixels());
        choice->setFont(tk::formFont.toFont());
        for (const SeatChoice c : seatChoices) {
            // The first two seats are always taken.
            if (c == SeatChoice::Nobody && seat < pentaro::minSeats)
                continue;
            // The choice travels as item data because row numbers differ between seats: Person is
            // row 0 in the first two lists, which leave out Nobody, and row 1 in the others.
            choice->addItem(seatChoiceText(c), int(c));
        }
        // A screen reader names the list by its label: the seat and the
        // choice it holds ("Seat 2: Computer: Casual (averages 218)").
        label->setBuddy(choice);
        seatLabels_[seat] = label;
        auto* name = new QLineEdit(client());
        name->setObjectName(QStringLiteral("name%1").arg(number));
        name->setGeometry(inRow(nameAt, seat).toPixels());
        name->setFont(tk::formFont.toFont());
        name->setMaxLength(40);
        name->setAccessibleName(tr("Name of the person at seat %1").arg(number));
        choices_[seat] = choice;
        names_[seat] = name;
        // Connected last: adding the first item already changes the current index, and
        // seatChosen() reads the list, label and name box stored above.
        on(choice, &QComboBox::currentIndexChanged, [this, seat] { seatChosen(seat); });
    }
}

void MatchSetupWindow::seatChosen(int seat)
{
    const auto choice = SeatChoice(choices_[seat]->currentData().toInt());
    const bool person = choice == SeatChoice::Person;
    seatLabels_[seat]->setAccessibleName(
        tr("Seat %1: %2").arg(seat + 1).arg(choices_[seat]->currentText()));
    // A disabled box keeps its text, so a name survives a switch to the computer and back.
    names_[seat]->setEnabled(person);
    // Just a blank name is filled in, so one already typed is kept.
    if (person && names_[seat]->text().trimmed().isEmpty())
        names_[seat]->setText(tr("Player %1").arg(seat + 1));
}

// Empty seats are left out and the rest close up: with rows 1, 2 and 4 taken, row 4 becomes the
// match's seat index 2. The seed is not set here; start() adds it.
pentaro::MatchDefinition MatchSetupWindow::definition() const
{
    pentaro::MatchDefinition d;
    for (int seat = 0; seat < pentaro::maxSeats; ++seat) {
        const auto choice = SeatChoice(choices_[seat]->currentData().toInt());
        if (choice == SeatChoice::Nobody)
            continue;
        if (const auto level = levelOf(choice))
            d.seats.push_back(pentaro::SeatDefinition::computer(*level));
        else
            d.seats.push_back(
                pentaro::SeatDefinition::person(names_[seat]->text().trimmed().toStdString()));
    }
    d.sameDice = sameDice->isChecked();
    return d;
}

// An empty text means the match can start.
QString MatchSetupWindow::problem() const
{
    switch (pentaro::problemWith(definition())) {
    case pentaro::MatchProblem::None:
        return {};
    case pentaro::MatchProblem::TooFewSeats:
    case pentaro::MatchProblem::TooManySeats:
        return tr("A match is for two to six players.");
    case pentaro::MatchProblem::UnnamedPerson:
        break;
    }
    return tr("Please give every person a name.");
}

void MatchSetupWindow::start()
{
    // On a problem the window stays open with its choices, and nothing is saved or started.
    if (const QString p = problem(); !p.isEmpty()) {
        program().messageBox(p);
        return;
    }
    pentaro::MatchDefinition d = definition();
    d.seed = forms_.matchSeed();
    remember();
    hide();
    startMatch(forms_, std::move(d));
}

bool MatchSetupWindow::keyPress(QChar key)
{
    // Escape closes the window, whichever control has the keyboard.
    if (key != QChar(0x1b))
        return false;
    hide();
    return true;
}

void MatchSetupWindow::closeBox()
{
    hide();
}

void MatchSetupWindow::load()
{
    recall();
}

// A path set in the forms wins; otherwise the file goes in the user's shared configuration folder,
// which does not depend on the application's name.
QString MatchSetupWindow::settingsFile() const
{
    if (!forms_.settingsPath.isEmpty())
        return forms_.settingsPath;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("pentaro/match.ini"));
}

// Each seat as "nobody", "person" or a level's id, a person's name beside
// it; a value the window does not know leaves the seat as a new setup has it.
void MatchSetupWindow::remember() const
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("lastMatch"));
    for (int seat = 0; seat < pentaro::maxSeats; ++seat) {
        const auto choice = SeatChoice(choices_[seat]->currentData().toInt());
        const auto level = levelOf(choice);
        // The id's length is passed along with its data, so the conversion does not look for a
        // terminating null.
        const QString kind = level ? QString::fromLatin1(pentaro::levelId(*level).data(),
                                                         qsizetype(pentaro::levelId(*level).size()))
                             : choice == SeatChoice::Person ? QStringLiteral("person")
                                                            : QStringLiteral("nobody");
        settings.setValue(QStringLiteral("seat%1").arg(seat + 1), kind);
        // Names are saved for computer and empty seats too, so recall() can put them back in their
        // boxes.
        settings.setValue(QStringLiteral("name%1").arg(seat + 1), names_[seat]->text().trimmed());
    }
    settings.setValue(QStringLiteral("sameDice"), sameDice->isChecked());
}

void MatchSetupWindow::recall()
{
    const QSettings settings(settingsFile(), QSettings::IniFormat);
    for (int seat = 0; seat < pentaro::maxSeats; ++seat) {
        const QString key = QStringLiteral("lastMatch/seat%1").arg(seat + 1);
        const std::string kind = settings.value(key).toString().toStdString();
        // The starting value stands unless a branch below recognises the stored text. "nobody" is
        // accepted from the third seat on, as the first two lists have no such item.
        SeatChoice choice = firstSetup.at(std::size_t(seat));
        if (kind == "person")
            choice = SeatChoice::Person;
        else if (kind == "nobody" && seat >= pentaro::minSeats)
            choice = SeatChoice::Nobody;
        else if (const auto level = pentaro::levelOfId(kind))
            choice = choiceOf(*level);
        const int row = choices_[seat]->findData(int(choice));
        // findData() gives -1 when the list lacks the choice; row 0 is then taken rather than
        // leaving the list without a selection.
        choices_[seat]->setCurrentIndex(row >= 0 ? row : 0);
        // Cut to the 40 characters the name box allows.
        QString name =
            settings.value(QStringLiteral("lastMatch/name%1").arg(seat + 1)).toString().left(40);
        if (name.isEmpty() && choice == SeatChoice::Person)
            name = tr("Player %1").arg(seat + 1);
        // Set after the index, whose change may run seatChosen() and write a default name; the
        // stored name then replaces it.
        names_[seat]->setText(name);
        // Called directly because an unchanged index sends no signal: a first seat already on
        // Person at row 0 would otherwise miss its spoken label.
        seatChosen(seat);
    }
    sameDice->setChecked(settings.value(QStringLiteral("lastMatch/sameDice"), false).toBool());
}

} // namespace screens
