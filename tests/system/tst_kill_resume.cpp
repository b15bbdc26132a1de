// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The whole game killed at random moments: children playing at random
// through the real forms over their own store files (resume_child) are
// killed with SIGKILL, again and again, several at a time. After each kill
// the file is whole (integrity_check), the game it holds for resuming is
// the one the screen last showed, or that and the one action after it (the
// kill fell between the store's commit and the print), and every finished
// game the child announced is kept with its final score. The next child's
// Go to the Game then shows that game on the very screens it had: the same
// forms on the screen, the same one in front, the sheet at the same size,
// the same dice, ticks and cells. The same holds for children whose every
// game is a match against two computer levels: the match the file holds
// comes back on the screens of the seat whose turn it is, and whatever a
// seat showed is in the file.
#include "tests/storage/store_fixture.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/front_screen.h"

#include "core/game_journal.h"
#include "core/match.h"
#include "storage/game_store.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <random>
#include <utility>

namespace {

// One handler records at most three entries (a scoring, the next turn's
// roll and the sheet left in front of it; a new game and its roll; best
// play asked for and its ticks; the sheet opened again over the roll screen
// and the ticks it clears).
constexpr int entriesPerAction = 3;

// What the child printed after an action, or the same worked out from a
// stored game.
struct Shown {
    QString screen = QStringLiteral("none");
    QString dice = QStringLiteral("00000");
    QString marks = QStringLiteral("00000");
    QString cells = QStringList(19, QString()).join(u';');
    int entries = 0;
    bool operator==(const Shown&) const = default;
    QString text() const
    {
        return QStringLiteral("%1 %2 %3 %4 %5").arg(screen, dice, marks, cells).arg(entries);
    }
};

QString digits(const pentaro::Dice& dice)
{
    QString text;
    for (const auto face : dice)
        text += QChar(u'0' + face);
    return text;
}

Shown shownBy(const std::vector<pentaro::JournalEntry>& game)
{
    const pentaro::ReplayedGame replayed = pentaro::replay(game);
    Shown s;
    if (game.empty() || replayed.finished)
        return s; // nothing to resume
    s.cells = pentaro::testing::cellsOf(replayed.sheet).join(u';');
    s.entries = int(game.size());
    if (replayed.stage == pentaro::TurnStage::NotStarted) {
        s.screen = QStringLiteral("between");
        return s;
    }
    s.screen = pentaro::testing::frontScreenOf(replayed);
    if (pentaro::onRollScreen(replayed.stage)) {
        s.marks.clear();
        for (const bool m : replayed.marks)
            s.marks += m ? u'1' : u'0';
    }
    s.dice = digits(replayed.dice);
    return s;
}

// One child's file and what its children have shown on it.
struct Lane {
    QString path;
    std::uint64_t seed = 0;
    std::unique_ptr<QProcess> child;
    QElapsedTimer running;
    int killAfterMs = 0;
    Shown last;
    // What the next child's Go to the Game must show: the game the file holds.
    Shown toResume;
    std::map<qint64, qint64> finished; // game id -> final score, as printed
    int kills = 0;
    int screensMatched = 0; // resumes that showed the screens the file holds
    int gamesMatched = 0;   // kills after which a game was resumed as shown
    int oneActionAhead = 0;
    // Children that play matches; the seat last shown, and whether its
    // scoring was held on its sheet.
    bool matches = false;
    int seatShown = -1;
    bool holding = false;
    int matchesResumed = 0;
    bool computerToResume = false; // the match in the file is at a computer's turn
    int seatToResume = -1;
};

} // namespace

class TestKillResume : public QObject {
    Q_OBJECT
private slots:
    void killedAtRandomMomentsResumesWhatWasShown();
    void killedMidMatchResumesWhatWasShown();

private:
    // Kills children (playing matches when `matches`) until `wantedKills`.
    void runKills(bool matches, int wantedKills);
    // The file after a kill of a child that plays matches holds what the
    // child showed; the match in it is what the next child must show.
    // False when the file holds no match (it is checked as a game's).
    bool checkMatchFile(Lane& lane);
    void startChild(Lane& lane, std::mt19937_64& rng);
    void checkFile(Lane& lane, const QByteArray& output);
    // The child's first screen after its Go to the Game, now in lane.last,
    // is the game the file held for it, on the screens it had.
    static void checkResumed(Lane& lane);
};

void TestKillResume::checkResumed(Lane& lane)
{
    const Shown expected = std::exchange(lane.toResume, Shown{});
    // A fresh game, or one whose turn had not begun, starts with a roll.
    if (expected.screen == u"none" || expected.screen == u"between")
        return;
    if (std::exchange(lane.computerToResume, false)) {
        // A computer's turn plays on at once, before the first print (its
        // steps are the same as uninterrupted: tst_match_resume): the same
        // seat's journal on from where the file held it, or a later seat's.
        // Should that turn be the seat's last, its full sheet is held there
        // at the print, which shows no turn ("none", no entries).
        const bool lastTurnPlayed = lane.holding && lane.last.screen == u"none";
        QVERIFY2(lane.seatShown != lane.seatToResume || lane.last.entries >= expected.entries ||
                     lastTurnPlayed,
                 qPrintable(QStringLiteral("file held %1 at seat %2\nresumed %3 at seat %4%5")
                                .arg(expected.text())
                                .arg(lane.seatToResume)
                                .arg(lane.last.text())
                                .arg(lane.seatShown)
                                .arg(lane.holding ? ", its scoring held" : "")));
        ++lane.screensMatched;
        return;
    }
    QVERIFY2(lane.last == expected,
             qPrintable("file held " + expected.text() + "\nresumed " + lane.last.text()));
    ++lane.screensMatched;
}

void TestKillResume::startChild(Lane& lane, std::mt19937_64& rng)
{
    lane.child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    lane.child->setProcessEnvironment(env);
    lane.child->setProcessChannelMode(QProcess::SeparateChannels);
    lane.child->setStandardErrorFile(QProcess::nullDevice());
    QStringList args{lane.path, QString::number(lane.seed++)};
    if (lane.matches)
        args << QStringLiteral("match");
    lane.child->start(QStringLiteral(RESUME_CHILD), args);
    lane.running.start();
    // A match's child plays a while longer: its start sets up the match.
    lane.killAfterMs = lane.matches ? 60 + int(rng() % 900) : 30 + int(rng() % 220);
}

void TestKillResume::checkFile(Lane& lane, const QByteArray& output)
{
    bool resumed = false;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if ((words.value(0) == "state" || words.value(0) == "resumed") &&
            (words.size() == 6 || words.size() == 8)) {
            lane.last = {QString::fromLatin1(words[1]), QString::fromLatin1(words[2]),
                         QString::fromLatin1(words[3]), QString::fromUtf8(words[4]),
                         words[5].toInt()};
            lane.seatShown = words.size() == 8 ? words[6].toInt() : -1;
            lane.holding = words.size() == 8 && words[7] == "1";
            if (words[0] == "resumed" && !resumed) {
                checkResumed(lane);
                if (QTest::currentTestFailed())
                    return;
            }
            resumed = resumed || words[0] == "resumed";
        } else if (words.value(0) == "finished" && words.size() == 3) {
            lane.finished[words[1].toLongLong()] = words[2].toLongLong();
        }
    }

    storage::testing::FileLook look(lane.path);
    QCOMPARE(look.value(QStringLiteral("PRAGMA integrity_check")).toString(), QString("ok"));
    for (const auto& [id, score] : lane.finished) {
        QCOMPARE(look.value(QStringLiteral("SELECT ending FROM games WHERE id = ?"), {id}).toInt(),
                 int(storage::GameEnding::Finished));
        QCOMPARE(look.value(QStringLiteral("SELECT final_score FROM games WHERE id = ?"), {id})
                     .toLongLong(),
                 score);
    }

    storage::GameStore store;
    store.open(lane.path);
    QVERIFY2(store.problem().isEmpty(), qPrintable(store.problem()));
    if (lane.matches && checkMatchFile(lane))
        return;
    const auto claimed = store.claimGameInProgress();
    const std::vector<pentaro::JournalEntry> game =
        claimed.value_or(std::vector<pentaro::JournalEntry>{});
    const Shown stored = shownBy(game);
    const Shown& shown = lane.last;
    store.programEnding(); // the game is left for the next child
    // The next child takes up the game as the file holds it.
    const auto takeUp = qScopeGuard([&lane, stored] { lane.last = lane.toResume = stored; });

    if (stored == shown) {
        lane.gamesMatched += claimed ? 1 : 0;
        return;
    }
    ++lane.oneActionAhead;
    // The kill came after the next action's commit and before its print.
    const int extra = int(game.size()) - shown.entries;
    if (shown.screen == u"none") {
        // A new game begun (or one resumed at once) by the next action.
        QVERIFY2(!game.empty() && game.front().action == pentaro::PlayAction::NewGame &&
                     extra <= entriesPerAction,
                 qPrintable("shown " + shown.text() + "\nstored " + stored.text()));
        return;
    }
    if (!claimed) {
        // The next action ended the game: its last scoring, or New Game.
        const int ending =
            look.value(QStringLiteral("SELECT ending FROM games ORDER BY id DESC LIMIT 1")).toInt();
        QVERIFY2(ending == int(storage::GameEnding::Finished) ||
                     ending == int(storage::GameEnding::AbandonedForNewGame),
                 qPrintable("shown " + shown.text() + "\nnothing stored to resume"));
        return;
    }
    const std::vector<pentaro::JournalEntry> prefix(
        game.begin(), game.begin() + std::min<qsizetype>(shown.entries, qsizetype(game.size())));
    QVERIFY2(extra >= 1 && extra <= entriesPerAction && shownBy(prefix) == shown,
             qPrintable("shown " + shown.text() + "\nstored " + stored.text()));
}

bool TestKillResume::checkMatchFile(Lane& lane)
{
    // A store of its own: a game alone it claims is free again once it
    // goes, for the check of a game's file.
    storage::GameStore store;
    store.open(lane.path);
    const std::optional<storage::LeftPlay> claimed = store.claimLeftPlay();
    if (!claimed || !claimed->match)
        return false; // a game alone: the next child makes it a match
    // The match the file holds, and the seat whose turn it is.
    const pentaro::SystemWallClock clock;
    const auto match = pentaro::Match::create(claimed->match->definition, clock);
    match->restore(claimed->match->journals);
    store.programEnding(); // the match is left for the next child
    const std::optional<int> current = match->currentSeat();
    const Shown stored =
        current ? shownBy(claimed->match->journals[std::size_t(*current)]) : Shown{};
    const Shown shown = lane.last;
    const int seatShown = std::exchange(lane.seatShown, -1);
    lane.last = lane.toResume = stored;
    lane.computerToResume = current && match->seat(*current).isComputer();
    lane.seatToResume = current.value_or(-1);
    ++lane.matchesResumed;
    if (seatShown < 0 || shown.screen == u"none")
        return true; // the match began, or came back, after the last print
    // What the seat showed is in the file: its journal as far as it was
    // shown, and whatever the kill cut off between a commit and its print
    // after it (the computer plays on between two prints).
    const auto& journal = claimed->match->journals.at(std::size_t(seatShown));
    if (qsizetype(journal.size()) < shown.entries) {
        QTest::qFail(qPrintable("shown " + shown.text() + "\nstored fewer entries"), __FILE__,
                     __LINE__);
        return true;
    }
    const std::vector<pentaro::JournalEntry> prefix(journal.begin(),
                                                    journal.begin() + shown.entries);
    // A scoring held on its sheet: the sheet's cells, as scored.
    const bool same =
        lane.holding ? shownBy(prefix).cells == shown.cells : shownBy(prefix) == shown;
    if (!same)
        QTest::qFail(qPrintable("shown " + shown.text() + "\nstored " + shownBy(prefix).text()),
                     __FILE__, __LINE__);
    if (stored == shown)
        ++lane.gamesMatched;
    else
        ++lane.oneActionAhead;
    return true;
}

void TestKillResume::killedAtRandomMomentsResumesWhatWasShown()
{
    runKills(false, 500);
}

void TestKillResume::killedMidMatchResumesWhatWasShown()
{
    runKills(true, 300);
}

void TestKillResume::runKills(bool matches, int wantedKills)
{
    const std::uint64_t seed = qEnvironmentVariableIsSet("PENTARO_SEED")
                                   ? qEnvironmentVariable("PENTARO_SEED").toULongLong()
                                   : std::random_device{}();
    qInfo("seed %llu (PENTARO_SEED repeats it)", static_cast<unsigned long long>(seed));
    std::mt19937_64 rng(seed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    constexpr int laneCount = 6;
    // The test is bounded by the number of kills, however long they take (a
    // loaded machine starts the children slowly: 500 kills take about 15 s
    // on an idle one and 40 s or more beside the other tests); a run in
    // which no child is killed for this long hangs.
    constexpr qint64 hangMs = 30'000;
    std::vector<Lane> lanes(laneCount);
    for (int i = 0; i < laneCount; ++i) {
        lanes[size_t(i)].path = folder.filePath(QStringLiteral("lane%1.sqlite").arg(i));
        lanes[size_t(i)].matches = matches;
        lanes[size_t(i)].seed = pentaro::splitMix64(seed + std::uint64_t(i)) >> 16;
        startChild(lanes[size_t(i)], rng);
    }
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceKill;
    sinceKill.start();
    int kills = 0;
    while (kills < wantedKills && sinceKill.elapsed() < hangMs) {
        for (Lane& lane : lanes) {
            if (lane.running.elapsed() < lane.killAfterMs)
                continue;
            lane.child->kill(); // SIGKILL
            lane.child->waitForFinished(5000);
            const QByteArray output = lane.child->readAllStandardOutput();
            // Only whole lines were printed: a cut-off last line is dropped.
            const QByteArray whole = output.left(output.lastIndexOf('\n') + 1);
            checkFile(lane, whole);
            if (QTest::currentTestFailed()) {
                qInfo("lane %s, kill %d", qPrintable(lane.path), lane.kills);
                return;
            }
            ++lane.kills;
            ++kills;
            sinceKill.start();
            startChild(lane, rng);
        }
        QTest::qWait(5);
    }
    for (Lane& lane : lanes) {
        lane.child->kill();
        lane.child->waitForFinished(5000);
    }
    int finished = 0, matched = 0, ahead = 0, screens = 0, matchesResumed = 0;
    for (const Lane& lane : lanes) {
        matchesResumed += lane.matchesResumed;
        finished += int(lane.finished.size());
        matched += lane.gamesMatched;
        ahead += lane.oneActionAhead;
        screens += lane.screensMatched;
    }
    qInfo("%d kills in %.1f s over %d files: a game stored exactly as shown after %d, one "
          "action ahead of the print after %d; %d resumes showed those screens again; %d games "
          "finished and kept",
          kills, double(clock.elapsed()) / 1000.0, laneCount, matched, ahead, screens, finished);
    if (matches) {
        qInfo("a match in the file after %d kills", matchesResumed);
        QVERIFY(matchesResumed > 0);
    }
    QVERIFY(screens > 0);
    QVERIFY2(kills >= wantedKills, "the children stopped getting killed: a hang?");
}

QTEST_GUILESS_MAIN(TestKillResume)
#include "tst_kill_resume.moc"
