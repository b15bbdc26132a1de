// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/history_loader.h"

#include "screens/forms.h"
#include "storage/library_folders.h"
#include "toolkit/program.h"

#include <QCoreApplication>
#include <QLibrary>

namespace screens {

namespace {

// The windows when there are none to show: each request says why.
class UnavailableHistoryWindows final : public HistoryWindows {
public:
    UnavailableHistoryWindows(tk::Program& program, QString why)
        : program_(program)
        , why_(std::move(why))
    {
    }
    void openStatistics() override { program_.messageBox(why_); }
    void openReview(std::vector<pentaro::JournalEntry> /*game*/) override
    {
        program_.messageBox(why_);
    }

private:
    tk::Program& program_;
    QString why_;
};

std::unique_ptr<HistoryWindows> unavailable(Forms& forms, const QString& reason)
{
    return std::make_unique<UnavailableHistoryWindows>(
        forms.program,
        QCoreApplication::translate("HistoryWindows",
                                    "The scores and reviews cannot be shown: %1 The game goes on.")
            .arg(reason));
}

} // namespace

QString historyModuleFile()
{
    return QStringLiteral(PENTARO_HISTORY_MODULE_FILE);
}

QStringList historyModuleFolders()
{
    return storage::gameLibraryFolders();
}

std::unique_ptr<HistoryWindows> loadHistoryWindows(Forms& forms, const QStringList& folders)
{
    if (!forms.store)
        return unavailable(
            forms, QCoreApplication::translate("HistoryWindows", "no games are kept in this run."));
    const QString path = storage::firstHolding(folders, historyModuleFile());
    if (path.isEmpty())
        return unavailable(forms,
                           QCoreApplication::translate("HistoryWindows", "%1 is in none of %2.")
                               .arg(historyModuleFile(), folders.join(QStringLiteral(", "))));
    // The module stays loaded for the rest of the run (the QLibrary object
    // going away does not unload it). Every symbol is bound now, so a module
    // that does not fit the program fails here rather than in the middle of
    // a game.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const auto make = reinterpret_cast<HistoryWindowsFactory>( // NOLINT: the C entry point
        library.resolve(historyFactoryName));
    if (!make)
        return unavailable(forms, library.errorString() + u'.');
    return std::unique_ptr<HistoryWindows>(make(forms, *forms.store));
}

} // namespace screens
