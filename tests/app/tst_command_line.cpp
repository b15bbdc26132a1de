// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The built program's command line, run as a user runs it: --help and
// --version work without any display, a bad command line is refused with a
// message, and a display that cannot be opened ends the program with one
// line and exit status 1, not with Qt's abort; when that is because a window
// system is not installed, the line names the package that has it.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What one run of the program left behind.
struct Run {
    // A run cut off by the time limit keeps these starting values, so a test that compares
    // exitStatus with NormalExit fails for it instead of taking it for a clean end.
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};

// The environment without any window system, plus the variables given
// ("NAME=value").
QProcessEnvironment environment(const QStringList& variables)
{
    // Starts from the tester's own environment, so that whatever else the program needs from it
    // stays. Just the three variables that could lead Qt to a window system are taken out; with
    // them left in, the rows about a missing display would depend on the desktop the tests run on.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // Runs after the removal, so a row can put a removed variable back. The text is cut at the
    // first '=': "DISPLAY=:99999" gives the name DISPLAY and the value ":99999", and any later '='
    // stays in the value. "DISPLAY=" gives a variable that is set but empty, which is a different
    // case from one that is absent.
    for (const QString& variable : variables)
        env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return env;
}

// Runs the program to its end in environment(variables), in an empty folder
// that must stay empty (no core file).
Run runGame(const QStringList& arguments, const QStringList& variables = {},
            const QString& program = QStringLiteral(PENTARO_BINARY))
{
    // Declared before the process, so it is destroyed after it: the folder is deleted once the
    // program that ran in it is gone.
    const QTemporaryDir folder;
    QProcess game;
    game.setProcessEnvironment(environment(variables));
    game.setWorkingDirectory(folder.path());
    game.start(program, arguments);
    Run run;
    // False after 20 seconds without an end, and also when the program could not be started. The
    // second wait, after the kill, lets the process really end before its QProcess is destroyed.
    // The text goes into err because the tests compare err and so show it when they fail.
    if (!game.waitForFinished(20000)) {
        game.kill();
        game.waitForFinished();
        run.err = QStringLiteral("the program did not end");
        return run;
    }
    run.exitStatus = game.exitStatus();
    run.exitCode = game.exitCode();
    run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    const QStringList leftBehind =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Files left in the folder are reported through err rather than by a check here, since this is
    // no test function. The callers compare err with an exact text, so a single leftover fails the
    // test and its name appears in the failure.
    if (!leftBehind.isEmpty())
        run.err += QStringLiteral("\nleft behind: ") + leftBehind.join(u' ');
    return run;
}

// The game on a machine that lacks some of Qt's window systems: a copy of
// the program whose qt.conf gives it a plugins folder with every platform
// plugin of Qt's but those left out (file name patterns).
class GameWithout {
public:
    // Builds the whole installation before any run: the plugin links, the qt.conf and then the
    // program beside it. Qt looks for qt.conf in the folder of the running program, so the two
    // must stay side by side.
    explicit GameWithout(const QStringList& leftOut)
    {
        // The plugin folder of the Qt this test runs with. The links are of use only if the
        // program is built against that same Qt, as a plugin has to fit the library that loads it.
        const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms"));
        const QDir own(folder_.path());
        own.mkpath(QStringLiteral("plugins/platforms"));
        for (const QString& plugin : plugins.entryList({QStringLiteral("*.so")}, QDir::Files)) {
            // A plugin is left out when its file name matches one of the patterns: "libqwayland-*"
            // drops libqwayland-generic.so but keeps libqxcb.so. Links are enough here, since Qt
            // opens the file they lead to.
            if (!QDir::match(leftOut, plugin))
                QFile::link(plugins.filePath(plugin),
                            own.filePath(QStringLiteral("plugins/platforms/") + plugin));
        }
        // Local to the constructor, so what is written is flushed and the file closed when the
        // constructor returns, before program() can be run by a caller.
        QFile conf(own.filePath(QStringLiteral("qt.conf")));
        if (conf.open(QIODevice::WriteOnly))
            conf.write("[Paths]\nPlugins = " + own.filePath(QStringLiteral("plugins")).toUtf8() +
                       '\n');
        // A real copy and not a link: Qt finds the program's folder from the resolved path of the
        // executable, so a link would lead it back to the built program's folder, past this
        // qt.conf.
        QFile::copy(QStringLiteral(PENTARO_BINARY), program());
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::ExeOwner);
    }
    QString program() const { return folder_.filePath(QStringLiteral("pentaro")); }

private:
    // Owns the copy, the links and qt.conf, and deletes them when the object goes. The object must
    // therefore outlive each run of program().
    QTemporaryDir folder_;
};

const QString summary = QStringLiteral("Pentaro, a five-dice game for the desktop.");
// PENTARO_VERSION has to be a string literal, as it is joined to its neighbours by the compiler.
// The line end belongs to the text because the version rows compare the whole output.
const QString version = QStringLiteral("Pentaro " PENTARO_VERSION "\n");
// Starts with the bracket that closes the reason: the test puts "pentaro: cannot open a display ("
// and the reason in front of it.
const QString desktopNeeded = QStringLiteral("); Pentaro needs a graphical desktop.\n");

} // namespace

// Runs the built program as a separate process and judges it by its output, error text and exit
// status. Qt Test pairs each test slot with the slot of the same name ending in _data and calls
// the test once for each row that slot adds. A test fetches its values by column name and type, so
// a column renamed or retyped must be changed in both. Most tests go through runGame(), which
// waits for the program to end; playsWithQtOptions() drives its own process, since a game that
// comes up does not end by itself.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void printsAndEndsWithoutDisplay_data();
    void printsAndEndsWithoutDisplay();
    void refusesBadCommandLine_data();
    void refusesBadCommandLine();
    void endsWithOneLineWithoutDisplay_data();
    void endsWithOneLineWithoutDisplay();
    void namesThePackageOfAMissingWindowSystem_data();
    void namesThePackageOfAMissingWindowSystem();
    void playsWithQtOptions_data();
    void playsWithQtOptions();
    void speaksThePlayersLanguage_data();
    void speaksThePlayersLanguage();
};

void TestCommandLine::printsAndEndsWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("outContains");
    QTest::addColumn<bool>("outExact");

    // Fragments of the help text, each looked for on its own, so that its layout and the other
    // options can change without breaking these rows.
    const QStringList help{summary, QStringLiteral("-h, -?, --help"),
                           QStringLiteral("-v, --version"), QStringLiteral("--platform <name>"),
                           QStringLiteral("--style <style>")};
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help << false;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help << false;
    QTest::newRow("-?") << QStringList{QStringLiteral("-?")} << help << false;
    // "Fusion" is the value of -style. Were it not taken together with its option, it would count
    // as a file name and the run would be refused with status 2 instead of printing the help.
    QTest::newRow("help after Qt's options")
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                       QStringLiteral("-reverse"), QStringLiteral("--help")}
        << help << false;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringList{version}
                               << true;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QStringList{version} << true;
    // No DISPLAY is set, so starting xcb would fail. The row passes only if the version is printed
    // before the window system named is opened.
    QTest::newRow("version with -platform")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-v")}
        << QStringList{version} << true;
}

void TestCommandLine::printsAndEndsWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, outContains);
    QFETCH(bool, outExact);

    const Run run = runGame(arguments);
    // Compared first, so that a run that did not end fails with its explanation rather than with a
    // bare exit status.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    if (outExact)
        QCOMPARE(run.out, outContains.join(QString()));
    for (const QString& text : outContains)
        QVERIFY2(run.out.contains(text),
                 qPrintable(QStringLiteral("no '%1' in:\n%2").arg(text, run.out)));
}

void TestCommandLine::refusesBadCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("unknown short option")
        << QStringList{QStringLiteral("-x")} << QStringLiteral("pentaro: Unknown option 'x'.");
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--colour")}
                                         << QStringLiteral("pentaro: Unknown option 'colour'.");
    // A mistake outweighs a request for help: the run is refused and, as the test wants empty
    // output, no help is printed.
    QTest::newRow("unknown option beside --help")
        << QStringList{QStringLiteral("--help"), QStringLiteral("-x")}
        << QStringLiteral("pentaro: Unknown option 'x'.");
    QTest::newRow("a file")
        << QStringList{QStringLiteral("game.txt")}
        << QStringLiteral("pentaro: Unexpected argument 'game.txt'; Pentaro takes no files.");
    QTest::newRow("Qt option with = that Qt would pass over")
        << QStringList{QStringLiteral("--platform=offscreen")}
        << QStringLiteral("pentaro: Qt takes '--platform offscreen', not '--platform=offscreen'.");
    QTest::newRow("Qt option without its value")
        << QStringList{QStringLiteral("-platform")}
        << QStringLiteral("pentaro: Missing value after '-platform'.");
}

void TestCommandLine::refusesBadCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);

    const Run run = runGame(arguments);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    // Status 2 stands for a command line that was refused; a display that cannot be opened ends
    // with 1.
    QCOMPARE(run.exitCode, 2);
    // The whole error text is compared, so exactly these two lines may appear, and a further
    // warning from Qt would fail the test.
    QCOMPARE(run.err, firstLine + QStringLiteral("\nTry 'pentaro --help' for more information.\n"));
}

void TestCommandLine::endsWithOneLineWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("why");

    const QString notSet = QStringLiteral("DISPLAY is not set");
    const QString noServer = QStringLiteral("the X server at :99999 does not answer");
    QTest::newRow("DISPLAY unset") << QStringList{} << QStringList{} << notSet;
    QTest::newRow("DISPLAY empty")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=")} << notSet;
    QTest::newRow("xcb asked for, DISPLAY unset")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << notSet;
    QTest::newRow("no X server at DISPLAY")
        << QStringList{} << QStringList{QStringLiteral("DISPLAY=:99999")} << noServer;
    QTest::newRow("no X server at -display")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":99999")} << QStringList{}
        << noServer;
    QTest::newRow("unknown window system")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=nosuch")}
        << QStringLiteral("Qt's window system 'nosuch' does not start");
    // The command line wins over the variable. If the variable won, the offscreen platform would
    // start, the game would keep running, and runGame() would stop it at its time limit.
    QTest::newRow("-platform over QT_QPA_PLATFORM")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuch")}
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
        << QStringLiteral("Qt's window system 'nosuch' does not start");
}

void TestCommandLine::endsWithOneLineWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, why);

    const Run run = runGame(arguments, variables);
    QCOMPARE(run.out, QString());
    // Qt's abort would be a crash with SIGABRT (134 in a shell).
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    // For an unset DISPLAY the pieces give "pentaro: cannot open a display (DISPLAY is not set);
    // Pentaro needs a graphical desktop." and a line end. The comparison is exact, so Qt's own
    // messages about the failed platform must not get through.
    QCOMPARE(run.err, QStringLiteral("pentaro: cannot open a display (") + why + desktopNeeded);
}

void TestCommandLine::namesThePackageOfAMissingWindowSystem_data()
{
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("line");

    const QStringList noWayland{QStringLiteral("libqwayland-*")};
    const QString waylandMissing = QStringLiteral(
        "pentaro: cannot open a display (Qt's window system 'wayland' is not installed; the "
        "package qt6-wayland has it).\n");
    QTest::newRow("QT_QPA_PLATFORM=wayland without qt6-wayland")
        << noWayland << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")}
        << waylandMissing;
    // The variable may list several window systems, to be tried in order. Here xcb is installed
    // but has no DISPLAY, and the line expected is about the first one asked for.
    QTest::newRow("wayland first of two, without qt6-wayland")
        << noWayland << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland;xcb")}
        << waylandMissing;
    QTest::newRow("-platform wayland-egl without qt6-wayland")
        << noWayland << QStringList{QStringLiteral("-platform"), QStringLiteral("wayland-egl")}
        << QStringList{}
        << QStringLiteral("pentaro: cannot open a display (Qt's window system 'wayland-egl' is "
                          "not installed; the package qt6-wayland has it).\n");
    // DISPLAY is set although no server answers there, so that the missing plugin is what the
    // program has to report and not an unset DISPLAY.
    QTest::newRow("X11, the default, without its plugin")
        << QStringList{QStringLiteral("libqxcb.so")} << QStringList{}
        << QStringList{QStringLiteral("DISPLAY=:99999")}
        << QStringLiteral("pentaro: cannot open a display (Qt's window system 'xcb' is not "
                          "installed; the package libqt6gui6 has it).\n");
    // What is installed is not called missing.
    QTest::newRow("X11 installed, wayland not")
        << noWayland << QStringList{} << QStringList{QStringLiteral("DISPLAY=:99999")}
        << QStringLiteral("pentaro: cannot open a display (the X server at :99999 does not "
                          "answer); Pentaro needs a graphical desktop.\n");
}

void TestCommandLine::namesThePackageOfAMissingWindowSystem()
{
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, line);

    // Kept in a variable for the whole test: a temporary object would delete its folder, and the
    // program in it, before the run.
    const GameWithout game(leftOut);
    const Run run = runGame(arguments, variables, game.program());
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, line);
}

void TestCommandLine::playsWithQtOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");

    const QString offscreen = QStringLiteral("offscreen");
    QTest::newRow("-platform") << QStringList{QStringLiteral("-platform"), offscreen}
                               << QStringList{};
    // Qt accepts -style=Fusion with an equals sign, while the same form of --platform is refused
    // in refusesBadCommandLine_data().
    QTest::newRow("--platform, -style=, -reverse")
        << QStringList{QStringLiteral("--platform"), offscreen, QStringLiteral("-style=Fusion"),
                       QStringLiteral("-reverse")}
        << QStringList{};
    QTest::newRow("QT_QPA_PLATFORM")
        << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
}

// Qt's own options pass the command line and reach QApplication: the game
// opens the display they name and keeps running until it is stopped. Qt's
// plugin loader says (QT_DEBUG_PLUGINS) when it loads the platform; the
// guard holds such messages back while the display opens and must hand
// them on once it is open, so that line is the sign that the game is up,
// however long a loaded machine takes to get there.
void TestCommandLine::playsWithQtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    const QString platformLoaded = QStringLiteral("libqoffscreen.so");

    QProcess game;
    game.setProcessEnvironment(
        environment(variables + QStringList{QStringLiteral("QT_DEBUG_PLUGINS=1")}));
    // waitForReadyRead() heeds just the current read channel, which is standard output by default.
    // The plugin messages come on standard error, so without this line they would not wake the
    // wait below.
    game.setReadChannel(QProcess::StandardError);
    game.start(QStringLiteral(PENTARO_BINARY), arguments);
    QString err;
    // The limit only stops a game that hangs before its display is open.
    for (QDeadlineTimer limit(20000); !err.contains(platformLoaded) &&
                                      game.state() != QProcess::NotRunning &&
                                      !limit.hasExpired();) {
        // Waits at most 100 ms at a time, so that an ended process or an expired limit is noticed
        // soon even when nothing is printed.
        game.waitForReadyRead(100);
        // Collected rather than looked at piece by piece, since the name searched for may arrive
        // split over two reads.
        err += QString::fromLocal8Bit(game.readAllStandardError());
    }
    // Up, and still running a moment later.
    const bool running = err.contains(platformLoaded) && !game.waitForFinished(1000);
    // Whether the game was running is settled before this point, so the kill does not count as an
    // end. The wait lets the last output arrive, and the read after it adds that to the text shown
    // on failure.
    game.kill();
    game.waitForFinished();
    err += QString::fromLocal8Bit(game.readAllStandardError());
    QVERIFY2(running, qPrintable(QStringLiteral("the game did not come up, or ended:\n") + err));
    // The program's own error lines begin this way, so one of them means that it complained even
    // though it came up.
    QVERIFY2(!err.contains(u"pentaro:"), qPrintable(err));
}

void TestCommandLine::speaksThePlayersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The narrow no-break space that French typography puts before a colon or semicolon. It is
    // spelled as an escape because it can't be told from a plain space in the source, and the
    // error text must match exactly.
    const QString nb = QStringLiteral("\u202f");
    QTest::newRow("de --help") << "de" << QStringList{"--help"} << 0
                               << "Zeigt diese Hilfe und endet."
                               << "";
    QTest::newRow("fr --help") << "fr" << QStringList{"--help"} << 0
                               << "Affiche cette aide et se termine."
                               << "";
    QTest::newRow("es --help") << "es" << QStringList{"--help"} << 0
                               << "Muestra esta ayuda y termina."
                               << "";
    QTest::newRow("de, a bad option, Qt's words too")
        << "de" << QStringList{"-x"} << 2 << ""
        << "pentaro: Unbekannte Option 'x'.\nMit 'pentaro --help' gibt es mehr Informationen.\n";
    QTest::newRow("es, a file") << "es" << QStringList{"game.txt"} << 2 << ""
                                << "pentaro: Argumento inesperado «game.txt»; Pentaro no abre "
                                   "archivos.\nPruebe «pentaro --help» para más información.\n";
    // No display variable is given, so this is the "DISPLAY unset" case again, in French and with
    // the same exit status 1.
    QTest::newRow("fr, no display")
        << "fr" << QStringList{} << 1 << ""
        << "pentaro" + nb + ": impossible d'ouvrir un affichage (DISPLAY n'est pas défini)" + nb +
               "; Pentaro a besoin d'un bureau graphique.\n";
    QTest::newRow("de, no display")
        << "de" << QStringList{} << 1 << ""
        << "pentaro: kann keine Anzeige öffnen (DISPLAY ist nicht gesetzt); Pentaro braucht "
           "einen grafischen Desktop.\n";
}

// The desktop's language as LANGUAGE names it, whatever LANG says: the
// command line speaks it as the windows do.
void TestCommandLine::speaksThePlayersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // LC_ALL overrides LANG and the other LC_ variables inherited from the tester, so LANGUAGE
    // alone differs between rows. The UTF-8 charset is needed for the accents and quotation marks
    // in the expected texts.
    const Run run = runGame(arguments, {"LANGUAGE=" + language, QStringLiteral("LANG=C.UTF-8"),
                                        QStringLiteral("LC_ALL=C.UTF-8")});
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
    // The help rows look for one translated sentence only, while errors are compared whole above.
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
}

// Gives the test a QCoreApplication, so that the test itself needs no display either. The moc file
// is included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
