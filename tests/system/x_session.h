// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// An X server of the test's own: Xvfb with openbox on a free display, started
// through scripts/xsession (the project's one way of starting an X session),
// and the small process helpers the end-to-end test runs its tools with.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pentaro::realx {

struct Output {
    bool ok = false;
    QByteArray text;
};

// Runs a tool to its end (10 s at most) and returns what it wrote; ok only
// when it exited with status 0.
Output runTool(const QProcessEnvironment& env, const QString& program, const QStringList& args);

// Ends a process the test started, by its own handle.
void stopProcess(QProcess& process);

class XSession {
public:
    XSession() = default;
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Starts the server and the window manager (scripts/xsession's:
    // openbox unless named: metacity, twm, or weston with its X server);
    // on failure says why.
    bool start(QString* why, const QString& windowManager = {});
    // Ends the window manager and the server, if they still run.
    void stop();
    // The X server dies at once, as when it crashes.
    void killServer();

    // The environment every program on this display runs in.
    const QProcessEnvironment& env() const { return env_; }
    QString display() const { return display_; }
    // With weston: its Wayland display, which the programs of the session
    // are not given (they are X clients), for its screenshot tool.
    QString waylandDisplay() const { return waylandDisplay_; }

private:
    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    QString display_;
    QString waylandDisplay_;
    qint64 wmPid_ = 0;
    qint64 serverPid_ = 0;
};

} // namespace pentaro::realx
