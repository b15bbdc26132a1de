// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The command line and the first contact with the window system. --help and
// --version print and end before any window system is touched, a bad option
// or argument ends with a message, and a display that cannot be opened ends
// with one clear line and exit status 1 instead of Qt's abort.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace startup {

// Exit statuses besides success, as the manual page lists them.
inline constexpr int exitNoDisplay = 1;
inline constexpr int exitBadCommandLine = 2;

// The window system the program is asked to open: Qt's own -platform and
// -display options, or else the environment's QT_QPA_PLATFORM and DISPLAY.
struct DisplayRequest {
    QString platform;
    QString display;
};

// What reading the command line decided: an exit status when the program
// ends here (help, version, a bad command line), else the display to open.
struct CommandLine {
    std::optional<int> exitStatus;
    DisplayRequest display;
};

// Reads argv without a window system: help and version go to stdout, errors
// to stderr. Qt's standard options are accepted and left in argv for
// QApplication. The application name and version must be set before.
CommandLine readCommandLine(int argc, char* argv[]);

// The one line that says the display cannot be opened, and why. A window
// system that is not among those Qt found installed is missing: the line
// names the Debian package that has it.
QString noDisplayMessage(const DisplayRequest& request, const QStringList& installed);

// From construction until opened() (or destruction), Qt's fatal "no platform
// plugin could be initialized" becomes noDisplayMessage() on stderr and exit
// status 1, and the warnings that led to it are dropped. Every other message
// is held back and passed on, in order, once the display is open. One guard
// at a time, around the construction of the QApplication.
class DisplayGuard {
public:
    explicit DisplayGuard(DisplayRequest request);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // The QApplication stands: hands the held messages on and restores the
    // message handler that was there before.
    void opened();

private:
    bool open_ = false;
};

} // namespace startup
