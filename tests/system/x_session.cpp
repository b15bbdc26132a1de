// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The X session: scripts/xsession starts Xvfb and openbox and prints the
// display and both process ids; the session ends them by those ids.
#include "tests/system/x_session.h"

#include "tests/system/x_layout.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <sys/types.h>

namespace pentaro::realx {

namespace {

// Others on this machine start X servers from :90 up; these tests keep to
// :150 and above.
constexpr int firstDisplay = 150;

// Whether the process still runs: a zombie waiting for its reaper does not.
bool running(qint64 pid)
{
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end < 0 || end + 2 >= text.size() || text.at(end + 2) != 'Z';
}

// Ends a process of the session by its id: politely, then for good.
void endProcess(qint64 pid)
{
    if (!running(pid))
        return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    for (int i = 0; i < 300 && running(pid); ++i)
        QThread::msleep(10);
    if (running(pid))
        ::kill(static_cast<pid_t>(pid), SIGKILL);
}

} // namespace

Output runTool(const QProcessEnvironment& env, const QString& program, const QStringList& args)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForStarted(5000))
        return {};
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            process.readAllStandardOutput()};
}

void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

XSession::~XSession()
{
    stop();
}

bool XSession::start(QString* why, const QString& windowManager)
{
    if (!runtime_.isValid()) {
        *why = QStringLiteral("no temporary folder");
        return false;
    }
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    env_ = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"QT_QPA_PLATFORM", "QT_QPA_OFFSCREEN_NO_GLX", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR",
          "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
          "QT_STYLE_OVERRIDE", "XAUTHORITY", "SESSION_MANAGER", "DISPLAY"})
        env_.remove(QString::fromLatin1(name));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // openbox with its system-wide settings, whatever this user has.
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime_.filePath(QStringLiteral("config")));
    env_.insert(QStringLiteral("XSESSION_FIRST"), QString::number(firstDisplay));
    if (!windowManager.isEmpty())
        env_.insert(QStringLiteral("XSESSION_WM"), windowManager);
    // A store of games of the session's own: each starts with none kept.
    env_.insert(QStringLiteral("XDG_DATA_HOME"), runtime_.filePath(QStringLiteral("data")));

    QProcess script;
    script.setProcessEnvironment(env_);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(PENTARO_XSESSION),
                  QStringLiteral("%1x%2").arg(screenSize.width()).arg(screenSize.height())});
    if (!script.waitForStarted(5000) || !script.waitForFinished(60000)) {
        stopProcess(script);
        *why = QStringLiteral("scripts/xsession does not finish");
        return false;
    }
    const QString said = QString::fromLocal8Bit(script.readAllStandardOutput());
    // DISPLAY=:N XSESSION_PIDS='WM SERVER', or with weston
    // DISPLAY=:N WAYLAND_DISPLAY=NAME ... XSESSION_PIDS='WESTON'.
    static const QRegularExpression line(QStringLiteral(
        "DISPLAY=(:\\d+)(?: WAYLAND_DISPLAY=(\\S+))?.* XSESSION_PIDS='(\\d+)(?: (\\d+))?'"));
    const QRegularExpressionMatch match = line.match(said);
    if (script.exitCode() != 0 || !match.hasMatch()) {
        *why = QStringLiteral("scripts/xsession failed (are Xvfb and openbox installed? "
                              "scripts/setup): %1")
                   .arg(QString::fromLocal8Bit(script.readAllStandardError()).trimmed());
        return false;
    }
    display_ = match.captured(1);
    waylandDisplay_ = match.captured(2);
    wmPid_ = match.captured(3).toLongLong();
    serverPid_ = match.captured(4).toLongLong();
    env_.remove(QStringLiteral("XSESSION_FIRST"));
    env_.remove(QStringLiteral("XSESSION_WM"));
    env_.insert(QStringLiteral("DISPLAY"), display_);
    return true;
}

void XSession::stop()
{
    endProcess(wmPid_);
    endProcess(serverPid_);
    wmPid_ = serverPid_ = 0;
}

void XSession::killServer()
{
    if (running(serverPid_))
        ::kill(static_cast<pid_t>(serverPid_), SIGKILL);
}

} // namespace pentaro::realx
