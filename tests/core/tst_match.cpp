// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A match's rules: which definitions make a match, seats playing in order
// one whole turn each with a full sheet passing, the standings with ranks
// and ties, a computer's turn as the steps a watcher sees, and a match read
// back from its seats' journals standing exactly where it was left and
// playing on to the very same end.
#include "core/match.h"
#include "core/strategy.h"
#include "tests/support/match_play.h"
#include "tests/support/scripted_game.h"
#include "tests/support/scripted_sources.h"
#include "tests/support/solved_strategy.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(pentaro::MatchProblem)
Q_DECLARE_METATYPE(pentaro::ComputerLevel)

using namespace pentaro;
using pentaro::testing::MatchTable;
using pentaro::testing::playMatch;
using pentaro::testing::playsLike;
using pentaro::testing::ScriptedGame;
using pentaro::testing::ScriptedWallClock;
using pentaro::testing::solvedStrategy;

namespace {

// Seats written as "Ann" for a person, "@strong" for the computer at a level.
std::vector<SeatDefinition> seatsOf(const QStringList& names)
{
    std::vector<SeatDefinition> seats;
    for (const QString& name : names) {
        if (name.startsWith(u'@'))
            seats.push_back(SeatDefinition::computer(*levelOfId(name.mid(1).toStdString())));
        else
            seats.push_back(SeatDefinition::person(name.toStdString()));
    }
    return seats;
}

// The journal of the first `turns` turns of a scripted game.
std::vector<JournalEntry> scriptedJournal(const QStringList& game, int turns)
{
    ScriptedGame played;
    played.playGame(game.mid(0, turns));
    return played.journal.entries();
}

// Each step's letter: R roll, T tick, A roll again, Y score your roll, S score.
QChar letterOf(const ComputerStep& step)
{
    switch (step.kind) {
    case StepKind::Roll:
        return u'R';
    case StepKind::Tick:
        return u'T';
    case StepKind::RollAgain:
        return u'A';
    case StepKind::ScoreYourRoll:
        return u'Y';
    case StepKind::Score:
        break;
    }
    return u'S';
}

} // namespace

class TestMatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { solvedStrategy(); }

    void definitionsChecked_data();
    void definitionsChecked();
    void seatsPlayInTurn();
    void fullSheetPasses_data();
    void fullSheetPasses();
    void standingsRankTheTotals_data();
    void standingsRankTheTotals();
    void computerTurnIsVisibleSteps_data();
    void computerTurnIsVisibleSteps();
    void readBackPlaysOnExactly_data();
    void readBackPlaysOnExactly();
};

void TestMatch::definitionsChecked_data()
{
    QTest::addColumn<QStringList>("seats");
    QTest::addColumn<pentaro::MatchProblem>("problem");

    QTest::newRow("no seats") << QStringList{} << MatchProblem::TooFewSeats;
    QTest::newRow("one person alone") << QStringList{"Ann"} << MatchProblem::TooFewSeats;
    QTest::newRow("two people") << QStringList{"Ann", "Bo"} << MatchProblem::None;
    QTest::newRow("a person and the computer")
        << QStringList{"Ann", "@best-play"} << MatchProblem::None;
    QTest::newRow("two computers") << QStringList{"@beginner", "@casual"} << MatchProblem::None;
    QTest::newRow("six seats") << QStringList{"Ann",       "Bo",      "Cy",
                                              "@beginner", "@strong", "@best-play"}
                               << MatchProblem::None;
    QTest::newRow("seven seats") << QStringList{"A", "B", "C", "D", "E", "F", "G"}
                                 << MatchProblem::TooManySeats;
    QTest::newRow("an empty name") << QStringList{"Ann", ""} << MatchProblem::UnnamedPerson;
    QTest::newRow("a name of spaces")
        << QStringList{" \t ", "@casual"} << MatchProblem::UnnamedPerson;
    QTest::newRow("spaces inside a name")
        << QStringList{"Ann Marie", "@casual"} << MatchProblem::None;
}

void TestMatch::definitionsChecked()
{
    QFETCH(QStringList, seats);
    QFETCH(pentaro::MatchProblem, problem);
    const MatchDefinition definition{.seats = seatsOf(seats), .sameDice = true, .seed = 1};
    QCOMPARE(problemWith(definition), problem);
    ScriptedWallClock clock;
    const std::unique_ptr<Match> match = Match::create(definition, clock);
    QCOMPARE(match != nullptr, problem == MatchProblem::None);
    if (match) {
        QCOMPARE(match->definition(), definition);
        QCOMPARE(match->seatCount(), seats.size());
        QCOMPARE(match->currentSeat(), std::optional<int>(0));
    }
}

// A whole match of a person and two computers on dice of its own: seats
// take whole turns in seat order, a computer is never asked a person's step,
// and the match ends with every sheet full.
void TestMatch::seatsPlayInTurn()
{
    ScriptedWallClock clock;
    const std::unique_ptr<Match> match = Match::create(
        {.seats = seatsOf({"Ann", "@casual", "@strong"}), .sameDice = false, .seed = 9}, clock);
    match->begin();
    QCOMPARE(match->dealer(0), nullptr);
    MatchTable table(2024);
    std::vector<int> turnsBy; // the seat of each turn, in order
    while (const std::optional<int> seat = match->currentSeat()) {
        const int before = match->turnsPlayed(*seat);
        QCOMPARE(match->computerStep(solvedStrategy()).has_value(),
                 match->seat(*seat).isComputer());
        QCOMPARE(playMatch(*match, solvedStrategy(),
                           playsLike(solvedStrategy(), ComputerLevel::Casual, 1), table, 1),
                 1);
        // One seat plays on until its turn is scored.
        if (match->turnsPlayed(*seat) > before)
            turnsBy.push_back(*seat);
        else
            QCOMPARE(match->currentSeat(), seat);
    }
    QVERIFY(match->isOver());
    QCOMPARE(match->computerStep(solvedStrategy()), std::nullopt);
    for (std::size_t i = 0; i < turnsBy.size(); ++i) {
        // Seats in order while all play; a seat that plays on alone has
        // five of a kind scored on top of 50 behind it.
        if (i < 3 * 13)
            QCOMPARE(turnsBy[i], static_cast<int>(i % 3));
    }
    for (int seat = 0; seat < 3; ++seat) {
        QVERIFY(match->game(seat).finished);
        QVERIFY(match->turnsPlayed(seat) >= 13);
    }
}

void TestMatch::fullSheetPasses_data()
{
    using testing::bonusGame;  // fourteen turns: a five of a kind on top of 50
    using testing::closedGame; // thirteen
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("firstTurns");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<int>("secondTurns");
    QTest::addColumn<int>("current"); // -1: the match is over

    QTest::newRow("not begun") << bonusGame << 0 << closedGame << 0 << 0;
    QTest::newRow("equal turns: the first seat") << bonusGame << 5 << closedGame << 5 << 0;
    QTest::newRow("the second seat a turn behind") << bonusGame << 6 << closedGame << 5 << 1;
    QTest::newRow("the second seat full: the first plays its fourteenth turn")
        << bonusGame << 13 << closedGame << 13 << 0;
    QTest::newRow("the first seat full at fourteen turns")
        << bonusGame << 14 << closedGame << 12 << 1;
    QTest::newRow("every sheet full") << bonusGame << 14 << closedGame << 13 << -1;
}

void TestMatch::fullSheetPasses()
{
    QFETCH(QStringList, first);
    QFETCH(int, firstTurns);
    QFETCH(QStringList, second);
    QFETCH(int, secondTurns);
    QFETCH(int, current);
    ScriptedWallClock clock;
    const std::unique_ptr<Match> match =
        Match::create({.seats = seatsOf({"Ann", "Bo"}), .sameDice = true, .seed = 5}, clock);
    const std::vector<std::vector<JournalEntry>> journals = {scriptedJournal(first, firstTurns),
                                                             scriptedJournal(second, secondTurns)};
    match->restore(journals);
    QCOMPARE(match->turnsPlayed(0), firstTurns);
    QCOMPARE(match->turnsPlayed(1), secondTurns);
    QCOMPARE(match->currentSeat(), current < 0 ? std::nullopt : std::optional<int>(current));
    QCOMPARE(match->isOver(), current < 0);
    QCOMPARE(match->standings().over, current < 0);
    // The journals alone, as a store reads them back, say the same.
    QCOMPARE(everySeatFinished(journals), current < 0);
}

void TestMatch::standingsRankTheTotals_data()
{
    QTest::addColumn<QList<QStringList>>("games"); // one scripted game per seat
    QTest::addColumn<QList<int>>("totals");        // -1: as the sheet shows
    QTest::addColumn<QList<int>>("ranks");
    QTest::addColumn<QList<int>>("leaders");
    QTest::addColumn<QList<int>>("ranked"); // seats, best first

    const QStringList fifty{"66666 #12"};                 // 50
    const QStringList thirty{"12344 #10"};                // 30
    const QStringList ten{"22222 #2", "11111 #1"};        // 10 + 5 = 15, two turns
    const QStringList fiftyFive{"66666 #12", "11112 #1"}; // 54
    QTest::newRow("before the first turn")
        << QList<QStringList>{{}, {}, {}} << QList<int>{0, 0, 0} << QList<int>{1, 1, 1}
        << QList<int>{0, 1, 2} << QList<int>{0, 1, 2};
    QTest::newRow("a clear order")
        << QList<QStringList>{thirty, fifty, ten} << QList<int>{30, 50, 15} << QList<int>{2, 1, 3}
        << QList<int>{1} << QList<int>{1, 0, 2};
    QTest::newRow("a tie for first")
        << QList<QStringList>{fifty, thirty, fifty} << QList<int>{50, 30, 50} << QList<int>{1, 3, 1}
        << QList<int>{0, 2} << QList<int>{0, 2, 1};
    QTest::newRow("a tie below the leader")
        << QList<QStringList>{thirty, fiftyFive, thirty, ten} << QList<int>{30, 54, 30, 15}
        << QList<int>{2, 1, 2, 4} << QList<int>{1} << QList<int>{1, 0, 2, 3};
    QTest::newRow("whole games: five of a kind twice against a closed 12")
        << QList<QStringList>{testing::closedGame, testing::bonusGame} << QList<int>{-1, -1}
        << QList<int>{2, 1} << QList<int>{1} << QList<int>{1, 0};
}

void TestMatch::standingsRankTheTotals()
{
    QFETCH(QList<QStringList>, games);
    QFETCH(QList<int>, totals);
    QFETCH(QList<int>, ranks);
    QFETCH(QList<int>, leaders);
    QFETCH(QList<int>, ranked);
    ScriptedWallClock clock;
    QStringList names;
    for (qsizetype s = 0; s < games.size(); ++s)
        names.push_back(QString("Player %1").arg(s + 1));
    const std::unique_ptr<Match> match =
        Match::create({.seats = seatsOf(names), .sameDice = false, .seed = 5}, clock);
    std::vector<std::vector<JournalEntry>> journals;
    for (const QStringList& game : games)
        journals.push_back(scriptedJournal(game, static_cast<int>(game.size())));
    match->restore(std::move(journals));

    const Standings standings = match->standings();
    QCOMPARE(standings.bySeat.size(), static_cast<std::size_t>(games.size()));
    for (int s = 0; s < match->seatCount(); ++s) {
        const Standing& row = standings.bySeat[static_cast<std::size_t>(s)];
        QCOMPARE(row.seat, s);
        // The total is what the seat's own sheet shows.
        QCOMPARE(row.total, cellValue(match->game(s).sheet.gt));
        if (totals[s] >= 0)
            QCOMPARE(row.total, std::int64_t{totals[s]});
        QCOMPARE(row.rank, ranks[s]);
        QCOMPARE(row.turnsPlayed, static_cast<int>(games[s].size()));
        QCOMPARE(row.finished, games[s].size() >= 13);
    }
    QCOMPARE(QList<int>(standings.leaders.begin(), standings.leaders.end()), leaders);
    QList<int> order;
    for (const Standing& row : standings.ranked())
        order.push_back(row.seat);
    QCOMPARE(order, ranked);
    QCOMPARE(standings.over, match->isOver());
}

void TestMatch::computerTurnIsVisibleSteps_data()
{
    QTest::addColumn<ComputerLevel>("level");
    QTest::addColumn<bool>("sameDice");
    for (const ComputerLevel level : computerLevels) {
        QTest::addRow("%s, same dice", levelId(level).data()) << level << true;
        QTest::addRow("%s, dice of its own", levelId(level).data()) << level << false;
    }
}

// Every computer turn is the first roll, then for each roll again the dice
// ticked one by one in die order and Roll Again, or Score Your Roll, and
// last the category: the steps a person watching sees, each asked for once
// the one before is played, and worked out from the ticks the screen shows.
void TestMatch::computerTurnIsVisibleSteps()
{
    QFETCH(ComputerLevel, level);
    QFETCH(bool, sameDice);
    ScriptedWallClock clock;
    const std::unique_ptr<Match> match =
        Match::create({.seats = {SeatDefinition::person("Ann"), SeatDefinition::computer(level)},
                       .sameDice = sameDice,
                       .seed = 314},
                      clock);
    match->begin();
    MatchTable table(271);
    const testing::PersonPlay ann = playsLike(solvedStrategy(), ComputerLevel::BestPlay, 3);
    const QRegularExpression turnShape("^R(Y|(T+)A(Y|(T+)A))S$");
    int computerTurns = 0;
    while (match->currentSeat()) {
        playMatch(*match, solvedStrategy(), ann, table, 1);
        if (match->currentSeat() != 1)
            continue;
        QString letters;
        int lastTicked = 0;
        std::optional<ComputerStep> firstTick;
        while (match->currentSeat() == 1) {
            const ComputerStep step = *match->computerStep(solvedStrategy());
            // The same position asks the same step again.
            QCOMPARE(*match->computerStep(solvedStrategy()), step);
            letters += letterOf(step);
            if (step.kind == StepKind::Tick) {
                QVERIFY(step.ticked);
                QVERIFY2(step.die > lastTicked, qPrintable(letters));
                lastTicked = step.die;
                firstTick = firstTick ? firstTick : step;
            } else {
                lastTicked = 0;
            }
            // A roll screen that has lost its ticks (its activation clears
            // them) has them set again from the first, never rolls none.
            if (firstTick && step.kind != StepKind::Score)
                QCOMPARE(*match->computerStep(solvedStrategy(), DiceMarks{}), *firstTick);
            if (step.kind == StepKind::RollAgain)
                firstTick.reset();
            table.state.setDealer(match->dealer(1));
            QVERIFY(playStep(match->journal(1), table.state, step));
        }
        QVERIFY2(turnShape.match(letters).hasMatch(), qPrintable(letters));
        ++computerTurns;
    }
    QVERIFY(computerTurns >= 13);
}

void TestMatch::readBackPlaysOnExactly_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("steps"); // played before the match is read back
    QTest::addColumn<bool>("sameDice");

    QTest::newRow("just begun") << quint64{11} << 0 << true;
    QTest::newRow("after the first roll") << quint64{11} << 1 << true;
    QTest::newRow("within the first round") << quint64{12} << 9 << true;
    QTest::newRow("mid-match") << quint64{13} << 120 << true;
    QTest::newRow("late in the match") << quint64{14} << 260 << true;
    QTest::newRow("mid-match, dice of its own") << quint64{15} << 120 << false;
    QTest::newRow("within a turn, dice of its own") << quint64{16} << 41 << false;
}

// A match of a person and two computers, read back from its seats' journals
// at some step (the store keeps every entry as it is recorded): whose turn
// it is, every seat's game and the standings are as they were; on the same
// dice, playing on gives the very match played without the break.
void TestMatch::readBackPlaysOnExactly()
{
    QFETCH(quint64, seed);
    QFETCH(int, steps);
    QFETCH(bool, sameDice);
    const MatchDefinition definition{
        .seats = seatsOf({"Ann", "@beginner", "@strong"}), .sameDice = sameDice, .seed = seed};
    const testing::PersonPlay ann = playsLike(solvedStrategy(), ComputerLevel::Casual, seed);
    ScriptedWallClock clock;

    const std::unique_ptr<Match> whole = Match::create(definition, clock);
    whole->begin();
    MatchTable wholeTable(seed);
    QCOMPARE(playMatch(*whole, solvedStrategy(), ann, wholeTable, steps), steps);

    const std::unique_ptr<Match> readBack = Match::create(definition, clock);
    std::vector<std::vector<JournalEntry>> journals;
    for (int s = 0; s < whole->seatCount(); ++s)
        journals.push_back(whole->journal(s).entries());
    readBack->restore(std::move(journals));
    QCOMPARE(readBack->currentSeat(), whole->currentSeat());
    QCOMPARE(readBack->standings().bySeat, whole->standings().bySeat);
    for (int s = 0; s < whole->seatCount(); ++s) {
        const ReplayedGame a = whole->game(s);
        const ReplayedGame b = readBack->game(s);
        QCOMPARE(b.stage, a.stage);
        QCOMPARE(b.dice, a.dice);
        QCOMPARE(b.marks, a.marks);
        QCOMPARE(b.sheet.gt, a.sheet.gt);
    }
    QCOMPARE(readBack->computerStep(solvedStrategy()), whole->computerStep(solvedStrategy()));
    if (!sameDice)
        return;

    playMatch(*whole, solvedStrategy(), ann, wholeTable);
    MatchTable readBackTable(seed + 1); // a generator elsewhere: the same dice never draw it
    playMatch(*readBack, solvedStrategy(), ann, readBackTable);
    QVERIFY(readBack->isOver());
    for (int s = 0; s < whole->seatCount(); ++s)
        QVERIFY2(readBack->journal(s).entries() == whole->journal(s).entries(),
                 qPrintable(QString("seat %1").arg(s + 1)));
}

QTEST_GUILESS_MAIN(TestMatch)
#include "tst_match.moc"
