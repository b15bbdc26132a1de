// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
//
// The game played at random through the real forms over a store file, for
// the test that kills it at random moments (tst_kill_resume). It starts the
// program again whenever the player ends it, each start resuming what the
// file holds. After each action, once the store is open and the program
// still runs, it waits until the store has written the action's entries
// and prints what the screen shows:
//   state <screen> <dice> <marks> <cells> <entries>
// <screen> is the front screen (tests/support/front_screen.h) or "none" (the
// title, a finished game); <dice> the pips of the form in front; <marks> the
// ticks of the roll screen shown (0/1, die 1 first); <cells> the sheet's
// nineteen value labels joined by ';'; <entries> the current game's journal
// entries (0 for none). The first state after the action that opened the
// store (Go to the Game) is printed as "resumed" instead of "state". When a
// game's last score is in:
//   finished <game id> <final score>
// Usage: resume_child <database file> <seed>
#include "tests/support/front_screen.h"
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

// The play forms in the order they were last active, the latest last: the
// latest on the screen is in front of the others, whatever window (the
// About box) may stand before them all.
std::vector<QPointer<tk::Form>> playFormsActive;

const tk::Form* frontPlayForm()
{
    for (auto form = playFormsActive.rbegin(); form != playFormsActive.rend(); ++form) {
        if (shown(*form))
            return *form;
    }
    return nullptr;
}

bool isPlayForm(const screens::Forms& f, const tk::Form* form)
{
    return form && (form == f.firstRoll.ifLoaded() || form == f.secondRoll.ifLoaded() ||
                    form == f.sheet.ifLoaded());
}

// The play forms on the screen and the one in front; "none" off the turn.
QString screenOf(SeededGame& game)
{
    const screens::Forms& f = game.forms;
    if (shown(f.title.ifLoaded()) || shown(f.gameOver.ifLoaded()) || game.scoreSheet.isComplete())
        return QStringLiteral("none");
    QStringList forms;
    if (shown(f.firstRoll.ifLoaded()))
        forms << pentaro::testing::firstRollForm;
    if (shown(f.secondRoll.ifLoaded()))
        forms << pentaro::testing::secondRollForm;
    if (shown(f.sheet.ifLoaded()))
        forms << pentaro::testing::sheetShown(f.sheet.ifLoaded()->state() ==
                                              tk::WindowState::Maximised);
    const tk::Form* front = frontPlayForm();
    return pentaro::testing::frontScreen(forms, front ? front->objectName() : QStringLiteral("?"));
}

// The roll screen on the screen, if one is.
const screens::RollScreen* rollShown(const screens::Forms& f)
{
    if (shown(f.firstRoll.ifLoaded()))
        return f.firstRoll.ifLoaded();
    return shown(f.secondRoll.ifLoaded()) ? f.secondRoll.ifLoaded() : nullptr;
}

QString stateLine(SeededGame& game, const char* kind)
{
    screens::Forms& f = game.forms;
    const QString screen = screenOf(game);
    QString dice = QStringLiteral("00000");
    QString marks = QStringLiteral("00000");
    if (screen != u"none") {
        const tk::Form* front = frontPlayForm();
        const tk::Form* diceShown = front && front == f.sheet.ifLoaded() ? front : rollShown(f);
        if (diceShown)
            dice = pentaro::testing::shownDigits(*diceShown);
        if (const screens::RollScreen* roll = rollShown(f)) {
            marks.clear();
            for (const bool m : roll->marks())
                marks += m ? u'1' : u'0';
        }
    }
    const QStringList cells = f.sheet.isLoaded() && screen != u"none"
                                  ? pentaro::testing::shownCells(f.sheet())
                                  : QStringList(19, QString());
    const qsizetype entries = screen == u"none" ? 0 : qsizetype(game.journal.currentGame().size());
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(QLatin1String(kind), screen, dice, marks, cells.join(u';'))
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
            QObject::connect(&game.program, &tk::Program::activated, &game.program,
                             [&game](tk::Form* form) {
                                 if (!isPlayForm(game.forms, form))
                                     return;
                                 std::erase(playFormsActive, form);
                                 playFormsActive.emplace_back(form);
                             });
            game.forms.start();
            QCoreApplication::processEvents();
            while (!game.program.ended()) {
                game.clock.advance();
                const bool wasComplete = game.scoreSheet.isComplete();
                const bool wasOpen = store.isOpen();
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
                // What the screen shows is in the file.
                store.waitForWrites();
                if (!wasComplete && game.scoreSheet.isComplete())
                    say(QStringLiteral("finished %1 %2")
                            .arg(store.currentGameId())
                            .arg(QString::fromStdString(game.scoreSheet.gt)));
                say(stateLine(game, wasOpen ? "state" : "resumed"));
            }
            player.forget();
            playFormsActive.clear();
        }
        QCoreApplication::processEvents();
        pentaro::exerciser::clearQuitRequest();
    }
}
