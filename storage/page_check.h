// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The whole-file check of the history: every page read once (SQLite's
// quick_check) on a read-only connection of its own, in a thread of its
// own, once the game is up. It takes about a second at 100,000 games, so
// neither the opening nor a click waits for it; what it finds is handled
// by the store's writer (storage/store_writer.h).
#pragma once

#include "storage/database_file.h"

#include <functional>
#include <mutex>
#include <optional>
#include <thread>

struct sqlite3;

namespace storage {

class PageCheck {
public:
    // Starts checking the file `access` reaches. `done` is called once on
    // the check's thread with whether every page is sound, or with nothing
    // when the check could not tell (stopped first, the file could not be
    // opened for it, another program held it).
    PageCheck(DatabaseFile::ReaderAccess access,
              std::function<void(std::optional<bool> sound)> done);
    // Stops a check still running (SQLite is interrupted) and waits for it.
    ~PageCheck();
    PageCheck(const PageCheck&) = delete;
    PageCheck& operator=(const PageCheck&) = delete;

private:
    void check(const DatabaseFile::ReaderAccess& access,
               const std::function<void(std::optional<bool>)>& done);

    std::mutex mutex_;
    sqlite3* running_ = nullptr; // the check's connection while it reads
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace storage
