// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Which running programs hold games in one history. Each program that
// writes the history keeps a lock file of its own open in a folder beside
// it, locked with a lock the kernel holds for the open file (flock) and lets
// go the moment the program ends, however it ends. Whether the program that
// marked a game as its own still runs is asked of that lock alone, never of
// a process id: a sandbox starts every program under the same one.
#pragma once

#include <QString>

namespace storage {

class OwnerLocks {
public:
    // Locks kept in `folder` (made when needed).
    explicit OwnerLocks(QString folder);
    // Lets go of this program's lock and removes its file.
    ~OwnerLocks();
    OwnerLocks(const OwnerLocks&) = delete;
    OwnerLocks& operator=(const OwnerLocks&) = delete;

    const QString& folder() const { return folder_; }
    // Takes this program's lock under `token`, first clearing the locks of
    // programs that have ended; false when the folder or the file cannot be
    // made or locked.
    bool hold(const QString& token);
    // The program that holds `token` still runs (this one does). The lock
    // file of one that has ended is removed.
    bool isRunning(const QString& token) const;

private:
    QString lockPath(const QString& token) const;
    void clearEnded() const;

    QString folder_;
    QString token_;
    int fd_ = -1;
};

} // namespace storage
