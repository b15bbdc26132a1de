// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The skill figure and what the history keeps of a review, over games
// played through the rules on seeded dice by players of known strength:
// the split as written adds up in every game, best play's figure is 0 and
// its band the top one, weaker players' figures are worse, the figure splits
// by kind of decision without the forced ones, and the bands go by the
// figure as written.
#include "tests/support/policy_player.h"
#include "tests/support/scripted_game.h"

#include "core/game_review.h"
#include "core/game_skill.h"

#include <QTest>

#include <memory>

using namespace pentaro;
using namespace pentaro::testing;

namespace {

constexpr int gamesPerPlayer = 200;
constexpr int noBand = -1;

int bandNumber(std::optional<SkillBand> band)
{
    return band ? static_cast<int>(*band) : noBand;
}

} // namespace

class TestGameSkill : public QObject {
    Q_OBJECT
private slots:
    // Solved once for the whole binary.
    void initTestCase() { strategy_ = std::make_unique<const Strategy>(); }

    void splitAsWrittenAddsUp_data();
    void splitAsWrittenAddsUp();
    void bestPlayIsPerfect();
    void weakerPlayersScoreWorse();
    void figureSplitsByKind_data();
    void figureSplitsByKind();
    void bandsByFigureAsWritten_data();
    void bandsByFigureAsWritten();
    void bandIdentifiersAsStored();

private:
    std::unique_ptr<const Strategy> strategy_;
};

void TestGameSkill::splitAsWrittenAddsUp_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("noise");
    QTest::addColumn<int>("scorings"); // 99: to the end
    // With no cost, luck written on its own makes up the rest: nothing to
    // round two ways.
    QTest::addColumn<bool>("apartOff");
    QTest::newRow("best play") << int(PlayerStyle::Best) << 0.0 << 99 << false;
    QTest::newRow("noise 1") << int(PlayerStyle::Noisy) << 1.0 << 99 << true;
    QTest::newRow("noise 4") << int(PlayerStyle::Noisy) << 4.0 << 99 << true;
    QTest::newRow("rule of thumb") << int(PlayerStyle::RuleOfThumb) << 0.0 << 99 << true;
    QTest::newRow("random") << int(PlayerStyle::Random) << 0.0 << 99 << true;
    QTest::newRow("random, left after 7 turns") << int(PlayerStyle::Random) << 0.0 << 7 << true;
}

// Expected and cost are each written as the nearest tenth, luck takes what
// is left, and the three as written make the final score in every game,
// though written each on its own they often would not.
void TestGameSkill::splitAsWrittenAddsUp()
{
    QFETCH(int, kind);
    QFETCH(double, noise);
    QFETCH(int, scorings);
    QFETCH(bool, apartOff);
    PolicyPlayer player(*strategy_, {PlayerStyle::Kind(kind), noise}, 23);
    int apartWouldNotAddUp = 0;
    for (int g = 0; g < gamesPerPlayer; ++g) {
        const GameReview review = reviewGame(player.playGame(scorings), *strategy_);
        const ShownSplit split = review.shownSplit();
        const QByteArray where = "game " + QByteArray::number(g);
        QVERIFY2(split.finalScore == 10 * review.finalScore, where);
        QVERIFY2(split.expected - split.cost + split.luck == split.finalScore, where);
        QVERIFY2(split.expected == tenthsOf(review.expectedAtStart), where);
        QVERIFY2(split.cost == tenthsOf(review.totalCost), where);
        QVERIFY2(std::abs(pointsOf(split.luck) - review.luck) <= 0.1 + 1e-9, where);
        const ShownSplit kept = summarise(review).shownSplit();
        QVERIFY2(kept.expected == split.expected && kept.cost == split.cost &&
                     kept.luck == split.luck,
                 where);
        if (tenthsOf(review.expectedAtStart) - tenthsOf(review.totalCost) + tenthsOf(review.luck) !=
            split.finalScore)
            ++apartWouldNotAddUp;
    }
    // The games hold the fault the split mends.
    QVERIFY2((apartWouldNotAddUp > gamesPerPlayer / 20) == apartOff,
             qPrintable(QString::number(apartWouldNotAddUp)));
}

void TestGameSkill::bestPlayIsPerfect()
{
    PolicyPlayer player(*strategy_, {PlayerStyle::Best}, 5);
    for (int g = 0; g < gamesPerPlayer; ++g) {
        const GameReview review = reviewGame(player.playGame(), *strategy_);
        const ReviewSummary s = summarise(review);
        const QByteArray where = "game " + QByteArray::number(g);
        QVERIFY2(s.overall.decisions >= 13, where);
        QVERIFY2(s.forcedDecisions >= 1, where); // the last category at least
        for (const SkillFigure* f : {&s.overall, &s.rerolls, &s.categories}) {
            QVERIFY2(f->pointsLost == 0.0 && f->lostPerDecision() == 0.0, where);
            QVERIFY2(f->atBestPlay == f->decisions && f->shareAtBestPlay() == 1.0, where);
        }
        QVERIFY2(s.band == SkillBand::Perfect, where);
    }
}

// The figure orders players by how much noise clouds their view of the
// values: the mean over the same number of games rises with the noise, the
// share at best play falls, and each lands in its band.
void TestGameSkill::weakerPlayersScoreWorse()
{
    struct Player {
        PlayerStyle style;
        SkillBand bandOfMean;
    };
    const std::vector<Player> players = {
        {{PlayerStyle::Noisy, 0.5}, SkillBand::Expert},
        {{PlayerStyle::Noisy, 2.0}, SkillBand::Fair},
        {{PlayerStyle::Noisy, 8.0}, SkillBand::Beginner},
        {{PlayerStyle::Random}, SkillBand::Beginner},
    };
    double lastFigure = 0.0;
    double lastShare = 1.0;
    for (std::size_t p = 0; p < players.size(); ++p) {
        PolicyPlayer player(*strategy_, players[p].style, 11);
        SkillFigure all;
        for (int g = 0; g < gamesPerPlayer / 2; ++g) {
            const SkillFigure f = summarise(reviewGame(player.playGame(), *strategy_)).overall;
            all.decisions += f.decisions;
            all.atBestPlay += f.atBestPlay;
            all.pointsLost += f.pointsLost;
        }
        const QByteArray where = "player " + QByteArray::number(qulonglong(p)) + ": " +
                                 QByteArray::number(all.lostPerDecision());
        QVERIFY2(all.lostPerDecision() > lastFigure, where);
        QVERIFY2(all.shareAtBestPlay() < lastShare, where);
        QVERIFY2(skillBandOf(all) == players[p].bandOfMean, where);
        lastFigure = all.lostPerDecision();
        lastShare = all.shareAtBestPlay();
    }
}

void TestGameSkill::figureSplitsByKind_data()
{
    QTest::addColumn<QStringList>("turns");
    QTest::newRow("five of a kind with a bonus") << bonusGame;
    QTest::newRow("12 closed early") << closedGame;
}

// Each unforced decision counts once, in its kind; the forced last category
// in neither, though the window may list it.
void TestGameSkill::figureSplitsByKind()
{
    QFETCH(QStringList, turns);
    ScriptedGame game(strategy_.get());
    game.playGame(turns);
    const GameReview review = reviewGame(game.journal.currentGame(), *strategy_);
    const ReviewSummary s = summarise(review);

    QCOMPARE(s.finalScore, game.grandTotal());
    QCOMPARE(s.luck, review.luck);
    QCOMPARE(s.forcedDecisions, 1);
    QCOMPARE(s.overall.decisions + s.forcedDecisions, int(review.decisions.size()));
    QCOMPARE(s.rerolls.decisions + s.categories.decisions, s.overall.decisions);
    QCOMPARE(s.categories.decisions, int(turns.size()) - 1);
    QCOMPARE(s.rerolls.atBestPlay + s.categories.atBestPlay, s.overall.atBestPlay);
    QCOMPARE(s.overall.atBestPlay, review.count(ChoiceClass::BestPlay));
    QCOMPARE(s.rerolls.pointsLost + s.categories.pointsLost, s.overall.pointsLost);
    // The last category is forced and costs nothing: all the cost counts.
    QCOMPARE(s.overall.pointsLost, review.totalCost);
    // The costliest choice of each game is a category (five of a kind put
    // elsewhere, a Large Straight in Chance).
    QVERIFY(s.categories.lostPerDecision() > s.rerolls.lostPerDecision());
    QCOMPARE(s.band, skillBandOf(s.overall));
    QVERIFY(s.band > SkillBand::Perfect);
}

void TestGameSkill::bandsByFigureAsWritten_data()
{
    QTest::addColumn<int>("decisions");
    QTest::addColumn<int>("atBestPlay");
    QTest::addColumn<double>("pointsLost");
    QTest::addColumn<int>("band");
    QTest::newRow("no decisions") << 0 << 0 << 0.0 << noBand;
    QTest::newRow("all at best play") << 38 << 38 << 0.3 << int(SkillBand::Perfect);
    QTest::newRow("a slip, written 0.00") << 38 << 37 << 0.15 << int(SkillBand::Expert);
    QTest::newRow("written 0.09") << 100 << 90 << 9.4 << int(SkillBand::Expert);
    QTest::newRow("under 0.10, written 0.10") << 100 << 90 << 9.6 << int(SkillBand::Strong);
    QTest::newRow("written 0.24") << 100 << 80 << 24.4 << int(SkillBand::Strong);
    QTest::newRow("under 0.25, written 0.25") << 100 << 80 << 24.6 << int(SkillBand::Good);
    QTest::newRow("written 0.50") << 100 << 70 << 49.6 << int(SkillBand::Fair);
    QTest::newRow("written 0.99") << 100 << 60 << 99.4 << int(SkillBand::Fair);
    QTest::newRow("written 1.00") << 100 << 60 << 99.6 << int(SkillBand::Learning);
    QTest::newRow("written 2.00") << 100 << 40 << 199.6 << int(SkillBand::Beginner);
    QTest::newRow("random play") << 38 << 3 << 210.0 << int(SkillBand::Beginner);
}

void TestGameSkill::bandsByFigureAsWritten()
{
    QFETCH(int, decisions);
    QFETCH(int, atBestPlay);
    QFETCH(double, pointsLost);
    QFETCH(int, band);
    QCOMPARE(bandNumber(skillBandOf({decisions, atBestPlay, pointsLost})), band);
}

// The store keeps the identifiers: they stay as they are, each names its
// own band, and the limits rise from band to band.
void TestGameSkill::bandIdentifiersAsStored()
{
    const QStringList stored = {QStringLiteral("perfect"), QStringLiteral("expert"),
                                QStringLiteral("strong"),  QStringLiteral("good"),
                                QStringLiteral("fair"),    QStringLiteral("learning"),
                                QStringLiteral("beginner")};
    QCOMPARE(qsizetype(skillBandCount), stored.size());
    for (int n = 0; n < skillBandCount; ++n) {
        const auto band = static_cast<SkillBand>(n);
        const std::string_view id = skillBandId(band);
        QCOMPARE(QString::fromLatin1(id.data(), qsizetype(id.size())), stored[n]);
        QCOMPARE(skillBandFromId(id), band);
        QCOMPARE(skillBands[std::size_t(n)].band, band);
        if (n > 0)
            QVERIFY(skillBands[std::size_t(n)].below > skillBands[std::size_t(n - 1)].below);
    }
    QCOMPARE(skillBandFromId("master"), std::nullopt);
    QCOMPARE(skillBandFromId(""), std::nullopt);
}

QTEST_APPLESS_MAIN(TestGameSkill)
#include "tst_game_skill.moc"
