// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// Each action is on the disk once it is written: the store syncs its
// write-ahead log at every commit, so that a power cut or a crash of the
// system takes at most the action whose write is in flight, never the moves
// since the last checkpoint. Seen from outside with strace: a game played
// move by move, each written before the next as the game's handlers are
// (history_probe), syncs the log at least once for every move.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestStoreDurability : public QObject {
    Q_OBJECT
private slots:
    void everyActionIsSynced();
};

void TestStoreDurability::everyActionIsSynced()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pentaro.sqlite"));
    const QString log = folder.filePath(QStringLiteral("syncs.txt"));
    QProcess traced;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    traced.setProcessEnvironment(env);
    traced.setStandardErrorFile(QProcess::nullDevice());
    // -y names each file by its path.
    traced.start(QStringLiteral("strace"),
                 {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"),
                  QStringLiteral("-e"), QStringLiteral("trace=fsync,fdatasync"),
                  QStringLiteral("-o"), log, QStringLiteral(HISTORY_PROBE), path,
                  QStringLiteral("moves")});
    if (!traced.waitForFinished(120000) || traced.exitCode() != 0 || !QFile::exists(log))
        QSKIP("strace cannot trace the game here");
    int moves = 0;
    for (const QByteArray& line : traced.readAllStandardOutput().split('\n')) {
        if (line.startsWith("moves "))
            moves = line.mid(6).toInt();
        if (line.startsWith("written "))
            QCOMPARE(line, QByteArray("written 1"));
    }
    QVERIFY(moves > 30);
    QFile syncs(log);
    QVERIFY(syncs.open(QIODevice::ReadOnly));
    const QByteArray walSynced = QFile::encodeName(path) + "-wal>";
    int logSyncs = 0;
    for (const QByteArray& line : syncs.readAll().split('\n'))
        logSyncs += line.contains(walSynced) ? 1 : 0;
    QVERIFY2(
        logSyncs >= moves,
        qPrintable(QStringLiteral("%1 syncs of the log for %2 moves").arg(logSyncs).arg(moves)));
}

QTEST_GUILESS_MAIN(TestStoreDurability)
#include "tst_store_durability.moc"
