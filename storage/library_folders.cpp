// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "storage/library_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace storage {

QStringList gameLibraryFolders()
{
    // Asked of the running program at each call, so an install that was moved still finds its
    // libraries. cleanPath() resolves any ".." in the relative part by text alone.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.path(),
            QDir::cleanPath(programFolder.filePath(QStringLiteral(PENTARO_LIBRARY_FROM_BIN)))};
}

QString firstHolding(const QStringList& folders, const QString& file)
{
    // The order of `folders` decides: a file in an earlier one hides its namesakes in later ones.
    for (const QString& folder : folders) {
        QString path = QDir(folder).filePath(file);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace storage
