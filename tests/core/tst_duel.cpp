// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The duel against best play on the same dice: best play's game on a
// match's dice is the game a "Best play" seat plays, the figure sets it
// beside the player's score and the review's cost, there is none before the
// end or on dice of a seat's own, and over many duels the points behind
// average what the review says the choices cost.
#include "core/duel.h"
#include "core/game_review.h"
#include "core/match.h"
#include "core/strategy.h"
#include "tests/support/match_play.h"
#include "tests/support/scripted_sources.h"
#include "tests/support/solved_strategy.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(pentaro::ComputerLevel)

using namespace pentaro;
using pentaro::testing::MatchTable;
using pentaro::testing::playMatch;
using pentaro::testing::playsLike;
using pentaro::testing::ScriptedWallClock;
using pentaro::testing::solvedStrategy;

namespace {

// A duel of a person who plays like the level against best play.
std::unique_ptr<Match> duel(std::uint64_t seed, ComputerLevel level, bool sameDice,
                            const WallClock& clock, int steps = INT_MAX)
{
    std::unique_ptr<Match> match =
        Match::create({.seats = {SeatDefinition::person("Ann"),
                                 SeatDefinition::computer(ComputerLevel::BestPlay)},
                       .sameDice = sameDice,
                       .seed = seed},
                      clock);
    match->begin();
    MatchTable table(seed);
    playMatch(*match, solvedStrategy(), playsLike(solvedStrategy(), level, seed), table, steps);
    return match;
}

// What happened in a game, the time of each entry left out.
std::vector<JournalEntry> untimed(std::vector<JournalEntry> entries)
{
    for (JournalEntry& e : entries)
        e.atMs = 0;
    return entries;
}

} // namespace

class TestDuel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { solvedStrategy(); }

    void againstTheBestPlaySeat_data();
    void againstTheBestPlaySeat();
    void noFigureBeforeTheEndOrOnOwnDice();
    void pointsBehindAverageTheCost();
};

void TestDuel::againstTheBestPlaySeat_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<ComputerLevel>("level");

    QTest::newRow("a beginner's choices") << quint64{8} << ComputerLevel::Beginner;
    QTest::newRow("a casual player's choices") << quint64{21} << ComputerLevel::Casual;
    QTest::newRow("a strong player's choices") << quint64{34} << ComputerLevel::Strong;
    QTest::newRow("best play's own choices") << quint64{55} << ComputerLevel::BestPlay;
}

void TestDuel::againstTheBestPlaySeat()
{
    QFETCH(quint64, seed);
    QFETCH(ComputerLevel, level);
    ScriptedWallClock clock;
    const std::unique_ptr<Match> match = duel(seed, level, true, clock);
    QVERIFY(match->isOver());
    const Standings standings = match->standings();

    // Best play's game on the match's dice is the "Best play" seat's game.
    QCOMPARE(untimed(bestPlayOnSameDice(seed, solvedStrategy(), clock)),
             untimed(match->journal(1).entries()));

    const std::optional<DuelFigure> figure = duelFigure(*match, 0, solvedStrategy());
    QVERIFY(figure);
    QCOMPARE(figure->playerScore, standings.bySeat[0].total);
    QCOMPARE(figure->bestPlayScore, standings.bySeat[1].total);
    QCOMPARE(figure->pointsBehind, standings.bySeat[1].total - standings.bySeat[0].total);
    const GameReview review = reviewGame(match->journal(0).currentGame(), solvedStrategy());
    QCOMPARE(figure->choicesCost, review.totalCost);
    qInfo("%s: %lld against %lld, %lld points behind; the review's cost %.2f",
          levelId(level).data(), static_cast<long long>(figure->playerScore),
          static_cast<long long>(figure->bestPlayScore),
          static_cast<long long>(figure->pointsBehind), figure->choicesCost);
    if (level == ComputerLevel::BestPlay) {
        QCOMPARE(figure->pointsBehind, std::int64_t{0});
        QVERIFY(figure->choicesCost < bestPlayTolerance);
    } else {
        QVERIFY(figure->choicesCost > 0.0);
    }
    // Best play against itself is no points behind.
    const std::optional<DuelFigure> own = duelFigure(*match, 1, solvedStrategy());
    QVERIFY(own);
    QCOMPARE(own->pointsBehind, std::int64_t{0});
}

void TestDuel::noFigureBeforeTheEndOrOnOwnDice()
{
    ScriptedWallClock clock;
    const std::unique_ptr<Match> unfinished = duel(3, ComputerLevel::Casual, true, clock, 100);
    QVERIFY(!unfinished->isOver());
    QCOMPARE(duelFigure(*unfinished, 0, solvedStrategy()).has_value(), false);
    const std::unique_ptr<Match> ownDice = duel(3, ComputerLevel::Casual, false, clock);
    QVERIFY(ownDice->isOver());
    QCOMPARE(duelFigure(*ownDice, 0, solvedStrategy()).has_value(), false);
}

// Best play expects the same final score from the same start, so over many
// duels the points a player is behind on identical luck average what the
// review reckons the player's choices cost: within four standard errors.
void TestDuel::pointsBehindAverageTheCost()
{
    constexpr int duels = 200;
    std::vector<double> gaps;
    double meanBehind = 0.0;
    double meanCost = 0.0;
    for (int i = 0; i < duels; ++i) {
        ScriptedWallClock clock;
        const std::unique_ptr<Match> match =
            duel(1000 + static_cast<std::uint64_t>(i), ComputerLevel::Casual, true, clock);
        const DuelFigure figure = *duelFigure(*match, 0, solvedStrategy());
        gaps.push_back(static_cast<double>(figure.pointsBehind) - figure.choicesCost);
        meanBehind += static_cast<double>(figure.pointsBehind) / duels;
        meanCost += figure.choicesCost / duels;
    }
    const double meanGap = meanBehind - meanCost;
    double squares = 0.0;
    for (const double gap : gaps)
        squares += (gap - meanGap) * (gap - meanGap);
    const double standardError = std::sqrt(squares / (duels - 1) / duels);
    qInfo("%d duels: %.2f points behind on average, the review's cost %.2f, standard error %.2f",
          duels, meanBehind, meanCost, standardError);
    QVERIFY(meanCost > 10.0);
    QVERIFY(std::abs(meanGap) <= 4 * standardError);
}

QTEST_GUILESS_MAIN(TestDuel)
#include "tst_duel.moc"
