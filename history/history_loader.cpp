// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "history/history_loader.h"

#include "history/history_module.h"
#include "screens/forms.h"
#include "toolkit/library_loader.h"
#include "toolkit/program.h"

#include <QCoreApplication>

namespace history {

namespace {

// The windows when there are none to show: each request says why.
class UnavailableHistoryWindows final : public screens::HistoryWindows {
public:
    UnavailableHistoryWindows(tk::Program& program, QString why)
        : program_(program)
        , why_(std::move(why))
    {
    }
    void openStatistics() override { program_.messageBox(why_); }
    void openReview(std::vector<pentaro::JournalEntry> /*game*/) override
    {
        // The journal passed in is dropped; only the reason is shown.
        program_.messageBox(why_);
    }

private:
    tk::Program& program_;
    QString why_;
};

std::unique_ptr<screens::HistoryWindows> unavailable(screens::Forms& forms, const QString& reason)
{
    // The reason lands in the middle of the message, before "The game goes on.", so each caller
    // must pass a whole sentence with its own full stop.
    return std::make_unique<UnavailableHistoryWindows>(
        forms.program,
        QCoreApplication::translate("HistoryWindows",
                                    "The scores and reviews cannot be shown: %1 The game goes on.")
            .arg(reason));
}

// Loads the module the first time a window is asked for, and from then on
// hands every request to the windows it made.
class WindowsLoadedOnFirstUse final : public screens::HistoryWindows {
public:
    WindowsLoadedOnFirstUse(screens::Forms& forms, QStringList folders)
        : forms_(forms)
        , folders_(std::move(folders))
    {
    }
    void openStatistics() override { loaded().openStatistics(); }
    void openReview(std::vector<pentaro::JournalEntry> game) override
    {
        loaded().openReview(std::move(game));
    }
    void openStoredReview(std::vector<pentaro::JournalEntry> game, std::int64_t gameId) override
    {
        loaded().openStoredReview(std::move(game), gameId);
    }

private:
    screens::HistoryWindows& loaded()
    {
        // Whatever comes back is kept, including the windows that only explain a failure, so a
        // failed load is not tried again by this object. The store, too, is looked at here, on the
        // first request, and not when the object is made.
        if (!windows_)
            windows_ = loadHistoryWindows(forms_, folders_);
        return *windows_;
    }

    screens::Forms& forms_;
    QStringList folders_;
    std::unique_ptr<screens::HistoryWindows> windows_;
};

} // namespace

QString historyModuleFile()
{
    return QStringLiteral(PENTARO_HISTORY_MODULE_FILE);
}

std::unique_ptr<screens::HistoryWindows> loadHistoryWindows(screens::Forms& forms,
                                                            const QStringList& folders)
{
    // Checked before any library is looked for: the factory takes the store by reference, and
    // forms.store is dereferenced for it below.
    if (!forms.store)
        return unavailable(
            forms, QCoreApplication::translate("HistoryWindows", "no games are kept in this run."));
    const tk::LoadedEntry loaded = tk::loadEntry(historyModuleFile(), folders, historyFactoryName);
    // An empty path means that no folder held the file, so the message names the file and lists
    // the folders searched.
    if (loaded.path.isEmpty())
        return unavailable(forms,
                           QCoreApplication::translate("HistoryWindows", "%1 is in none of %2.")
                               .arg(historyModuleFile(), folders.join(QStringLiteral(", "))));
    const auto make = loaded.as<HistoryWindowsFactory>();
    // Here the file was found but gave no usable factory; the loader's error becomes the reason
    // and gets the full stop that the message needs.
    if (!make)
        return unavailable(forms, loaded.error + u'.');
    // The factory hands over a raw pointer made with new; wrapping it at once leaves the caller as
    // its one owner.
    return std::unique_ptr<screens::HistoryWindows>(make(forms, *forms.store));
}

std::unique_ptr<screens::HistoryWindows> loadedOnFirstUse(screens::Forms& forms,
                                                          QStringList folders)
{
    return std::make_unique<WindowsLoadedOnFirstUse>(forms, std::move(folders));
}

} // namespace history
