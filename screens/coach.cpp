// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/coach.h"

#include "screens/forms.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"

#include "core/category_scoring.h"
#include "core/strategy.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace screens {

namespace {

// How far the game has gone: its journal's entries that change the dice,
// the sheet or the game. Ticks, refusals and questions to the coach do not.
std::size_t movesPlayed(const pentaro::GameJournal& journal)
{
    const std::vector<pentaro::JournalEntry>& game = journal.currentGame();
    return std::size_t(std::count_if(game.begin(), game.end(), [](const pentaro::JournalEntry& e) {
        return e.action != pentaro::PlayAction::Marks &&
               e.action != pentaro::PlayAction::CoachHint &&
               e.action != pentaro::PlayAction::Refusal;
    }));
}

// Points to one decimal, as the desktop's language writes them ("231,4" in
// German).
QString oneDecimal(double points)
{
    return QLocale().toString(points, 'f', 1);
}

QString expectation(double points)
{
    return QCoreApplication::translate("screens::Coach",
                                       "Best play expects %1 more points from here")
        .arg(oneDecimal(points));
}

// "Stopping here cost about 7.5 points".
QString costRemark(const QString& choice, double points)
{
    return QCoreApplication::translate("screens::Coach", "%1 cost about %2 points")
        .arg(choice, oneDecimal(points));
}

// The sheet's hint names the category by number and by name.
QString bestCategory(int category)
{
    return QCoreApplication::translate("screens::Coach", "Best: %1, %2. ")
        .arg(category)
        .arg(categoryName(category));
}

// A remark is worth making only when the choice cost more than a point.
constexpr double noticeableCost = 1.0;

} // namespace

Coach::Coach(Forms& forms)
    : forms_(forms)
{
}

Coach::~Coach()
{
    if (solver_.joinable())
        solver_.join();
}

void Coach::helpOn(Screen screen)
{
    forms_.journal.coachAsked(forms_.state, rollsLeftOn(screen));
    if (strategy_) {
        deliver(screen);
        return;
    }
    pending_ = screen;
    askedChoice_ = choiceOn(screen);
    askedAtMove_ = movesPlayed(forms_.journal);
    say(screen, tr("Working out best play..."));
    startSolving();
}

RollScreen& Coach::rollScreen(Screen screen)
{
    if (screen == Screen::FirstRoll)
        return forms_.dice();
    return forms_.dice1();
}

tk::Form& Coach::formOn(Screen screen)
{
    return forms_.form(screen);
}

int Coach::rollsLeftOn(Screen screen)
{
    // The journal's -1 stands for the sheet.
    return screen == Screen::Sheet ? -1 : rollScreen(screen).rollsLeft();
}

void Coach::say(Screen screen, const QString& text)
{
    if (screen == Screen::Sheet)
        forms_.dice2().showCoachLine(text);
    else
        rollScreen(screen).showCoachLine(text);
}

QString Coach::choiceOn(Screen screen)
{
    if (screen == Screen::Sheet)
        return forms_.dice2().typedChoice();
    QString ticks;
    for (const bool marked : rollScreen(screen).marks())
        ticks += marked ? u'1' : u'0';
    return ticks;
}

void Coach::deliver(Screen screen, bool choose)
{
    if (screen == Screen::Sheet) {
        ScoreSheetScreen& sheet = forms_.dice2();
        const pentaro::CategoryHint hint = strategy_->adviseCategory(forms_.sheet, forms_.state);
        if (hint.best == 0)
            return;
        if (choose)
            sheet.proposeCategory(hint.best);
        say(screen, bestCategory(hint.best) + expectation(hint.bestValue));
        return;
    }
    RollScreen& roll = rollScreen(screen);
    const pentaro::RerollHint hint =
        strategy_->adviseReroll(forms_.sheet, forms_.state, rollsLeftOn(screen));
    if (choose) {
        roll.setMarks(hint.best);
        if (pentaro::rerollMask(hint.best) == 0)
            roll.focusScoreYourRoll();
    }
    say(screen, expectation(hint.bestValue));
}

void Coach::startSolving()
{
    if (solver_.joinable())
        return;
    solver_ = std::thread([this] {
        auto strategy = std::make_shared<const pentaro::Strategy>();
        QMetaObject::invokeMethod(
            this, [this, strategy] { solved(strategy); }, Qt::QueuedConnection);
    });
}

void Coach::solved(std::shared_ptr<const pentaro::Strategy> strategy)
{
    if (solver_.joinable())
        solver_.join();
    if (!strategy_)
        strategy_ = std::move(strategy);
    emit ready();
    const Screen screen = std::exchange(pending_, Screen::None);
    if (forms_.program.ended() || screen == Screen::None)
        return;
    // A hint is for the dice and the sheet it was asked about: once the
    // player has rolled or scored, it would answer another question.
    if (movesPlayed(forms_.journal) != askedAtMove_)
        return;
    // A player who has chosen for himself meanwhile keeps his choice: the
    // late hint only tells what best play expects.
    if (formOn(screen).isActiveForm())
        deliver(screen, choiceOn(screen) == askedChoice_);
}

void Coach::prepare()
{
    if (!strategy_)
        startSolving();
}

void Coach::waitUntilReady()
{
    if (!strategy_ && !solver_.joinable())
        startSolving();
    while (!strategy_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Coach::useStrategy(std::shared_ptr<const pentaro::Strategy> strategy)
{
    if (solver_.joinable())
        solver_.join();
    strategy_ = std::move(strategy);
}

void Coach::noteReroll(const pentaro::DiceMarks& marks, int rollsLeft, Screen next)
{
    if (!forms_.journal.coachAskedThisGame() || !strategy_)
        return;
    const auto cost = strategy_->adviseReroll(forms_.sheet, forms_.state, rollsLeft).cost(marks);
    if (!cost || *cost <= noticeableCost)
        return;
    const bool stopped = pentaro::rerollMask(marks) == 0;
    const QString what = stopped ? tr("Stopping here") : tr("Rolling those dice again");
    remark(next, costRemark(what, *cost));
}

void Coach::noteScoring(const QString& choice)
{
    if (!forms_.journal.coachAskedThisGame() || !strategy_)
        return;
    const auto category = pentaro::categoryNumber(choice.toStdString());
    if (!category)
        return;
    const auto cost = strategy_->adviseCategory(forms_.sheet, forms_.state).cost(*category);
    if (cost && *cost > noticeableCost)
        remark(Screen::FirstRoll, costRemark(tr("Scoring %1").arg(categoryName(*category)), *cost));
}

void Coach::remark(Screen screen, const QString& text)
{
    remarkFor_ = screen;
    remark_ = text;
}

void Coach::newGame()
{
    pending_ = Screen::None;
    remarkFor_ = Screen::None;
    remark_.clear();
}

void Coach::screenActivated(Screen screen, bool fresh)
{
    if (remarkFor_ == screen) {
        say(screen, remark_);
        remarkFor_ = Screen::None;
    } else if (fresh && screen == Screen::Sheet) {
        forms_.dice2().hideCoachLine();
    } else if (fresh) {
        rollScreen(screen).hideCoachLine();
    }
}

} // namespace screens
