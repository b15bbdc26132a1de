// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "toolkit/library_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tk {

namespace {

// The path of `file` in the first of `folders` that holds it; empty when
// none does.
QString firstHolding(const QStringList& folders, const QString& file)
{
    for (const QString& folder : folders) {
        QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace

QStringList ownLibraryFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.path(),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(PENTARO_LIBRARY_FROM_BIN))),
            QStringLiteral(PENTARO_LIBRARY_BUILD_DIR)};
}

LoadedEntry loadEntry(const QString& file, const QStringList& folders, const char* entryName)
{
    LoadedEntry loaded{.path = firstHolding(folders, file)};
    if (loaded.path.isEmpty())
        return loaded;
    // The QLibrary object going away does not unload the library.
    QLibrary library(loaded.path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    loaded.entry = library.resolve(entryName);
    if (!loaded.entry)
        loaded.error = library.errorString();
    return loaded;
}

} // namespace tk
