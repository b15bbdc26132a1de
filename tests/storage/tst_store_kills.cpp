// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Drivers playing into one game history are killed (SIGKILL) at random
// moments, four at a time, over and over: the file stays sound, every
// action a driver reported as committed is stored exactly as played and
// replays to the total and the front screen it showed, a killed driver's
// game is taken up by the next, no two drivers ever write into one game,
// and no finished game is ever lost.
#include "storage/game_store.h"
#include "tests/storage/store_fixture.h"
#include "tests/support/front_screen.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>

using namespace storage;
using storage::testing::FileLook;

namespace {

constexpr int killsWanted = 500;
constexpr int lanes = 4;
// Bounded by the kills; a driver that has not come to its kill this long
// after its start hangs.
constexpr int hangMs = 30'000;
// A driver is killed once it has printed a number of commits chosen at
// random up to this (counted in what it printed, not in time, so that a
// slow machine kills as far into a driver's play as a fast one), or, for a
// number of none, at a random moment within the first milliseconds, while
// it opens the file.
constexpr int mostCommitsBeforeKill = 12;
constexpr int openingMs = 60;

// What one driver said before it was killed.
struct Committed {
    qint64 game = 0;
    qint64 seq = 0;
    int action = 0;
    QString dice;
    qint64 total = 0;
    QString screen;
};

struct Report {
    std::vector<Committed> committed;
    std::map<qint64, qint64> finished; // game id -> final score
    QStringList problems;
};

Report readReport(const QByteArray& output)
{
    Report report;
    // The last line may be cut off by the kill: only whole lines count.
    const qsizetype end = output.lastIndexOf('\n');
    for (const QByteArray& line : output.left(end + 1).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words[0] == "committed" && words.size() == 7) {
            report.committed.push_back({words[1].toLongLong(), words[2].toLongLong(),
                                        words[3].toInt(), QString::fromLatin1(words[4]),
                                        words[5].toLongLong(), QString::fromLatin1(words[6])});
        } else if (words[0] == "finished" && words.size() == 3) {
            report.finished[words[1].toLongLong()] = words[2].toLongLong();
        } else if (words[0] == "problem") {
            report.problems << QString::fromUtf8(line);
        }
    }
    return report;
}

} // namespace

class TestStoreKills : public QObject {
    Q_OBJECT
private slots:
    void killedDriversLoseNothing();

private:
    // Everything a driver reported is in the file as it played it.
    void checkReport(const Report& report, GameStore& reader);
    std::map<qint64, qint64> finishedSoFar_;
    std::map<qint64, int> playedBy_; // game id -> drivers that played in it
    int checked_ = 0;
    QString failure_;
};

void TestStoreKills::checkReport(const Report& report, GameStore& reader)
{
    if (!report.problems.isEmpty()) {
        failure_ = report.problems.join(u'\n');
        return;
    }
    std::map<qint64, std::vector<pentaro::JournalEntry>> journals;
    for (const Committed& c : report.committed) {
        if (!journals.count(c.game))
            journals[c.game] = reader.journalOf(c.game);
        const auto& journal = journals[c.game];
        const auto upTo = std::vector(
            journal.begin(), journal.begin() + std::min<qint64>(c.seq + 1, journal.size()));
        if (qint64(journal.size()) <= c.seq || int(journal[size_t(c.seq)].action) != c.action ||
            pentaro::cellValue(pentaro::replay(upTo).sheet.gt) != c.total) {
            failure_ =
                QStringLiteral("game %1 entry %2 is not as committed").arg(c.game).arg(c.seq);
            return;
        }
        QString dice;
        for (const auto face : journal[size_t(c.seq)].dice)
            dice += QChar(u'0' + face);
        if (dice != c.dice) {
            failure_ = QStringLiteral("game %1 entry %2 has dice %3, played %4")
                           .arg(c.game)
                           .arg(c.seq)
                           .arg(dice, c.dice);
            return;
        }
        const QString screen = pentaro::testing::frontScreenOf(pentaro::replay(upTo));
        if ((screen.isEmpty() ? QStringLiteral("-") : screen) != c.screen) {
            failure_ = QStringLiteral("game %1 entry %2 shows %3, played on %4")
                           .arg(c.game)
                           .arg(c.seq)
                           .arg(screen, c.screen);
            return;
        }
        ++checked_;
    }
    finishedSoFar_.insert(report.finished.begin(), report.finished.end());
    for (const auto& [game, journal] : journals) {
        if (!playedBy_[game]++ && journal.empty())
            failure_ = QStringLiteral("game %1 was not stored").arg(game);
    }
}

void TestStoreKills::killedDriversLoseNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pentaro.sqlite"));
    GameStore reader;
    reader.open(path);
    QVERIFY(reader.problem().isEmpty());

    int kills = 0;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    std::vector<std::unique_ptr<QProcess>> drivers(lanes);
    auto* random = QRandomGenerator::global();
    std::function<void(size_t)> startDriver = [&](size_t lane) {
        if (kills >= killsWanted || !failure_.isEmpty()) {
            drivers[lane].reset();
            if (std::all_of(drivers.begin(), drivers.end(), [](const auto& d) { return !d; }))
                loop.quit();
            return;
        }
        drivers[lane] = std::make_unique<QProcess>();
        QProcess* driver = drivers[lane].get();
        connect(driver, &QProcess::finished, this, [&, lane, driver] {
            if (driver->exitStatus() == QProcess::CrashExit)
                ++kills;
            else
                failure_ = QStringLiteral("a driver ended by itself: ") +
                           QString::fromUtf8(driver->readAllStandardError());
            checkReport(readReport(driver->readAllStandardOutput()), reader);
            QTimer::singleShot(0, this, [&, lane] { startDriver(lane); });
        });
        driver->start(QStringLiteral(KILL_DRIVER),
                      {path, QString::number(random->generate64() >> 1)});
        const int commitsBeforeKill = int(random->bounded(mostCommitsBeforeKill + 1));
        if (commitsBeforeKill == 0) {
            QTimer::singleShot(int(random->bounded(openingMs)), driver, &QProcess::kill);
            return;
        }
        // The kill lands wherever the driver is in the commits that follow.
        connect(driver, &QProcess::readyReadStandardOutput, driver, [driver, commitsBeforeKill] {
            if (driver->peek(driver->bytesAvailable()).count("committed ") >= commitsBeforeKill)
                driver->kill();
        });
        QTimer::singleShot(hangMs, driver, [this, driver, commitsBeforeKill] {
            failure_ = QStringLiteral("a driver made fewer than %1 commits in %2 s: a hang?")
                           .arg(commitsBeforeKill)
                           .arg(hangMs / 1000);
            driver->kill();
        });
    };
    for (size_t lane = 0; lane < drivers.size(); ++lane)
        startDriver(lane);
    loop.exec();
    QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
    const auto takenUp = std::count_if(playedBy_.begin(), playedBy_.end(),
                                       [](const auto& game) { return game.second > 1; });
    qInfo("%d drivers killed in %lld ms; %d committed actions checked; %zu games finished; "
          "%td games taken up after a kill",
          kills, clock.elapsed(), checked_, finishedSoFar_.size(), takenUp);
    QVERIFY(takenUp > 0);
    QVERIFY2(kills >= killsWanted, qPrintable(QString::number(kills)));
    QVERIFY(checked_ > killsWanted);

    FileLook look(path);
    QCOMPARE(look.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    std::map<qint64, qint64> stored;
    for (const GameSummary& game : reader.finishedGames())
        stored[game.id] = game.finalScore;
    for (const auto& [game, score] : finishedSoFar_) {
        QVERIFY2(stored.count(game), qPrintable(QStringLiteral("finished game %1 lost").arg(game)));
        QCOMPARE(stored[game], score);
    }
}

QTEST_GUILESS_MAIN(TestStoreKills)
#include "tst_store_kills.moc"
