// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A match on the play screens, driven as the player drives it: the setup
// window (its seats, its refusals, Escape, the seats remembered), whose turn
// it is on every play screen, a computer's turn played out step by step on
// the same screens (a key plays the next step; with no key it plays on by
// itself; each step told on the line with its dice), whole matches to the
// game-over screen with the standings and the duel's figure, the same dice
// through the screens, and New Game leaving a match for the game of one
// exactly as it was.
#include "tests/support/desktop_language.h"
#include "tests/support/program_fixture.h"
#include "tests/support/solved_strategy.h"

#include "core/duel.h"
#include "screens/history_windows.h"
#include "screens/match_play.h"
#include "screens/match_setup.h"
#include "screens/standings_window.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <random>

using namespace pentaro::testing;
using namespace std::chrono_literals;

namespace {

// The reviews the screens ask for, kept.
class ReviewRequests final : public screens::HistoryWindows {
public:
    explicit ReviewRequests(std::vector<std::vector<pentaro::JournalEntry>>& reviews)
        : reviews_(reviews)
    {
    }
    void openStatistics() override {}
    void openReview(std::vector<pentaro::JournalEntry> game) override
    {
        reviews_.push_back(std::move(game));
    }

private:
    std::vector<std::vector<pentaro::JournalEntry>>& reviews_;
};

// A seat of the setup window as the player sets it: the list's text (its
// start), and a person's name (typed over the one offered; empty clears it).
struct SeatRow {
    QString choice;
    QString name = {};
};
using Seats = std::vector<SeatRow>;

// The faces of a whole match's rolls, drawn once from a seeded generator.
std::string manyFaces(unsigned seed, int count)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> face(1, 6);
    std::string faces;
    for (int i = 0; i < count; ++i)
        faces += char('0' + face(generator));
    return faces;
}

} // namespace

Q_DECLARE_METATYPE(Seats)

class TestMatchPlay : public QObject {
    Q_OBJECT
private slots:
    // English as the game installs it: its catalogue of plural forms.
    void initTestCase() { english_ = std::make_unique<DesktopLanguage>(QStringLiteral("en")); }
    void cleanupTestCase() { english_.reset(); }
    void init();
    void cleanup();

    void setupOffersTheSeats();
    void setupRefuses_data();
    void setupRefuses();
    void setupLeavesTheGameAlone_data();
    void setupLeavesTheGameAlone();
    void setupRemembersTheSeats();
    void setupReadsBackOnlyWhatItKnows_data();
    void setupReadsBackOnlyWhatItKnows();
    void setupStartsWhereItCannotRemember();
    void whoseTurnOnEveryScreen();
    void aKeyPlaysOneComputerStep();
    void computerStepsTellTheirDice();
    void computerPlaysWithoutInput();
    void clicksDuringAComputerTurnDoNothing();
    void aMenuOpenHoldsTheComputer();
    void eachSeatHasItsSheet();
    void wholeMatch_data();
    void wholeMatch();
    void sameDiceForIdenticalChoices_data();
    void sameDiceForIdenticalChoices();
    void newGameLeavesTheMatch();
    void gameOfOneShowsNoMatch();

private:
    screens::MatchSetupWindow& openSetup();
    void setSeats(const std::vector<SeatRow>& seats, bool sameDice = false);
    // Opens the setup (from a game's first roll of 12345, started if none
    // is), sets the seats, queues the faces the match's rolls take, Start.
    void startMatch(const Seats& seats, bool sameDice = false, const std::string& faces = {});
    // The person's turn on screen: Score Your Roll and the first empty
    // category, OK; then the scoring's pause passed with a key.
    void personScoresFirstOffered();
    // Keys until the person at the seat whose name begins the turn line
    // has the controls.
    void untilPersonsTurn(const QString& name);
    bool personsTurn(const QString& name);
    QString turnLine(tk::Form& form) const;
    const pentaro::Match& match() const { return f->forms.match->match(); }

    std::unique_ptr<DesktopLanguage> english_;
    QTemporaryDir settings;
    std::unique_ptr<ProgramFixture> f;
    std::vector<std::vector<pentaro::JournalEntry>> reviews;
};

void TestMatchPlay::init()
{
    f = std::make_unique<ProgramFixture>();
    f->forms.settingsPath = settings.filePath(QStringLiteral("match.ini"));
    f->forms.matchSeed = [] { return std::uint64_t{2026}; };
    // Steps come by keys only, unless a test says otherwise.
    f->forms.computerPace = 1h;
    f->forms.bestPlay().useStrategy(
        std::shared_ptr<const pentaro::Strategy>(&solvedStrategy(), [](const auto*) {}));
    reviews.clear();
    f->forms.useHistoryWindows(std::make_unique<ReviewRequests>(reviews));
}

void TestMatchPlay::cleanup()
{
    f.reset();
    QFile::remove(settings.filePath(QStringLiteral("match.ini")));
}

screens::MatchSetupWindow& TestMatchPlay::openSetup()
{
    if (!f->forms.firstRoll.isLoaded() || !f->firstRoll().isVisible())
        f->startGame("12345");
    ProgramFixture::chooseMenuItem(f->firstRoll(), "fl", "newMatch");
    return f->forms.matchSetup();
}

void TestMatchPlay::setSeats(const std::vector<SeatRow>& seats, bool sameDice)
{
    screens::MatchSetupWindow& setup = f->forms.matchSetup();
    for (int seat = 0; seat < pentaro::maxSeats; ++seat) {
        auto* choice = control<QComboBox>(setup, QStringLiteral("seat%1").arg(seat + 1));
        const QString wanted = std::size_t(seat) < seats.size() ? seats[std::size_t(seat)].choice
                                                                : QStringLiteral("Nobody");
        const int row = choice->findText(wanted, Qt::MatchStartsWith);
        QVERIFY2(row >= 0, qPrintable(wanted));
        choice->setCurrentIndex(row);
        auto* name = control<QLineEdit>(setup, QStringLiteral("name%1").arg(seat + 1));
        if (std::size_t(seat) < seats.size() && name->isEnabled()) {
            name->selectAll();
            QTest::keyClick(name, Qt::Key_Backspace);
            QTest::keyClicks(name, seats[std::size_t(seat)].name);
        }
    }
    auto* box = control<QCheckBox>(setup, QStringLiteral("sameDice"));
    if (box->isChecked() != sameDice)
        ProgramFixture::click(box);
}

void TestMatchPlay::startMatch(const Seats& seats, bool sameDice, const std::string& faces)
{
    STEP(openSetup());
    STEP(setSeats(seats, sameDice));
    f->random.queueFaceDigits(faces);
    STEP(f->press(f->forms.matchSetup(), "start"));
    QVERIFY(f->forms.match);
    QCOMPARE(f->active(), &f->firstRoll());
}

QString TestMatchPlay::turnLine(tk::Form& form) const
{
    QLabel* line = control<QLabel>(form, QStringLiteral("turnLine"));
    return line && line->isVisible() ? line->text() : QString();
}

bool TestMatchPlay::personsTurn(const QString& name)
{
    return f->active() == &f->firstRoll() && f->firstRoll().client()->isEnabled() &&
           turnLine(f->firstRoll()).startsWith(name + u',');
}

void TestMatchPlay::untilPersonsTurn(const QString& name)
{
    for (int key = 0; key < 400 && !personsTurn(name); ++key) {
        if (f->forms.gameOver.isLoaded() && f->gameOver().isVisible())
            return;
        QVERIFY(f->active());
        QTest::keyClick(f->active(), Qt::Key_Space);
    }
    QVERIFY2(personsTurn(name) || f->gameOver().isVisible(), qPrintable(name));
}

void TestMatchPlay::personScoresFirstOffered()
{
    STEP(f->press(f->firstRoll(), "Command3"));
    QCOMPARE(f->active(), &f->sheet());
    int open = 1;
    while (!f->scoreSheet.category(open).empty())
        ++open;
    ProgramFixture::type(f->combo(), QString::number(open));
    STEP(f->press(f->sheet(), "Command1"));
    // The scoring stays on the sheet for a step; a key goes on.
    QCOMPARE(f->active(), &f->sheet());
    QVERIFY(!f->sheet().client()->isEnabled());
    QTest::keyClick(&f->sheet(), Qt::Key_Space);
}

void TestMatchPlay::setupOffersTheSeats()
{
    screens::MatchSetupWindow& setup = openSetup();
    QCOMPARE(f->active(), &setup);
    QCOMPARE(setup.windowTitle(), QString("New Match"));
    auto* first = control<QComboBox>(setup, "seat1");
    auto* second = control<QComboBox>(setup, "seat2");
    auto* third = control<QComboBox>(setup, "seat3");
    QCOMPARE(first->currentText(), QString("A person"));
    QCOMPARE(control<QLineEdit>(setup, "name1")->text(), QString("Player 1"));
    QVERIFY(control<QLineEdit>(setup, "name1")->isEnabled());
    QCOMPARE(second->currentText(),
             QString("Computer: Casual (averages %1)")
                 .arg(std::lround(pentaro::levelAverageScore(pentaro::ComputerLevel::Casual))));
    QVERIFY(!control<QLineEdit>(setup, "name2")->isEnabled());
    QCOMPARE(third->currentText(), QString("Nobody"));
    // Every level with its measured average; the first two seats are never
    // empty.
    QStringList listed;
    for (int i = 0; i < third->count(); ++i)
        listed << third->itemText(i);
    QCOMPARE(listed,
             (QStringList{"Nobody", "A person", "Computer: Beginner (averages 179)",
                          "Computer: Casual (averages 218)", "Computer: Strong (averages 240)",
                          "Computer: Best play (averages 253)"}));
    QCOMPARE(first->count(), 5);
    QVERIFY(!control<QCheckBox>(setup, "sameDice")->isChecked());
    // The keyboard reaches every control; the seat numbers are access keys,
    // and their labels name the seats with what sits there.
    QCOMPARE(control<QLabel>(setup, "seat3Label")->buddy(), third);
    QCOMPARE(control<QLabel>(setup, "seat2Label")->accessibleName(),
             QString("Seat 2: Computer: Casual (averages 218)"));
    third->setCurrentIndex(third->findText("A person"));
    QCOMPARE(control<QLabel>(setup, "seat3Label")->accessibleName(), QString("Seat 3: A person"));
    QCOMPARE(control<QLineEdit>(setup, "name3")->text(), QString("Player 3"));
}

void TestMatchPlay::setupRefuses_data()
{
    QTest::addColumn<Seats>("seats");
    QTest::addColumn<QString>("message");

    QTest::newRow("a person without a name")
        << Seats{{"A person", ""}, {"Computer: Casual"}} << "Please give every person a name.";
    QTest::newRow("a name of spaces only")
        << Seats{{"Computer: Strong"}, {"A person", "   "}} << "Please give every person a name.";
}

void TestMatchPlay::setupRefuses()
{
    QFETCH(Seats, seats);
    QFETCH(QString, message);
    STEP(openSetup());
    const std::vector<pentaro::JournalEntry> before = f->journal.entries();
    STEP(setSeats(seats));
    STEP(f->press(f->forms.matchSetup(), "start"));
    QCOMPARE(f->boxes.last().text, message);
    // Nothing started, nothing lost: the window stays up with the seats.
    QVERIFY(!f->forms.match);
    QVERIFY(f->forms.matchSetup().isVisible());
    QCOMPARE(f->journal.entries(), before);
}

void TestMatchPlay::setupLeavesTheGameAlone_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close box") << "close box";
}

void TestMatchPlay::setupLeavesTheGameAlone()
{
    QFETCH(QString, how);
    STEP(openSetup());
    const std::vector<pentaro::JournalEntry> before = f->journal.entries();
    screens::MatchSetupWindow& setup = f->forms.matchSetup();
    if (how == "escape")
        QTest::keyClick(control<QComboBox>(setup, "seat2"), Qt::Key_Escape);
    else if (how == "cancel")
        STEP(f->press(setup, "cancel"));
    else
        setup.close();
    QVERIFY(!setup.isVisible());
    QVERIFY(!f->forms.match);
    QCOMPARE(f->active(), &f->firstRoll());
    QCOMPARE(f->journal.entries(), before);
    QCOMPARE(f->pips("dice"), QString("12345"));
}

void TestMatchPlay::setupRemembersTheSeats()
{
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Strong"}, {"A person", "Ben"}}, true));
    // The next program offers the same seats.
    f.reset();
    init();
    screens::MatchSetupWindow& setup = openSetup();
    QCOMPARE(control<QComboBox>(setup, "seat1")->currentText(), QString("A person"));
    QCOMPARE(control<QLineEdit>(setup, "name1")->text(), QString("Anna"));
    QVERIFY(control<QComboBox>(setup, "seat2")->currentText().startsWith("Computer: Strong"));
    QCOMPARE(control<QLineEdit>(setup, "name3")->text(), QString("Ben"));
    QCOMPARE(control<QComboBox>(setup, "seat4")->currentText(), QString("Nobody"));
    QVERIFY(control<QCheckBox>(setup, "sameDice")->isChecked());
}

void TestMatchPlay::setupReadsBackOnlyWhatItKnows_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("firstName");

    const QString casual = "Computer: Casual (averages 218)";
    QTest::newRow("a level no game has")
        << "seat1=wizard\nseat2=best-play"
        << QStringList{"A person", "Computer: Best play (averages 253)"} << "Player 1";
    QTest::newRow("nobody at a seat that must be taken")
        << "seat1=nobody\nseat2=nobody\nseat3=person\nname3=Ben"
        << QStringList{"A person", casual, "A person"} << "Player 1";
    QTest::newRow("a name longer than the box takes")
        << "seat1=person\nname1=" + QString(500, u'x') << QStringList{"A person", casual}
        << QString(40, u'x');
    QTest::newRow("not a settings file at all")
        << QString::fromLatin1("\x01\x02[[[=\xff") << QStringList{"A person", casual} << "Player 1";
}

void TestMatchPlay::setupReadsBackOnlyWhatItKnows()
{
    QFETCH(QString, kept);
    QFETCH(QStringList, offered);
    QFETCH(QString, firstName);
    QFile file(f->forms.settingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[lastMatch]\n" + kept.toUtf8() + "\n");
    file.close();
    screens::MatchSetupWindow& setup = openSetup();
    QStringList shown;
    for (int seat = 1; seat <= pentaro::maxSeats; ++seat) {
        const QString text =
            control<QComboBox>(setup, QStringLiteral("seat%1").arg(seat))->currentText();
        if (text != "Nobody")
            shown << text;
    }
    QCOMPARE(shown, offered);
    QCOMPARE(control<QLineEdit>(setup, "name1")->text(), firstName);
    // Whatever it read, it starts a match.
    STEP(f->press(setup, "start"));
    QVERIFY(f->forms.match);
}

void TestMatchPlay::setupStartsWhereItCannotRemember()
{
    // The settings folder is a file: nothing can be kept there.
    QFile blocker(settings.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f->forms.settingsPath = settings.filePath(QStringLiteral("blocked/match.ini"));
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Strong"}}, false, manyFaces(2, 100)));
    QCOMPARE(f->forms.match->seatName(0), QString("Anna"));
    QCOMPARE(f->boxes.count(), 0);
    // The next setup offers what a new one does.
    f.reset();
    init();
    f->forms.settingsPath = settings.filePath(QStringLiteral("blocked/match.ini"));
    screens::MatchSetupWindow& setup = openSetup();
    QCOMPARE(control<QLineEdit>(setup, "name1")->text(), QString("Player 1"));
    QFile::remove(settings.filePath(QStringLiteral("blocked")));
}

void TestMatchPlay::whoseTurnOnEveryScreen()
{
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Beginner"}, {"Computer: Best play"}}, false,
                    manyFaces(5, 400)));
    for (tk::Form* form :
         {static_cast<tk::Form*>(&f->firstRoll()), static_cast<tk::Form*>(&f->secondRoll()),
          static_cast<tk::Form*>(&f->sheet())}) {
        QCOMPARE(form->windowTitle(), QString("Anna's turn"));
    }
    QCOMPARE(turnLine(f->firstRoll()), QString("Anna, it is your turn 1 of 13."));
    QCOMPARE(control<QLabel>(f->firstRoll(), "turnLine")->accessibleName(),
             QString("Anna, it is your turn 1 of 13."));
    STEP(f->press(f->firstRoll(), "Command2"));
    QCOMPARE(turnLine(f->sheet()), QString("Anna, it is your turn 1 of 13."));
    QVERIFY(control(f->sheet(), "standingsButton")->isVisible());
    STEP(f->press(f->sheet(), "Command2"));
    STEP(personScoresFirstOffered());
    // The first computer's turn: its own caption and line, its controls grey.
    QCOMPARE(f->active(), &f->firstRoll());
    QCOMPARE(f->firstRoll().windowTitle(), QString("Beginner (the computer) plays"));
    QCOMPARE(turnLine(f->firstRoll()), QString("The computer, Beginner, plays its turn 1 of 13."));
    QVERIFY(!f->firstRoll().client()->isEnabled());
    STEP(untilPersonsTurn("Anna"));
    QCOMPARE(turnLine(f->firstRoll()), QString("Anna, it is your turn 2 of 13."));
    QCOMPARE(f->firstRoll().windowTitle(), QString("Anna's turn"));
}

void TestMatchPlay::aKeyPlaysOneComputerStep()
{
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Strong"}}, false, manyFaces(9, 400)));
    STEP(personScoresFirstOffered());
    const pentaro::GameJournal& computer = match().journal(1);
    // Each key: one step, each seen on the screens and told on the line.
    QStringList told;
    for (int key = 0; key < 40 && match().turnsPlayed(1) == 0; ++key) {
        const std::size_t before = computer.entries().size();
        const QString line = control<QLabel>(*f->active(), "turnNews")->accessibleName();
        QTest::keyClick(f->active(), Qt::Key_Space);
        QVERIFY(computer.entries().size() - before <= 1);
        const QString now = control<QLabel>(*f->active(), "turnNews")->accessibleName();
        QVERIFY2(now != line || computer.entries().size() == before, qPrintable(now));
        told << now;
    }
    QCOMPARE(match().turnsPlayed(1), 1);
    QVERIFY2(told.back().contains("It scored"), qPrintable(told.join('\n')));
    QCOMPARE(computer.entries().back().action, pentaro::PlayAction::Score);
    // Its scoring shows on its sheet until the next key.
    QCOMPARE(f->active(), &f->sheet());
    QCOMPARE(QString::fromStdString(f->scoreSheet.gt),
             QString::number(computer.entries().back().points));
    QTest::keyClick(f->active(), Qt::Key_Space);
    QVERIFY(personsTurn("Anna"));
}

void TestMatchPlay::computerStepsTellTheirDice()
{
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Best play"}}, false, manyFaces(12, 400)));
    const pentaro::GameJournal& computer = match().journal(1);
    // The dice as the player reads them on the line: faces with a space
    // between, the dice rolled again by number with a comma.
    const auto faces = [](const pentaro::Dice& dice) {
        QStringList written;
        for (const auto face : dice)
            written << QString::number(face);
        return written.join(u' ');
    };
    const auto numbers = [](const pentaro::DiceMarks& marks) {
        QStringList written;
        for (std::size_t die = 0; die < marks.size(); ++die) {
            if (marks[die])
                written << QString::number(die + 1);
        }
        return written.join(QStringLiteral(", "));
    };
    QSet<pentaro::PlayAction> told;
    for (int turn = 1; turn <= 4; ++turn) {
        STEP(personScoresFirstOffered());
        for (int key = 0; key < 40 && match().turnsPlayed(1) < turn; ++key) {
            const std::size_t before = computer.entries().size();
            QTest::keyClick(f->active(), Qt::Key_Space);
            if (computer.entries().size() == before)
                continue;
            const pentaro::JournalEntry& last = computer.entries().back();
            QString expected;
            if (last.action == pentaro::PlayAction::Reroll)
                expected = QStringLiteral("It rolled dice %1 again: %2.")
                               .arg(numbers(last.marks), faces(last.dice));
            else if (last.action == pentaro::PlayAction::Stop)
                expected = QStringLiteral("It scores its roll: %1.").arg(faces(last.dice));
            else
                continue;
            auto* news = control<QLabel>(*f->active(), "turnNews");
            QCOMPARE(news->text(), expected);
            QCOMPARE(news->accessibleName(), expected);
            told << last.action;
        }
        QCOMPARE(match().turnsPlayed(1), turn);
        QTest::keyClick(f->active(), Qt::Key_Space); // the scoring's hold
        QVERIFY(personsTurn("Anna"));
    }
    QVERIFY(told.contains(pentaro::PlayAction::Reroll));
    QVERIFY(told.contains(pentaro::PlayAction::Stop));
}

void TestMatchPlay::computerPlaysWithoutInput()
{
    f->forms.computerPace = 0ms;
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Casual"}, {"Computer: Beginner"}}, false,
                    manyFaces(3, 400)));
    STEP(personScoresFirstOffered());
    QTRY_VERIFY(personsTurn("Anna"));
    QCOMPARE(match().turnsPlayed(1), 1);
    QCOMPARE(match().turnsPlayed(2), 1);
}

void TestMatchPlay::clicksDuringAComputerTurnDoNothing()
{
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Casual"}}, false, manyFaces(4, 400)));
    STEP(personScoresFirstOffered());
    const std::vector<pentaro::JournalEntry> before = match().journal(1).entries();
    ProgramFixture::click(control(f->firstRoll(), "Check5"));
    ProgramFixture::click(control(f->firstRoll(), "Command3"));
    ProgramFixture::click(control(f->firstRoll(), "Command1"));
    QCOMPARE(match().journal(1).entries(), before);
    QCOMPARE(f->active(), &f->firstRoll());
    QVERIFY(f->ticked("dice").isEmpty());
}

void TestMatchPlay::aMenuOpenHoldsTheComputer()
{
    // The player opens File during a computer's turn (to leave, say): the
    // computer waits, so that the menu is not closed under the player's
    // hand by the next step's screen, and plays on once it is closed.
    f->forms.computerPace = 20ms;
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Casual"}}, false, manyFaces(5, 400)));
    STEP(personScoresFirstOffered());
    QCoreApplication::processEvents(); // the computer's turn on screen
    const std::vector<pentaro::JournalEntry> before = match().journal(1).entries();
    QMenu* file = f->active()->menuBar()->actions().front()->menu();
    QVERIFY(file);
    file->popup(f->active()->mapToGlobal(QPoint(0, 0)));
    QTest::qWait(200); // ten steps' time
    QCOMPARE(QApplication::activePopupWidget(), file);
    QCOMPARE(match().journal(1).entries(), before);
    file->close();
    QTRY_VERIFY(personsTurn("Anna"));
    QCOMPARE(match().turnsPlayed(1), 1);
}

void TestMatchPlay::eachSeatHasItsSheet()
{
    STEP(startMatch({{"A person", "Anna"}, {"A person", "Ben"}}, false, "66666"));
    STEP(f->press(f->firstRoll(), "Command2"));
    const QStringList emptySheet = f->shownCells();
    STEP(f->press(f->sheet(), "Command2"));
    STEP(f->press(f->firstRoll(), "Command3"));
    ProgramFixture::type(f->combo(), "12");
    STEP(f->press(f->sheet(), "Command1"));
    f->random.queueFaceDigits("12345");
    QTest::keyClick(&f->sheet(), Qt::Key_Space);
    QVERIFY(personsTurn("Ben"));
    QCOMPARE(f->pips("dice"), QString("12345"));
    // Ben's sheet is empty; Anna's PENTARO is hers.
    STEP(f->press(f->firstRoll(), "Command2"));
    QCOMPARE(f->shownCells(), emptySheet);
    // The standings show both, Anna first.
    STEP(f->press(f->sheet(), "standingsButton"));
    screens::StandingsWindow& standings = f->forms.standings();
    QVERIFY(standings.isVisible());
    QCOMPARE((QStringList{control<QLabel>(standings, "row1")->text(),
                          control<QLabel>(standings, "row2")->text()}),
             (QStringList{"1. Anna: 50 points after 1 turn", "2. Ben: 0 points after 0 turns"}));
    QVERIFY(!control(standings, "row3")->isVisible());
    QVERIFY(!control(standings, "review1")->isEnabled());
    QTest::keyClick(&standings, Qt::Key_Escape);
    QVERIFY(!standings.isVisible());
}

void TestMatchPlay::wholeMatch_data()
{
    QTest::addColumn<Seats>("seats");
    QTest::addColumn<bool>("sameDice");

    QTest::newRow("a person against two levels")
        << Seats{{"A person", "Anna"}, {"Computer: Beginner"}, {"Computer: Strong"}} << false;
    QTest::newRow("a duel against best play on the same dice")
        << Seats{{"A person", "Anna"}, {"Computer: Best play"}} << true;
}

void TestMatchPlay::wholeMatch()
{
    QFETCH(Seats, seats);
    QFETCH(bool, sameDice);
    STEP(startMatch(seats, sameDice, manyFaces(11, 3000)));
    for (int turn = 0; turn < pentaro::categoryCount; ++turn) {
        STEP(personScoresFirstOffered());
        STEP(untilPersonsTurn("Anna"));
    }
    QVERIFY(match().isOver());
    QCOMPARE(f->active(), &f->gameOver());
    // The player's own final score, then the winner and every seat.
    const pentaro::Standings standings = match().standings();
    QCOMPARE(control<QLabel>(f->gameOver(), "gt")->text(),
             QString::number(standings.bySeat[0].total));
    const QString end = control<QLabel>(f->gameOver(), "matchEnd")->text();
    const QStringList lines = end.split('\n');
    // The winner, then every seat best first.
    const pentaro::Standing winner = standings.ranked().front();
    QStringList expected{QString("%1 wins the match with %2 points.")
                             .arg(f->forms.match->seatName(winner.seat))
                             .arg(winner.total)};
    for (const pentaro::Standing& s : standings.ranked())
        expected << QString("%1. %2: %3 points after 13 turns")
                        .arg(s.rank)
                        .arg(f->forms.match->seatName(s.seat))
                        .arg(s.total);
    QVERIFY(standings.leaders.size() == 1);
    QCOMPARE(lines.mid(0, expected.size()), expected);
    if (sameDice) {
        const auto duel = pentaro::duelFigure(match(), 0, solvedStrategy());
        QVERIFY(duel);
        // Best play's seat played the very game best play plays on these dice.
        QCOMPARE(duel->bestPlayScore, standings.bySeat[1].total);
        QVERIFY2(lines.back().startsWith(
                     QString("On the same dice, best play scored %1: ").arg(duel->bestPlayScore)),
                 qPrintable(end));
    } else {
        QVERIFY(!end.contains("best play scored"));
    }
    // Review: every seat's game.
    STEP(f->press(f->gameOver(), "review"));
    screens::StandingsWindow& window = f->forms.standings();
    QVERIFY(window.isVisible());
    STEP(f->press(window, "review2"));
    QCOMPARE(reviews.size(), std::size_t(1));
    const int second = standings.ranked().at(1).seat;
    QCOMPARE(reviews.front(), match().journal(second).currentGame());
}

void TestMatchPlay::sameDiceForIdenticalChoices_data()
{
    QTest::addColumn<std::uint64_t>("seed");
    QTest::newRow("seed 1") << std::uint64_t{1};
    QTest::newRow("seed 42") << std::uint64_t{42};
    QTest::newRow("seed 2026") << std::uint64_t{2026};
}

void TestMatchPlay::sameDiceForIdenticalChoices()
{
    QFETCH(std::uint64_t, seed);
    f->forms.matchSeed = [seed] { return seed; };
    STEP(startMatch({{"A person", "Anna"}, {"A person", "Ben"}}, true));
    const int drawsBefore = f->random.draws;
    // Both tick die 1 and die 3 and roll them again, twice, then score the
    // first empty category: alike choices, alike dice, seen alike.
    QStringList seen[2];
    for (int turn = 0; turn < pentaro::categoryCount; ++turn) {
        for (int seat = 0; seat < 2; ++seat) {
            QVERIFY(personsTurn(seat == 0 ? "Anna" : "Ben"));
            seen[seat] << f->pips("dice");
            ProgramFixture::tick(f->firstRoll(), {1, 3});
            STEP(f->press(f->firstRoll(), "Command1"));
            seen[seat] << f->pips("dice1");
            ProgramFixture::tick(f->secondRoll(), {1, 3});
            STEP(f->press(f->secondRoll(), "Command1"));
            seen[seat] << f->pips("dice2");
            int open = 1;
            while (!f->scoreSheet.category(open).empty())
                ++open;
            ProgramFixture::type(f->combo(), QString::number(open));
            STEP(f->press(f->sheet(), "Command1"));
            if (!match().isOver())
                QTest::keyClick(&f->sheet(), Qt::Key_Space);
        }
    }
    QCOMPARE(seen[1], seen[0]);
    QCOMPARE(match().standings().bySeat[0].total, match().standings().bySeat[1].total);
    // No face of the match came from the generator.
    QCOMPARE(f->random.draws, drawsBefore);
}

void TestMatchPlay::newGameLeavesTheMatch()
{
    STEP(f->startGame("12345"));
    const std::vector<pentaro::JournalEntry> beforeMatch = f->journal.entries();
    STEP(startMatch({{"A person", "Anna"}, {"Computer: Casual"}}, false, manyFaces(8, 400)));
    STEP(personScoresFirstOffered());
    QTest::keyClick(f->active(), Qt::Key_Space);
    // Mid-way through the computer's turn.
    STEP(ProgramFixture::chooseMenuItem(*f->active(), "fl", "ng"));
    QVERIFY(!f->forms.match);
    QCOMPARE(f->visibleForms(), QStringList{"Form1"});
    // The game of one left for the match is there as it was left, abandoned.
    std::vector<pentaro::JournalEntry> expected = beforeMatch;
    QCOMPARE(f->journal.entries().size(), expected.size() + 1);
    QCOMPARE(f->journal.entries().back().action, pentaro::PlayAction::Abandon);
    STEP(f->press(f->forms.title(), "Command1"));
    // A fresh game of one, after the one left: nothing of the match in it.
    const std::vector<pentaro::JournalEntry>& now = f->journal.entries();
    QCOMPARE(now.size(), expected.size() + 3);
    QCOMPARE(now[expected.size() + 1].action, pentaro::PlayAction::NewGame);
    QCOMPARE(now.back().action, pentaro::PlayAction::Roll);
    QCOMPARE(f->pips("dice"), diceDigits(f->state));
    QVERIFY(f->firstRoll().client()->isEnabled());
    QCOMPARE(turnLine(f->firstRoll()), QString());
    QCOMPARE(f->firstRoll().windowTitle(), QString(" "));
    QCOMPARE(f->sheet().windowTitle(), QString("Score Sheet"));
    QCOMPARE(f->state.dealer(), nullptr);
    QCOMPARE(f->scoreSheet.gt, std::string(""));
}

void TestMatchPlay::gameOfOneShowsNoMatch()
{
    STEP(f->startGame("12345"));
    STEP(f->press(f->firstRoll(), "Command2"));
    for (tk::Form* form :
         {static_cast<tk::Form*>(&f->firstRoll()), static_cast<tk::Form*>(&f->sheet())})
        QVERIFY(control(*form, "turnLine")->isHidden());
    QVERIFY(control(f->sheet(), "standingsButton")->isHidden());
    QCOMPARE(f->firstRoll().windowTitle(), QString(" "));
    QCOMPARE(f->sheet().windowTitle(), QString("Score Sheet"));
}

QTEST_MAIN(TestMatchPlay)
#include "tst_match_play.moc"
