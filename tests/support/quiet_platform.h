// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The offscreen platform warns on every raise() and lower() the program asks
// for; those notices say nothing about the game and bury real warnings.
#pragma once

#include <QString>
#include <QtGlobal>

namespace pentaro::testing {

// Drops the platform's "does not support" notices and passes every other
// message on to the test framework's handler. Installed once however often
// it is called, so the handler never ends up passing messages to itself.
inline void quietPlatformNotices()
{
    static const QtMessageHandler next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
                return;
            if (next)
                next(type, context, message);
        });
}

} // namespace pentaro::testing
