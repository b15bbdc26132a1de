// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The game played at random through the real forms over a store file, for
// the test that kills it at random moments (tst_kill_resume). It starts the
// program again whenever the player ends it, each start resuming what the
// file holds. After each action, once the store is open and the program
// still runs, it prints what the screen shows:
//   state <screen> <dice> <marks> <cells> <entries>
// <screen> is the turn's screen (dice, dice1, sheet to score) or "none" (the
// title, a finished game); <dice> the pips of that screen; <marks> its ticks
// (0/1, die 1 first); <cells> the sheet's nineteen value labels joined by
// ';'; <entries> the current game's journal entries (0 for none). When a
// game's last score is in:
//   finished <game id> <final score>
// Usage: resume_child <database file> <seed>
#include "tests/system/exerciser_game.h"
#include "tests/system/random_player.h"

#include "screens/history_windows.h"
#include "storage/game_store.h"

#include <cstdio>

namespace {

using pentaro::exerciser::SeededGame;

// The statistics and review windows are not this program's concern.
class NoHistory final : public screens::HistoryWindows {
public:
    void openStatistics() override {}
    void openReview(std::vector<pentaro::JournalEntry>) override {}
};

void say(const QString& line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

bool shown(const tk::Form* form)
{
    return form && form->isVisible();
}

QString screenOf(SeededGame& game)
{
    const screens::Forms& f = game.forms;
    if (shown(f.title.ifLoaded()) || shown(f.gameOver.ifLoaded()) || game.scoreSheet.isComplete())
        return QStringLiteral("none");
    if (shown(f.sheet.ifLoaded()) && f.sheet.ifLoaded()->state() == tk::WindowState::Maximised)
        return QStringLiteral("sheet");
    if (shown(f.secondRoll.ifLoaded()))
        return QStringLiteral("dice1");
    if (shown(f.firstRoll.ifLoaded()))
        return QStringLiteral("dice");
    return QStringLiteral("?");
}

QString stateLine(SeededGame& game)
{
    screens::Forms& f = game.forms;
    const QString screen = screenOf(game);
    QString dice = QStringLiteral("00000");
    QString marks = QStringLiteral("00000");
    if (screen == u"sheet") {
        dice = pentaro::testing::shownDigits(f.sheet());
    } else if (screen == u"dice" || screen == u"dice1") {
        screens::RollScreen& roll =
            screen == u"dice" ? static_cast<screens::RollScreen&>(f.firstRoll()) : f.secondRoll();
        dice = pentaro::testing::shownDigits(roll);
        marks.clear();
        for (const bool m : roll.marks())
            marks += m ? u'1' : u'0';
    }
    const QStringList cells = f.sheet.isLoaded() && screen != u"none"
                                  ? pentaro::testing::shownCells(f.sheet())
                                  : QStringList(19, QString());
    const qsizetype entries = screen == u"none" ? 0 : qsizetype(game.journal.currentGame().size());
    return QStringLiteral("state %1 %2 %3 %4 %5")
        .arg(screen, dice, marks, cells.join(u';'))
        .arg(entries);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: resume_child <database file> <seed>\n", stderr);
        return 2;
    }
    const std::uint64_t seed = args[2].toULongLong();
    pentaro::exerciser::RandomPlayer player(seed);
    pentaro::testing::MessageBoxAnswerer answerer;
    for (std::uint64_t program = 0;; ++program) {
        {
            storage::GameStore store;
            SeededGame game(pentaro::splitMix64(seed + program));
            game.forms.store = &store;
            game.forms.storePath = args[1];
            game.forms.useHistoryWindows(std::make_unique<NoHistory>());
            game.forms.start();
            QCoreApplication::processEvents();
            while (!game.program.ended()) {
                game.clock.advance();
                const bool wasComplete = game.scoreSheet.isComplete();
                answerer.arm();
                player.act(game);
                QCoreApplication::processEvents();
                // Best play asked for is delivered within the action that asked.
                const auto& entries = game.journal.entries();
                if (!entries.empty() && entries.back().action == pentaro::PlayAction::CoachHint &&
                    !game.forms.bestPlay().isReady()) {
                    game.forms.bestPlay().waitUntilReady();
                    QCoreApplication::processEvents();
                }
                answerer.disarm();
                if (game.program.ended() || !store.isOpen())
                    continue;
                if (!wasComplete && game.scoreSheet.isComplete())
                    say(QStringLiteral("finished %1 %2")
                            .arg(store.currentGameId())
                            .arg(QString::fromStdString(game.scoreSheet.gt)));
                say(stateLine(game));
            }
            player.forget();
        }
        QCoreApplication::processEvents();
        pentaro::exerciser::clearQuitRequest();
    }
}
