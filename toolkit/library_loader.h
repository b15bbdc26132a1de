// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The program's own libraries that it loads while it runs rather than links
// (the SQLite store, the history module): the folders they are looked for
// in, and how one is found, loaded and its one C entry point looked up. It
// needs Qt Core only and is a library of its own (pentaro_library_loader),
// so that the store, which shows no window, loads its back end with it too.
#pragma once

#include <QString>
#include <QStringList>

namespace tk {

// The folders the program's own libraries are looked for in, in order: the
// program's folder (a build tree's game, beside which they are built), the
// private library folder of the install the program runs from (named by
// the build relative to the binary), and the build tree's folder for them
// (tests and tools, which run from elsewhere in the build tree).
QStringList ownLibraryFolders();

// A library's entry point as loaded, or why there is none.
struct LoadedEntry {
    // Where the library was found; empty when none of the folders holds it.
    QString path = {};
    // Null when the library was not found, could not be loaded or has no
    // such entry; then `error` gives the loader's own words.
    QFunctionPointer entry = nullptr;
    QString error = {};

    // The entry as the function type the library defines it with.
    template <class Function> Function as() const
    {
        return reinterpret_cast<Function>(entry); // NOLINT: a C entry point
    }
};

// Loads `file` from the first of `folders` that holds it and looks up its C
// function `entryName`. Every symbol is bound at once, so that a library
// that does not fit the program fails here rather than in the middle of a
// game. A library once loaded stays loaded for the rest of the run.
LoadedEntry loadEntry(const QString& file, const QStringList& folders, const char* entryName);

} // namespace tk
