// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "screens/coach.h"

#include "screens/best_play.h"
#include "screens/forms.h"
#include "screens/points_text.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "toolkit/accessibility.h"

#include "core/category_scoring.h"
#include "core/game_review.h"
#include "core/strategy.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace screens {

namespace {

// How far the game has gone: its journal's entries that change the dice,
// the sheet or the game. Ticks, refusals, questions to the coach and where
// the sheet stands on the screen do not.
std::size_t movesPlayed(const pentaro::GameJournal& journal)
{
    const std::vector<pentaro::JournalEntry>& game = journal.currentGame();
    return std::size_t(std::count_if(game.begin(), game.end(), [](const pentaro::JournalEntry& e) {
        return e.action != pentaro::PlayAction::Marks &&
               e.action != pentaro::PlayAction::CoachHint &&
               e.action != pentaro::PlayAction::Refusal && !pentaro::placesTheSheet(e.action);
    }));
}

QString expectation(double points)
{
    return QCoreApplication::translate("screens::Coach",
                                       "Best play expects %1 more points from here", nullptr,
                                       pluralOfTenths(points))
        .arg(oneDecimal(points));
}

// The sheet's hint names the category by number and by name.
QString bestCategory(int category)
{
    return QCoreApplication::translate("screens::Coach", "Best: %1, %2. ")
        .arg(category)
        .arg(categoryName(category));
}

// The ticks a hint made, as a screen reader tells them: "Dice 1 and 3
// ticked to roll again."
QString ticksMade(const pentaro::DiceMarks& marks)
{
    QStringList dice;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        if (marks[k])
            dice << QString::number(k + 1);
    }
    if (dice.isEmpty())
        return QCoreApplication::translate(
            "screens::Coach", "No die ticked: best play scores the roll as it stands.");
    return QCoreApplication::translate("screens::Coach", "Dice %1 ticked to roll again.", nullptr,
                                       int(dice.size()))
        .arg(QLocale().createSeparatedList(dice));
}

// A remark is worth making only for what the review calls a mistake: what
// the review lets pass as a small slip, by the cost as both write it (one
// decimal), the coach lets pass.
bool noticeable(double cost)
{
    return pentaro::classOfCost(cost) >= pentaro::ChoiceClass::Mistake;
}

} // namespace

Coach::Coach(Forms& forms, BestPlay& bestPlay)
    : forms_(forms)
    , bestPlay_(bestPlay)
{
    connect(&bestPlay_, &BestPlay::ready, this, [this] { bestPlayReady(); });
}

void Coach::helpOn(PlayScreen screen)
{
    forms_.journal.coachAsked(forms_.state, rollsLeftOn(screen));
    if (bestPlay_.isReady()) {
        deliver(screen);
        return;
    }
    pending_ = screen;
    askedChoice_ = choiceOn(screen);
    askedAtMove_ = movesPlayed(forms_.journal);
    const QString working = tr("Working out best play...");
    say(screen, working);
    tk::announce(&forms_.form(screen), tk::spokenLine(working));
    bestPlay_.prepare();
}

RollScreen& Coach::rollScreen(PlayScreen screen)
{
    if (screen == PlayScreen::FirstRoll)
        return forms_.firstRoll();
    return forms_.secondRoll();
}

int Coach::rollsLeftOn(PlayScreen screen)
{
    // The journal's -1 stands for the sheet.
    return screen == PlayScreen::Sheet ? -1 : rollScreen(screen).rollsLeft();
}

void Coach::say(PlayScreen screen, const QString& text)
{
    if (screen == PlayScreen::Sheet)
        forms_.sheet().showCoachLine(text);
    else
        rollScreen(screen).showCoachLine(text);
}

void Coach::clearLine(PlayScreen screen)
{
    if (screen == PlayScreen::Sheet)
        forms_.sheet().hideCoachLine();
    else
        rollScreen(screen).hideCoachLine();
}

QString Coach::choiceOn(PlayScreen screen)
{
    if (screen == PlayScreen::Sheet)
        return forms_.sheet().typedChoice();
    QString ticks;
    for (const bool marked : rollScreen(screen).marks())
        ticks += marked ? u'1' : u'0';
    return ticks;
}

void Coach::deliver(PlayScreen screen, bool choose)
{
    const pentaro::Strategy& strategy = *bestPlay_.strategy();
    if (screen == PlayScreen::Sheet) {
        ScoreSheetScreen& sheet = forms_.sheet();
        const pentaro::CategoryHint hint = strategy.adviseCategory(forms_.scoreSheet, forms_.state);
        if (hint.best == 0)
            return;
        if (choose)
            sheet.proposeCategory(hint.best);
        const QString line = bestCategory(hint.best) + expectation(hint.bestValue);
        say(screen, line);
        tk::announce(&sheet, line);
        return;
    }
    RollScreen& roll = rollScreen(screen);
    const pentaro::RerollHint hint =
        strategy.adviseReroll(forms_.scoreSheet, forms_.state, rollsLeftOn(screen));
    const QString line = expectation(hint.bestValue);
    say(screen, line);
    if (!choose) {
        tk::announce(&roll, line);
        return;
    }
    // What the hint did and the line, told once: with the focus where the
    // player goes next when the hint is to stop, else at once.
    roll.setMarks(hint.best);
    const QString advice = ticksMade(hint.best) + u' ' + line;
    if (pentaro::rerollMask(hint.best) == 0)
        roll.focusScoreYourRoll(advice);
    else
        tk::announce(&roll, advice);
}

void Coach::bestPlayReady()
{
    const std::optional<PlayScreen> screen = std::exchange(pending_, std::nullopt);
    if (forms_.program.ended() || !screen)
        return;
    // A hint is for the dice and the sheet it was asked about: once the
    // player has rolled or scored, it would answer another question.
    if (movesPlayed(forms_.journal) != askedAtMove_)
        return;
    // A choice the player has made meanwhile stands: the late hint only
    // tells what best play expects.
    if (forms_.form(*screen).isActiveForm())
        deliver(*screen, choiceOn(*screen) == askedChoice_);
}

void Coach::noteReroll(const pentaro::DiceMarks& marks, int rollsLeft, PlayScreen next)
{
    const pentaro::Strategy* strategy = bestPlay_.strategy();
    if (!forms_.journal.coachAskedThisGame() || !strategy)
        return;
    const auto cost =
        strategy->adviseReroll(forms_.scoreSheet, forms_.state, rollsLeft).cost(marks);
    if (!cost || !noticeable(*cost))
        return;
    const bool stopped = pentaro::rerollMask(marks) == 0;
    const int plural = pluralOfTenths(*cost);
    remark(next, (stopped ? tr("Stopping here cost about %1 points", nullptr, plural)
                          : tr("Rolling those dice again cost about %1 points", nullptr, plural))
                     .arg(oneDecimal(*cost)));
}

void Coach::noteScoring(const QString& choice)
{
    const pentaro::Strategy* strategy = bestPlay_.strategy();
    if (!forms_.journal.coachAskedThisGame() || !strategy)
        return;
    const auto category = pentaro::categoryNumber(choice.toStdString());
    if (!category)
        return;
    const auto cost = strategy->adviseCategory(forms_.scoreSheet, forms_.state).cost(*category);
    if (cost && noticeable(*cost))
        remark(PlayScreen::FirstRoll,
               tr("Scoring %1 cost about %2 points", nullptr, pluralOfTenths(*cost))
                   .arg(categoryName(*category), oneDecimal(*cost)));
}

void Coach::remark(PlayScreen screen, const QString& text)
{
    remarkFor_ = screen;
    remark_ = text;
}

void Coach::newGame()
{
    pending_.reset();
    remarkFor_.reset();
    remark_.clear();
}

void Coach::screenActivated(PlayScreen screen, bool fresh)
{
    if (remarkFor_ == screen) {
        say(screen, remark_);
        remarkFor_.reset();
    } else if (fresh) {
        clearLine(screen);
    }
}

} // namespace screens
