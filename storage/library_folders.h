// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Where the game finds the libraries of its own that it loads while it runs
// (the history module, the SQLite store): next to the program (a build tree,
// where they are built beside the binary), then the private library folder
// of the install the program runs from, which the build names relative to
// the binary. The first folder that holds a library is used.
#pragma once

#include <QString>
#include <QStringList>

namespace storage {

// The folders the game's libraries are looked for in, in order.
QStringList gameLibraryFolders();

// The path of `file` in the first of `folders` that holds it; empty when
// none does.
QString firstHolding(const QStringList& folders, const QString& file);

} // namespace storage
