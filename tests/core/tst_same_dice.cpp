// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The same dice for everyone: the state asking a dealer for each die it
// rolls (and its generator left alone), the sequences' faces as fair dice,
// a seat's place in them read from its journal, and whole matches where
// seats that choose alike see alike and seats that choose differently see
// different faces only on the dice they rolled differently.
#include "core/computer_player.h"
#include "core/game_journal.h"
#include "core/match.h"
#include "core/same_dice.h"
#include "core/strategy.h"
#include "tests/support/match_play.h"
#include "tests/support/scripted_sources.h"
#include "tests/support/solved_strategy.h"

#include <QTest>

#include <array>
#include <map>
#include <vector>

Q_DECLARE_METATYPE(pentaro::ComputerLevel)

using namespace pentaro;
using pentaro::testing::MatchTable;
using pentaro::testing::playMatch;
using pentaro::testing::playsLike;
using pentaro::testing::ScriptedClock;
using pentaro::testing::ScriptedRandom;
using pentaro::testing::ScriptedWallClock;
using pentaro::testing::solvedStrategy;

namespace {

// Deals the faces queued, and notes which die each was for.
class ScriptedDealer final : public DiceDealer {
public:
    std::int16_t dealDie(int die) override
    {
        asked.push_back(die);
        const std::int16_t face = faces.empty() ? 1 : faces.front();
        if (!faces.empty())
            faces.erase(faces.begin());
        return face;
    }
    std::vector<std::int16_t> faces;
    std::vector<int> asked;
};

// The faces each die showed in each turn of a seat's game, roll by roll:
// faces[turn - 1][die - 1] lists them in the order rolled.
using DieFaces = std::vector<std::array<std::vector<int>, 5>>;

DieFaces facesRolled(const std::vector<JournalEntry>& game)
{
    DieFaces turns(1);
    for (const JournalEntry& e : game) {
        for (std::size_t k = 0; k < 5; ++k) {
            if (e.action == PlayAction::Roll || (e.action == PlayAction::Reroll && e.marks[k]))
                turns.back()[k].push_back(e.dice[k]);
        }
        if (e.action == PlayAction::Score)
            turns.emplace_back();
    }
    return turns;
}

// A short journal script: "R" a roll, "r10100" a roll again of those dice,
// "S" a turn scored, "N" a new game, "M" changed ticks, "C" the coach asked.
std::vector<JournalEntry> journalOf(const QStringList& script)
{
    std::vector<JournalEntry> entries;
    for (const QString& item : script) {
        JournalEntry e;
        switch (item.at(0).toLatin1()) {
        case 'N':
            e.action = PlayAction::NewGame;
            break;
        case 'R':
            e.action = PlayAction::Roll;
            break;
        case 'r':
            e.action = PlayAction::Reroll;
            for (std::size_t k = 0; k < 5; ++k)
                e.marks[k] = item.at(static_cast<qsizetype>(k) + 1) == u'1';
            break;
        case 'S':
            e.action = PlayAction::Score;
            break;
        case 'M':
            e.action = PlayAction::Marks;
            e.marks = {true, true, true, true, true};
            break;
        default:
            e.action = PlayAction::CoachHint;
            break;
        }
        entries.push_back(e);
    }
    return entries;
}

std::unique_ptr<Match> sameDiceMatch(std::uint64_t seed, std::vector<SeatDefinition> seats,
                                     const WallClock& clock)
{
    return Match::create({.seats = std::move(seats), .sameDice = true, .seed = seed}, clock);
}

} // namespace

class TestSameDice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { solvedStrategy(); }

    void stateAsksTheDealerForEachDie();
    void facesAreFairDice();
    void turnDrawsFromTheJournal_data();
    void turnDrawsFromTheJournal();
    void dealerDealsTheSeatsSequences();
    void identicalChoicesSeeIdenticalDice_data();
    void identicalChoicesSeeIdenticalDice();
    void differentChoicesDivergeOnlyOnDiceRolledDifferently_data();
    void differentChoicesDivergeOnlyOnDiceRolledDifferently();
};

// With a dealer set, every die rolled is asked of it, in die order, and the
// generator is never drawn; reseeding still reaches the generator, and
// without the dealer the generator rolls again.
void TestSameDice::stateAsksTheDealerForEachDie()
{
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state(random, clock);
    ScriptedDealer dealer;
    state.setDealer(&dealer);
    dealer.faces = {6, 5, 4, 3, 2, 0, 9};
    state.rollAllDice();
    QCOMPARE(state.dice(), (Dice{6, 5, 4, 3, 2}));
    state.reseedFromClock();
    state.rerollMarked({false, true, false, true, false});
    // A dealer's face outside 1..6 is still a face.
    QCOMPARE(state.dice(), (Dice{6, 1, 4, 6, 2}));
    QCOMPARE(dealer.asked, (std::vector<int>{1, 2, 3, 4, 5, 2, 4}));
    QCOMPARE(random.draws, 0);
    QCOMPARE(random.seeds, std::vector<double>{clock.now});

    state.setDealer(nullptr);
    random.queueFaceDigits("3");
    state.rerollMarked({true, false, false, false, false});
    QCOMPARE(state.die1, std::int16_t{3});
    QCOMPARE(random.draws, 1);
    QCOMPARE(dealer.asked.size(), std::size_t{7});
}

// Every face 1..6 about equally often, and the dice of one roll independent
// of each other: chi-square below its 0.1 % point.
void TestSameDice::facesAreFairDice()
{
    std::array<int, 6> counts{};
    std::array<int, 36> pairs{};
    int rolls = 0;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const SameDice dice(seed);
        for (int turn = 1; turn <= 20; ++turn) {
            for (int draw = 0; draw < 3; ++draw) {
                std::array<int, 5> faces{};
                for (int die = 1; die <= 5; ++die) {
                    const int face = dice.face(turn, die, draw);
                    QVERIFY(face >= 1 && face <= 6);
                    faces[static_cast<std::size_t>(die - 1)] = face;
                    ++counts[static_cast<std::size_t>(face - 1)];
                }
                ++pairs[static_cast<std::size_t>((faces[0] - 1) * 6 + faces[1] - 1)];
                ++rolls;
            }
        }
    }
    const auto chiSquare = [](const auto& observed, double expected) {
        double sum = 0.0;
        for (const int o : observed)
            sum += (o - expected) * (o - expected) / expected;
        return sum;
    };
    const double faces = chiSquare(counts, rolls * 5 / 6.0);
    const double firstTwo = chiSquare(pairs, rolls / 36.0);
    qInfo("chi-square of the faces %.2f (5 degrees), of dice 1 and 2 together %.2f (35)", faces,
          firstTwo);
    QVERIFY(faces < 20.52);
    QVERIFY(firstTwo < 66.62);
}

void TestSameDice::turnDrawsFromTheJournal_data()
{
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<int>("turn");
    QTest::addColumn<QList<int>>("draws");

    QTest::newRow("nothing yet") << QStringList{} << 1 << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("a new game") << QStringList{"N"} << 1 << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("the first roll") << QStringList{"N", "R"} << 1 << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("two rolls again")
        << QStringList{"N", "R", "r10100", "r10001"} << 1 << QList<int>{3, 1, 2, 1, 2};
    QTest::newRow("ticks and the coach roll nothing")
        << QStringList{"N", "R", "M", "C", "M"} << 1 << QList<int>{1, 1, 1, 1, 1};
    QTest::newRow("a turn scored")
        << QStringList{"N", "R", "r11111", "S"} << 2 << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("into the third turn")
        << QStringList{"N", "R", "S", "R", "r01000", "S", "R", "r00010"} << 3
        << QList<int>{1, 1, 1, 2, 1};
    QTest::newRow("an earlier game left behind")
        << QStringList{"N", "R", "S", "R", "S", "N", "R"} << 1 << QList<int>{1, 1, 1, 1, 1};
}

void TestSameDice::turnDrawsFromTheJournal()
{
    QFETCH(QStringList, journal);
    QFETCH(int, turn);
    QFETCH(QList<int>, draws);
    const TurnDraws found = turnDraws(journalOf(journal));
    QCOMPARE(found.turn, turn);
    QCOMPARE(QList<int>(found.draws.begin(), found.draws.end()), draws);
}

// A seat's dealer deals from the sequences at the seat's own place, read
// from its journal: the first roll of turn n, then each die rolled again
// its next face; the same for a journal read back.
void TestSameDice::dealerDealsTheSeatsSequences()
{
    const SameDice dice(31);
    ScriptedWallClock wallClock;
    GameJournal journal(wallClock);
    SameDiceDealer dealer(31, journal);
    ScriptedRandom random;
    ScriptedClock clock;
    GameState state(random, clock);
    state.setDealer(&dealer);
    const auto expectFaces = [&](int turn, const std::array<int, 5>& draws) {
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(state.die(k), dice.face(turn, k, draws[static_cast<std::size_t>(k - 1)]));
    };

    journal.newGame();
    state.rollAllDice();
    expectFaces(1, {0, 0, 0, 0, 0});
    journal.rolled(state);
    state.rerollMarked({true, false, false, false, true});
    expectFaces(1, {1, 0, 0, 0, 1});
    journal.rerolled(state, {true, false, false, false, true}, 1);
    state.rerollMarked({true, true, false, false, false});
    expectFaces(1, {2, 1, 0, 0, 1});
    journal.rerolled(state, {true, true, false, false, false}, 0);
    journal.scored(state, "13", 13, 0);

    // Read back into a journal of its own, the game deals on where it was.
    GameJournal readBack(wallClock);
    readBack.restore(journal.entries());
    SameDiceDealer readBackDealer(31, readBack);
    state.setDealer(&readBackDealer);
    state.rollAllDice();
    expectFaces(2, {0, 0, 0, 0, 0});
    QCOMPARE(random.draws, 0);
}

void TestSameDice::identicalChoicesSeeIdenticalDice_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("seats");
    QTest::addColumn<ComputerLevel>("level");

    QTest::newRow("two seats, best play") << quint64{1} << 2 << ComputerLevel::BestPlay;
    QTest::newRow("three seats, casual") << quint64{2} << 3 << ComputerLevel::Casual;
    QTest::newRow("four seats, strong") << quint64{12345} << 4 << ComputerLevel::Strong;
    QTest::newRow("six seats, beginner") << quint64{99} << 6 << ComputerLevel::Beginner;
    QTest::newRow("two seats, casual, the top seed") << ~quint64{0} << 2 << ComputerLevel::Casual;
}

// People who choose alike at every seat see the very same dice over the
// whole match: every seat's journal is the first seat's.
void TestSameDice::identicalChoicesSeeIdenticalDice()
{
    QFETCH(quint64, seed);
    QFETCH(int, seats);
    QFETCH(ComputerLevel, level);
    ScriptedWallClock clock;
    std::vector<SeatDefinition> people;
    for (int s = 0; s < seats; ++s)
        people.push_back(SeatDefinition::person("Player " + std::to_string(s + 1)));
    const std::unique_ptr<Match> match = sameDiceMatch(seed, people, clock);
    match->begin();
    MatchTable table(seed);
    playMatch(*match, solvedStrategy(), playsLike(solvedStrategy(), level, 7), table);
    QVERIFY(match->isOver());
    const std::vector<JournalEntry>& first = match->journal(0).entries();
    QVERIFY(first.size() > 13 * 3);
    for (int s = 1; s < seats; ++s)
        QVERIFY2(match->journal(s).entries() == first, qPrintable(QString("seat %1").arg(s + 1)));
    QCOMPARE(table.random.next(), MersenneRandom(seed).next()); // the generator never drawn
}

void TestSameDice::differentChoicesDivergeOnlyOnDiceRolledDifferently_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<ComputerLevel>("first");
    QTest::addColumn<ComputerLevel>("second");

    QTest::newRow("best play against beginner")
        << quint64{3} << ComputerLevel::BestPlay << ComputerLevel::Beginner;
    QTest::newRow("casual against strong")
        << quint64{40} << ComputerLevel::Casual << ComputerLevel::Strong;
    QTest::newRow("two beginners, their own noise")
        << quint64{512} << ComputerLevel::Beginner << ComputerLevel::Beginner;
    QTest::newRow("strong against best play")
        << quint64{77777} << ComputerLevel::Strong << ComputerLevel::BestPlay;
}

// Two computers that choose differently: in each turn the first roll is the
// same, and the k-th time a die is rolled it shows the same face at both
// seats; only a die one seat rolls and the other does not differs.
void TestSameDice::differentChoicesDivergeOnlyOnDiceRolledDifferently()
{
    QFETCH(quint64, seed);
    QFETCH(ComputerLevel, first);
    QFETCH(ComputerLevel, second);
    ScriptedWallClock clock;
    const std::unique_ptr<Match> match = sameDiceMatch(
        seed, {SeatDefinition::computer(first), SeatDefinition::computer(second)}, clock);
    match->begin();
    MatchTable table(seed);
    playMatch(*match, solvedStrategy(), {}, table);
    QVERIFY(match->isOver());

    const DieFaces a = facesRolled(match->journal(0).entries());
    const DieFaces b = facesRolled(match->journal(1).entries());
    // A five of a kind scored on top of 50 fills nothing: a seat may play
    // more turns than the other.
    const auto turns =
        static_cast<std::size_t>(std::min(match->turnsPlayed(0), match->turnsPlayed(1)));
    QVERIFY(turns >= 13);
    int rolledDifferently = 0;
    for (std::size_t turn = 0; turn < turns; ++turn) {
        for (std::size_t die = 0; die < 5; ++die) {
            const std::vector<int>& x = a[turn][die];
            const std::vector<int>& y = b[turn][die];
            QVERIFY(!x.empty() && !y.empty());
            for (std::size_t draw = 0; draw < std::min(x.size(), y.size()); ++draw)
                QVERIFY2(x[draw] == y[draw], qPrintable(QString("turn %1, die %2, roll %3")
                                                            .arg(turn + 1)
                                                            .arg(die + 1)
                                                            .arg(draw + 1)));
            rolledDifferently += x.size() != y.size() ? 1 : 0;
        }
    }
    // The seats did choose differently, and still ended on the dice they chose.
    QVERIFY(rolledDifferently > 0);
    QVERIFY(match->journal(0).entries() != match->journal(1).entries());
}

QTEST_GUILESS_MAIN(TestSameDice)
#include "tst_same_dice.moc"
