// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/stored_game.h"

#include "screens/forms.h"
#include "screens/match_play.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/title.h"
#include "storage/game_store.h"
#include "toolkit/program.h"

#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>

namespace screens {

namespace {

// How long the title is left to itself before the game is prepared behind
// it: its first frame, and the window behind it that follows, are done by
// then, while no player reaches Go to the Game as soon.
constexpr std::chrono::milliseconds idleBeforePreparing{250};

// Calls `then` once, on the first frame of the window it watches.
class FirstFrameWatch final : public QObject {
public:
    FirstFrameWatch(QObject& owner, std::function<void()> then)
        : QObject(&owner)
        , then_(std::move(then))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && then_) {
            window->removeEventFilter(this);
            std::exchange(then_, {})();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// The sheet up to score the turn's dice, as Score Your Roll or the last
// Roll Again leave it.
void resumeScoring(Forms& forms)
{
    forms.firstRoll(); // its Load runs once per game, as in play
    forms.state.sheetMode = pentaro::sheetScoring;
    forms.sheet().maximiseForScoring();
    forms.sheet().show();
}

// The sheet at its normal size, looked at, as View Scorecard opens it.
void showSheetLookedAt(Forms& forms)
{
    forms.state.sheetMode = pentaro::sheetViewing;
    forms.sheet().show();
}

// A roll screen with its ticks, and the sheet where the player left it:
// put away, in front to look at, or open behind the roll screen.
void resumeRollScreen(Forms& forms, RollScreen& screen, const pentaro::ReplayedGame& replayed)
{
    forms.firstRoll(); // its Load, which puts the sheet away, runs first
    if (replayed.sheetPlace == pentaro::SheetPlace::Behind)
        showSheetLookedAt(forms);
    screen.resume(replayed.marks);
    if (replayed.sheetPlace == pentaro::SheetPlace::InFront)
        showSheetLookedAt(forms);
}

} // namespace

void openStore(Forms& forms)
{
    storage::GameStore* store = forms.store;
    if (!store || store->isOpen())
        return;
    tk::Program& program = forms.program;
    // Shown after the handler that met the problem, once the game is calm.
    QObject::connect(store, &storage::GameStore::problemFound, &program,
                     [&program](const QString& message) {
                         QMetaObject::invokeMethod(
                             &program,
                             [&program, message] {
                                 if (!program.ended())
                                     program.messageBox(message);
                             },
                             Qt::QueuedConnection);
                     });
    store->open(forms.storePath.isEmpty() ? storage::GameStore::defaultPath() : forms.storePath);
    forms.journal.setListener(store);
}

std::optional<storage::LeftPlay> claimLeftPlay(Forms& forms)
{
    if (!forms.store || !forms.journal.entries().empty() || forms.match)
        return std::nullopt;
    openStore(forms);
    return forms.store->claimLeftPlay();
}

void prepareOnceTitleIsUp(Forms& forms)
{
    tk::Form& title = forms.title();
    // Its window is made now: on X11 the window is mapped only once control
    // is back in the event loop.
    title.winId();
    QWindow* window = title.windowHandle();
    if (!window)
        return;
    // Watches for the title's first frame; lives no longer than the title.
    auto* watch = new FirstFrameWatch(title, [&forms, &title] {
        QTimer::singleShot(idleBeforePreparing, &title, [&forms, &title] {
            openStore(forms);
            QTimer::singleShot(0, &title, [&forms] { forms.firstRoll(); });
        });
    });
    window->installEventFilter(watch);
}

bool resumeGame(Forms& forms, std::vector<pentaro::JournalEntry> game)
{
    const pentaro::ReplayedGame replayed = pentaro::replay(game);
    if (game.empty() || replayed.finished)
        return false;
    forms.journal.restore(std::move(game));
    forms.state.resetGameState();
    forms.state.setDice(replayed.dice);
    forms.state.closed12 = replayed.closed12;
    forms.scoreSheet = replayed.sheet;
    forms.sheet().showCells();
    if (replayed.stage == pentaro::TurnStage::NotStarted) {
        forms.firstRoll().show(); // the turn's roll, recorded as in play
        return true;
    }
    resumeTurnScreens(forms, replayed);
    return true;
}

void resumeTurnScreens(Forms& forms, const pentaro::ReplayedGame& replayed)
{
    forms.state.resumeTurn(replayed.rollsLeft);
    // The screens are put back as the journal has them: nothing they do on
    // the way is a new action.
    const pentaro::GameJournal::Hold hold(forms.journal);
    if (replayed.stage == pentaro::TurnStage::Scoring)
        resumeScoring(forms);
    else if (replayed.stage == pentaro::TurnStage::FirstRoll)
        resumeRollScreen(forms, forms.firstRoll(), replayed);
    else
        resumeRollScreen(forms, forms.secondRoll(), replayed);
}

bool resumeMatch(Forms& forms, storage::StoredMatch match)
{
    if (match.over || pentaro::problemWith(match.definition) != pentaro::MatchProblem::None)
        return false;
    forms.match =
        std::make_unique<MatchPlay>(forms, std::move(match.definition), std::move(match.journals));
    forms.match->resume();
    return true;
}

} // namespace screens
