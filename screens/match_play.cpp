// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/match_play.h"

#include "screens/best_play.h"
#include "screens/coach.h"
#include "screens/forms.h"
#include "screens/game_over.h"
#include "screens/history_windows.h"
#include "screens/match_setup.h"
#include "screens/menus.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/spoken_news.h"
#include "screens/stored_game.h"
#include "storage/game_store.h"
#include "toolkit/accessibility.h"
#include "toolkit/program.h"

#include "core/duel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

namespace screens {

void startMatch(Forms& forms, pentaro::MatchDefinition definition)
{
    // Every play screen goes before the records change, so that no
    // activation on the way reads the match's records half made.
    forms.gameOver().stopAnimation();
    forms.gameOver().hide();
    forms.sheet().hide();
    forms.secondRoll().hide();
    forms.firstRoll().hide();
    // The match is kept from its first entry; the game it ends, as it ends.
    openStore(forms);
    leaveTheGame(forms);
    forms.match = std::make_unique<MatchPlay>(forms, std::move(definition));
    forms.match->begin();
}

MatchPlay::MatchPlay(Forms& forms, pentaro::MatchDefinition definition)
    : forms_(forms)
    , match_(pentaro::Match::create(std::move(definition), clock_))
    , entriesBefore_(forms.journal.entries())
    , listenerBefore_(forms.journal.listener())
{
    forms_.journal.setListener(nullptr);
    storage::GameStore* store = forms_.store;
    if (store)
        store->beginMatch(match_->definition());
    match_->begin();
    // The seats' NewGames, kept with the match in one write.
    for (int seat = 0; store && seat < match_->seatCount(); ++seat)
        store->recordedAtSeat(seat, match_->journal(seat).entries().back());
    setUp();
}

MatchPlay::MatchPlay(Forms& forms, pentaro::MatchDefinition definition,
                     std::vector<std::vector<pentaro::JournalEntry>> journals)
    : forms_(forms)
    , match_(pentaro::Match::create(std::move(definition), clock_))
    , entriesBefore_(forms.journal.entries())
    , listenerBefore_(forms.journal.listener())
{
    forms_.journal.setListener(nullptr);
    match_->restore(std::move(journals));
    setUp();
}

void MatchPlay::setUp()
{
    forms_.bestPlay().prepare();
    pace_.setSingleShot(true);
    connect(&pace_, &QTimer::timeout, this, [this] {
        if (forms_.program.ended())
            return;
        // A menu the player has opened stays open: the step would change
        // the screen under it, and the menu would close with its form.
        if (QApplication::activePopupWidget()) {
            scheduleStep();
            return;
        }
        computerStep();
    });
    connect(&forms_.bestPlay(), &BestPlay::ready, this, [this] {
        if (computerPlaying() && !pace_.isActive())
            scheduleStep();
    });
    forms_.sheet().showStandingsButton(true);
    qApp->installEventFilter(this);
}

MatchPlay::~MatchPlay() = default;

QString MatchPlay::seatName(int seat) const
{
    const pentaro::SeatDefinition& s = match_->seat(seat);
    return s.isComputer() ? levelName(s.level) : QString::fromStdString(s.name);
}

bool MatchPlay::computerPlaying() const
{
    const std::optional<int> seat = match_->currentSeat();
    return seat && match_->seat(*seat).isComputer();
}

void MatchPlay::SeatMirror::recorded(const pentaro::JournalEntry& entry)
{
    play_.match_->journal(play_.seatShown_).restore(play_.forms_.journal.entries());
    if (storage::GameStore* store = play_.forms_.store)
        store->recordedAtSeat(play_.seatShown_, entry);
}

void MatchPlay::seatToScreens(int seat)
{
    seatShown_ = seat;
    forms_.journal.restore(match_->journal(seat).entries());
    forms_.journal.setListener(&mirror_);
    const pentaro::ReplayedGame game = match_->game(seat);
    forms_.state.resetGameState();
    forms_.state.setDice(game.dice);
    forms_.state.closed12 = game.closed12;
    forms_.state.setDealer(match_->dealer(seat));
    forms_.scoreSheet = game.sheet;
    forms_.sheet().resetForNewGame();
    forms_.coach().newGame();
}

void MatchPlay::begin()
{
    beginTurn(*match_->currentSeat());
}

void MatchPlay::resume()
{
    const std::optional<int> seat = match_->currentSeat();
    if (!seat)
        return;
    const pentaro::ReplayedGame game = match_->game(*seat);
    if (game.stage == pentaro::TurnStage::NotStarted) {
        beginTurn(*seat);
        return;
    }
    const bool computer = openSeatTurn(*seat);
    forms_.sheet().showCells();
    resumeTurnScreens(forms_, game);
    if (computer)
        scheduleStep();
}

void MatchPlay::turnScored(const QString& news)
{
    // A computer's scoring is told with its step.
    if (!match_->seat(seatShown_).isComputer() && !news.isEmpty())
        tk::announce(&forms_.sheet(), news);
    // The scoring stays on the sheet for a step, to be seen; then the next
    // seat's turn, or the end.
    holdingScore_ = true;
    setWatching(true);
    scheduleStep();
    emit played();
}

void MatchPlay::afterScoring()
{
    holdingScore_ = false;
    if (const std::optional<int> next = match_->currentSeat())
        beginTurn(*next);
    else
        finish();
}

bool MatchPlay::openSeatTurn(int seat)
{
    seatToScreens(seat);
    // Grey (or not) before a screen shows, so that a person's first roll
    // takes the keyboard as in a game of one.
    const bool computer = match_->seat(seat).isComputer();
    setWatching(computer);
    showWhoseTurn();
    return computer;
}

void MatchPlay::beginTurn(int seat)
{
    const bool computer = openSeatTurn(seat);
    // The seat's turn opens as every turn does: its first roll.
    forms_.firstRoll().show();
    forms_.sheet().hide();
    if (computer)
        scheduleStep();
}

void MatchPlay::showWhoseTurn(const QString& news)
{
    const int seat = seatShown_;
    const QString name = seatName(seat);
    const int turn = std::min(match_->turnsPlayed(seat) + 1, pentaro::categoryCount);
    const bool computer = match_->seat(seat).isComputer();
    //: The window's caption in a match: %1 the player's name
    const QString caption =
        computer ? tr("%1 (the computer) plays").arg(name) : tr("%1's turn").arg(name);
    //: %1 the player's name, %2 the turn (1 to 13)
    const QString line = computer
                             ? tr("The computer, %1, plays its turn %2 of 13.").arg(name).arg(turn)
                             : tr("%1, it is your turn %2 of 13.").arg(name).arg(turn);
    for (TurnLine* t : turnLines()) {
        t->show(caption, line);
        t->showNews(news);
    }
}

std::array<TurnLine*, 3> MatchPlay::turnLines()
{
    return {&forms_.firstRoll().turnLine(), &forms_.secondRoll().turnLine(),
            &forms_.sheet().turnLine()};
}

void MatchPlay::setWatching(bool watching)
{
    // While the computer plays, the screens only show: nothing there takes
    // a click or a key but the menus.
    for (tk::Form* form :
         {static_cast<tk::Form*>(&forms_.firstRoll()), static_cast<tk::Form*>(&forms_.secondRoll()),
          static_cast<tk::Form*>(&forms_.sheet())})
        form->client()->setEnabled(!watching);
}

void MatchPlay::scheduleStep()
{
    pace_.start(forms_.computerPace);
}

void MatchPlay::hurry()
{
    if (!holdingScore_ && !computerPlaying())
        return;
    pace_.stop();
    computerStep();
}

RollScreen& MatchPlay::rollScreenNow()
{
    if (match_->game(seatShown_).stage == pentaro::TurnStage::SecondRoll)
        return forms_.secondRoll();
    return forms_.firstRoll();
}

void MatchPlay::computerStep()
{
    if (holdingScore_) {
        afterScoring();
        return;
    }
    if (!computerPlaying())
        return;
    const pentaro::Strategy* strategy = forms_.bestPlay().strategy();
    if (!strategy)
        return; // best play's ready() plays on
    std::optional<pentaro::DiceMarks> ticks;
    if (pentaro::onRollScreen(match_->game(seatShown_).stage))
        ticks = rollScreenNow().marks();
    const std::optional<pentaro::ComputerStep> step = match_->computerStep(*strategy, ticks);
    if (!step)
        return;
    playStep(*step);
    if (holdingScore_ || computerPlaying())
        scheduleStep();
}

void MatchPlay::playStep(const pentaro::ComputerStep& step)
{
    switch (step.kind) {
    case pentaro::StepKind::Roll:
        forms_.firstRoll().show();
        break;
    case pentaro::StepKind::Tick: {
        RollScreen& screen = rollScreenNow();
        pentaro::DiceMarks marks = screen.marks();
        marks.at(std::size_t(step.die - 1)) = step.ticked;
        screen.setMarks(marks);
        break;
    }
    case pentaro::StepKind::RollAgain:
        rollScreenNow().rollAgain();
        break;
    case pentaro::StepKind::ScoreYourRoll:
        rollScreenNow().scoreYourRoll();
        break;
    case pentaro::StepKind::Score:
        // The category shows in the box for a step before OK takes it.
        if (forms_.sheet().typedChoice() != QString::number(step.category))
            forms_.sheet().proposeCategory(step.category);
        else
            forms_.sheet().ok();
        break;
    }
    const QString news = stepNews(step);
    showWhoseTurn(news);
    // What changes no window is told at once; a roll again or the sheet
    // opening tells its dice as its window opens.
    if (step.kind == pentaro::StepKind::Tick || step.kind == pentaro::StepKind::Score) {
        if (tk::Form* shown = forms_.program.activeForm())
            tk::announce(shown, news);
    }
    emit played();
}

QString MatchPlay::stepNews(const pentaro::ComputerStep& step) const
{
    const pentaro::JournalEntry& last = match_->journal(seatShown_).entries().back();
    switch (step.kind) {
    case pentaro::StepKind::Roll:
        return tr("It rolled %1.").arg(diceText(last.dice));
    case pentaro::StepKind::Tick:
        return step.ticked ? tr("It ticks die %1.").arg(step.die)
                           : tr("It unticks die %1.").arg(step.die);
    case pentaro::StepKind::RollAgain:
        //: %1 the dice rolled again ("1, 4"), %2 the five faces after it
        return tr("It rolled dice %1 again: %2.").arg(dieNumbers(last.marks), diceText(last.dice));
    case pentaro::StepKind::ScoreYourRoll:
        return tr("It scores its roll: %1.").arg(diceText(last.dice));
    case pentaro::StepKind::Score:
        break;
    }
    if (last.action != pentaro::PlayAction::Score)
        return tr("It means to score in %1.").arg(categoryName(step.category));
    //: %1 the category's name
    return tr("It scored %n point(s) in %1.", nullptr, int(last.points))
        .arg(categoryName(step.category));
}

QStringList MatchPlay::standingsLines() const
{
    QStringList lines;
    for (const pentaro::Standing& s : match_->standings().ranked()) {
        //: %1 the rank, %2 the player's name, %3 the total, %4 turns played
        lines << tr("%1. %2: %3 points after %n turn(s)", nullptr, s.turnsPlayed)
                     .arg(s.rank)
                     .arg(seatName(s.seat))
                     .arg(s.total);
    }
    return lines;
}

void MatchPlay::review(int seat)
{
    forms_.history().openReview(match_->journal(seat).currentGame());
}

void MatchPlay::finish()
{
    pace_.stop();
    setWatching(false);
    int shown = 0;
    for (int seat = 0; seat < match_->seatCount(); ++seat) {
        if (!match_->seat(seat).isComputer()) {
            shown = seat;
            break;
        }
    }
    seatToScreens(shown);
    forms_.journal.setListener(nullptr);
    forms_.state.setDealer(nullptr);
    for (TurnLine* t : turnLines())
        t->hide();
    forms_.gameOver().open(QString::fromStdString(forms_.scoreSheet.gt));
    forms_.gameOver().showMatchEnd(matchEndText(shown));
    forms_.sheet().hide();
}

QString MatchPlay::matchEndText(int seat) const
{
    const pentaro::Standings standings = match_->standings();
    QStringList winners;
    for (const int leader : standings.leaders)
        winners << seatName(leader);
    const auto best = int(standings.bySeat.at(std::size_t(standings.leaders.front())).total);
    //: %1 the winner's name
    QString text =
        winners.size() == 1
            ? tr("%1 wins the match with %n point(s).", nullptr, best).arg(winners.front())
            //: %1 the winners' names, as a list
            : tr("%1 share the win with %n point(s).", nullptr, best)
                  .arg(QLocale().createSeparatedList(winners));
    text += u'\n' + standingsLines().join(u'\n');
    if (!match_->definition().sameDice || match_->seat(seat).isComputer())
        return text;
    forms_.bestPlay().waitUntilReady();
    const std::optional<pentaro::DuelFigure> duel =
        pentaro::duelFigure(*match_, seat, *forms_.bestPlay().strategy());
    if (!duel)
        return text;
    const auto bestPlay = int(duel->bestPlayScore);
    const auto behind = int(duel->pointsBehind);
    text += u'\n';
    if (behind >= 0) {
        //: %1 best play's final score, %2 the review's average cost, in points
        text += tr("On the same dice, best play scored %1: your choices cost you %n point(s) "
                   "(the review reckons %2 on average).",
                   nullptr, behind)
                    .arg(bestPlay)
                    .arg(QLocale().toString(duel->choicesCost, 'f', 1));
    } else {
        //: %1 best play's final score
        text += tr("On the same dice, best play scored %1: you beat it by %n point(s).", nullptr,
                   -behind)
                    .arg(bestPlay);
    }
    return text;
}

void MatchPlay::leave()
{
    pace_.stop();
    // Given up for a new game or match: it is not resumed.
    if (forms_.store && !match_->isOver())
        forms_.store->matchAbandoned();
    qApp->removeEventFilter(this);
    setWatching(false);
    for (TurnLine* t : turnLines())
        t->hide();
    forms_.sheet().showStandingsButton(false);
    forms_.state.setDealer(nullptr);
    forms_.journal.restore(entriesBefore_);
    forms_.journal.setListener(listenerBefore_);
}

bool MatchPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The menus keep their keys.
    if (QApplication::activePopupWidget() || (key.modifiers() & Qt::AltModifier) ||
        key.key() == Qt::Key_Alt || key.key() == Qt::Key_F10)
        return false;
    QWidget* window = widget->window();
    if (window != forms_.firstRoll.ifLoaded() && window != forms_.secondRoll.ifLoaded() &&
        window != forms_.sheet.ifLoaded())
        return false;
    // Last, as it replays the seats' journals.
    if (!holdingScore_ && !computerPlaying())
        return false;
    hurry();
    return true;
}

} // namespace screens
