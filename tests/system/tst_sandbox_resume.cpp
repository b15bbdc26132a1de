// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// A game left by a program killed in a sandbox comes back: the program runs
// in a process namespace of its own (as sandboxes run programs), goes to
// the game, ticks a die and is killed with SIGKILL; run again the same way
// (under the same process id), its Go to the Game shows the game it left,
// tick and all. Whether the owner of a game still runs must not rest on its
// process id.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// `unshare` with `options`, running the child with `args`; its first line.
struct Sandboxed {
    explicit Sandboxed(const QStringList& options, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral("unshare"),
                      options + QStringList{QStringLiteral(LEFT_GAME_CHILD)} + args);
    }
    // The child's line of what it shows; empty if it printed none.
    QString shown()
    {
        while (!process.canReadLine() && process.state() != QProcess::NotRunning)
            process.waitForReadyRead(10000);
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    QProcess process;
};

} // namespace

class TestSandboxResume : public QObject {
    Q_OBJECT
private slots:
    void killedInANamespaceResumes_data();
    void killedInANamespaceResumes();
};

void TestSandboxResume::killedInANamespaceResumes_data()
{
    QTest::addColumn<QStringList>("options");
    // The child is the namespace's first process, killed with unshare.
    const QStringList pid{QStringLiteral("--pid"), QStringLiteral("--fork"),
                          QStringLiteral("--kill-child")};
    QTest::newRow("a process namespace") << pid;
    QTest::newRow("a process namespace with its own /proc")
        << pid + QStringList{QStringLiteral("--mount-proc")};
}

void TestSandboxResume::killedInANamespaceResumes()
{
    QFETCH(QStringList, options);
    {
        QProcess probe;
        probe.start(QStringLiteral("unshare"), options + QStringList{QStringLiteral("true")});
        if (!probe.waitForFinished() || probe.exitCode() != 0)
            QSKIP("this user cannot make a process namespace here");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pentaro.sqlite"));

    Sandboxed first(options, {path, QStringLiteral("leave")});
    const QString left = first.shown();
    QCOMPARE(left, QStringLiteral("shown dice>dice 12345 Check1"));
    first.process.kill(); // SIGKILL; the child follows unshare
    QVERIFY(first.process.waitForFinished());

    Sandboxed second(options, {path, QStringLiteral("resume")});
    QCOMPARE(second.shown(), left);
    QVERIFY(second.process.waitForFinished());
}

QTEST_GUILESS_MAIN(TestSandboxResume)
#include "tst_sandbox_resume.moc"
