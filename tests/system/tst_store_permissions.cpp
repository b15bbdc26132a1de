// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The history's file modes, told exactly and mended, as an ordinary user
// meets them (the owner of the history's folder; root reads and writes
// whatever the modes say): a file that cannot be read is said to be so, and
// Statistics says the history cannot be read rather than that no game was
// finished; a read-only file shows its games and saves nothing, and once
// the user makes it writable again the next start saves, whatever log files
// a read-only opening left beside it. Each run of the game is history_probe
// under the user's own ids.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// The ordinary user the tests run as when the tests themselves run as root.
constexpr uid_t nobody = 65534;

// What history_probe printed.
struct Probe {
    QString problem;
    bool saving = false;
    bool written = false;
    QString statistics;
};

} // namespace

class TestStorePermissions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void unreadableFileIsSaidToBe();
    void readOnlyFileSavesOnceMended_data();
    void readOnlyFileSavesOnceMended();

private:
    // `program` with `args`, as the user; its standard output.
    QByteArray asUser(const QString& program, const QStringList& args);
    Probe probe(const QString& mode);
    void setMode(const QString& mode);
    QString path() const { return folder_->filePath(QStringLiteral("pentaro.sqlite")); }
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestStorePermissions::initTestCase()
{
    // Run as root from a folder only root may enter (a clone in /root), the
    // game's files are out of the ordinary user's reach, as they would be
    // for any program of that user's.
    if (geteuid() != 0)
        return;
    folder_ = std::make_unique<QTemporaryDir>();
    const QString build = QFileInfo(QStringLiteral(HISTORY_PROBE)).absolutePath();
    if (asUser(QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("ls \"$1\" >/dev/null && echo reached"),
                QStringLiteral("sh"), build})
            .trimmed() != "reached")
        QSKIP(qPrintable(QStringLiteral("user %1 cannot reach the build in %2: run the tests "
                                        "from a folder every user may enter")
                             .arg(nobody)
                             .arg(build)));
}

void TestStorePermissions::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("run")));
    if (geteuid() == 0) {
        for (const QString& made : {folder_->path(), folder_->filePath(QStringLiteral("run"))})
            QVERIFY(::chown(QFile::encodeName(made).constData(), nobody, nobody) == 0);
    }
}

QByteArray TestStorePermissions::asUser(const QString& program, const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), folder_->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_->filePath(QStringLiteral("run")));
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    if (geteuid() == 0) {
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=%1").arg(nobody),
                                  QStringLiteral("--regid=%1").arg(nobody),
                                  QStringLiteral("--clear-groups"), program} +
                          args);
    } else {
        process.start(program, args);
    }
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

Probe TestStorePermissions::probe(const QString& mode)
{
    Probe seen;
    for (const QByteArray& line :
         asUser(QStringLiteral(HISTORY_PROBE), {path(), mode}).split('\n')) {
        const QString text = QString::fromUtf8(line);
        const QString rest = text.section(u' ', 1);
        if (text.startsWith(u"problem "))
            seen.problem = rest;
        else if (text.startsWith(u"saving "))
            seen.saving = rest == u"1";
        else if (text.startsWith(u"written "))
            seen.written = rest == u"1";
        else if (text.startsWith(u"statistics "))
            seen.statistics = rest;
    }
    return seen;
}

void TestStorePermissions::setMode(const QString& mode)
{
    asUser(QStringLiteral("chmod"), {mode, path()});
    QVERIFY(QFileInfo::exists(path()));
}

void TestStorePermissions::unreadableFileIsSaidToBe()
{
    const Probe made = probe(QStringLiteral("play"));
    QVERIFY2(made.saving && made.written, qPrintable(made.problem));
    setMode(QStringLiteral("000"));
    const Probe locked = probe(QStringLiteral("look"));
    QVERIFY2(locked.problem.contains(QDir::toNativeSeparators(path())) &&
                 locked.problem.contains(QStringLiteral("cannot be read")) &&
                 !locked.problem.contains(QStringLiteral("read-only")),
             qPrintable(locked.problem));
    QVERIFY(!locked.saving);
    QCOMPARE(locked.statistics, QStringLiteral("The game history cannot be read"));

    setMode(QStringLiteral("600"));
    const Probe mended = probe(QStringLiteral("look"));
    QCOMPARE(mended.problem, QStringLiteral("-"));
    QVERIFY(mended.saving);
    QCOMPARE(mended.statistics, QStringLiteral("finished 1"));
}

void TestStorePermissions::readOnlyFileSavesOnceMended_data()
{
    QTest::addColumn<QString>("reader");
    QTest::newRow("the game opens it read-only") << "game";
    QTest::newRow("another program read it read-only") << "sqlite3";
}

void TestStorePermissions::readOnlyFileSavesOnceMended()
{
    QFETCH(QString, reader);
    const Probe made = probe(QStringLiteral("play"));
    QVERIFY2(made.saving && made.written, qPrintable(made.problem));
    setMode(QStringLiteral("444"));
    if (reader == u"game") {
        const Probe readOnly = probe(QStringLiteral("look"));
        QVERIFY2(readOnly.problem.contains(QDir::toNativeSeparators(path())) &&
                     readOnly.problem.contains(QStringLiteral("cannot be written")),
                 qPrintable(readOnly.problem));
        QVERIFY(!readOnly.saving);
        QCOMPARE(readOnly.statistics, QStringLiteral("finished 1"));
    } else {
        // SQLite makes the log and its index with the file's mode of then.
        asUser(QStringLiteral("sqlite3"),
               {QStringLiteral("-readonly"), path(), QStringLiteral("SELECT COUNT(*) FROM games")});
        const QFileInfo index(path() + QStringLiteral("-shm"));
        QVERIFY2(index.exists() && !(index.permissions() & QFile::WriteOwner),
                 "the reader left no read-only index");
    }
    // The player makes the file writable again; nothing else.
    setMode(QStringLiteral("644"));
    const Probe mended = probe(QStringLiteral("play"));
    QCOMPARE(mended.problem, QStringLiteral("-"));
    QVERIFY(mended.saving);
    QVERIFY(mended.written);
    QCOMPARE(mended.statistics, QStringLiteral("finished 2"));
}

QTEST_GUILESS_MAIN(TestStorePermissions)
#include "tst_store_permissions.moc"
