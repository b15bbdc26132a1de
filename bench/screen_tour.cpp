// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// Visits every screen with the dice and the clock scripted, the statistics
// and review windows over a store of a few finished games included, and a
// match of the player against two computer levels and a duel against best
// play on the same dice at the end, and
// after each step lets the screen settle and saves the whole X display with
// ImageMagick (`import -window root`), so that two builds can be compared
// pixel for pixel with `compare -metric AE`.
//
// The screens speak the desktop's language, as the game's do (LANGUAGE=de).
//
// Usage: screen_tour OUTPUT_DIR
#include "core/game_journal.h"
#include "history/history_windows_impl.h"
#include "screens/about.h"
#include "screens/best_play.h"
#include "screens/forms.h"
#include "screens/game_over.h"
#include "screens/match_play.h"
#include "screens/match_setup.h"
#include "screens/roll_screens.h"
#include "screens/score_sheet_screen.h"
#include "screens/standings_window.h"
#include "screens/title.h"
#include "storage/game_store.h"
#include "toolkit/controls.h"
#include "toolkit/program.h"
#include "toolkit/style.h"
#include "toolkit/translations.h"

#include "tests/support/control_lookup.h"
#include "tests/support/scripted_sources.h"
#include "tests/support/stored_games.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

using pentaro::testing::control;

struct Game {
    pentaro::testing::ScriptedRandom random;
    pentaro::testing::ScriptedClock clock;
    pentaro::GameState state{random, clock};
    pentaro::ScoreSheet scoreSheet;
    pentaro::testing::ScriptedWallClock wallClock;
    pentaro::GameJournal journal{wallClock};
    tk::Program program;
    screens::Forms forms{program, state, scoreSheet, journal};
};

// A player's history of a few finished games, a day apart, as the
// statistics and review windows read it.
struct History {
    explicit History(screens::Forms& forms)
        : windows(forms, store)
    {
        store.open(folder.filePath(QStringLiteral("pentaro.sqlite")));
        std::int64_t start = 1'790'000'000'000;
        for (const int score : {187, 243, 152, 210, 199, 265, 174}) {
            pentaro::testing::record(store, pentaro::testing::finishedGame(score, start));
            start += 24 * 3'600'000;
        }
    }
    QTemporaryDir folder;
    storage::GameStore store;
    history::HistoryWindowsImpl windows;
};

using Step = std::pair<const char*, std::function<void()>>;

// The match setup's seats as their lists read, the first one's name kept.
void setSeats(screens::Forms& f, const QStringList& seats, bool sameDice)
{
    for (int seat = 0; seat < pentaro::maxSeats; ++seat) {
        auto* choice = control<QComboBox>(f.matchSetup(), QStringLiteral("seat%1").arg(seat + 1));
        const QString wanted = seat < seats.size() ? seats[seat] : QStringLiteral("Nobody");
        choice->setCurrentIndex(choice->findText(wanted, Qt::MatchStartsWith));
    }
    control<QLineEdit>(f.matchSetup(), QStringLiteral("name1"))->setText(QStringLiteral("Anna"));
    control<QCheckBox>(f.matchSetup(), QStringLiteral("sameDice"))->setChecked(sameDice);
}

// The person scores each turn in the first empty category; the computers'
// turns are hurried along, to the end of the match.
void playToTheEnd(screens::Forms& f, const std::function<void(int)>& scoreIn)
{
    while (f.match && !f.match->match().isOver()) {
        if (!f.match->computerPlaying() && f.program.activeForm() == &f.firstRoll() &&
            f.firstRoll().client()->isEnabled()) {
            int open = 1;
            while (!f.scoreSheet.category(open).empty())
                ++open;
            scoreIn(open);
        } else {
            f.match->hurry();
        }
    }
    // The last scoring's pause.
    f.match->hurry();
}

std::vector<Step> tour(Game& game, History& history)
{
    screens::Forms& f = game.forms;
    history::HistoryWindowsImpl& windows = history.windows;
    const std::function<void(int)> scoreIn = [&f](int category) {
        control<QPushButton>(f.firstRoll(), "Command3")->click();
        control<QComboBox>(f.sheet(), "Combo1")->setEditText(QString::number(category));
        control<QPushButton>(f.sheet(), "Command1")->click();
    };
    return {
        {"title", [] {}},
        {"first-roll",
         [&] {
             game.random.queueFaceDigits("62114");
             control<QPushButton>(f.title(), "Command1")->click();
         }},
        {"first-roll-ticked", [&] { control<QCheckBox>(f.firstRoll(), "Check5")->click(); }},
        {"second-roll",
         [&] {
             game.random.queueFaceDigits("3");
             control<QPushButton>(f.firstRoll(), "Command1")->click();
         }},
        {"sheet-viewing", [&] { control<QPushButton>(f.secondRoll(), "Command2")->click(); }},
        {"second-roll-again", [&] { control<QPushButton>(f.sheet(), "Command2")->click(); }},
        {"sheet-scoring", [&] { control<QPushButton>(f.secondRoll(), "Command3")->click(); }},
        {"sheet-scored",
         [&] {
             control<QComboBox>(f.sheet(), "Combo1")->setEditText(QStringLiteral("1"));
             control<QPushButton>(f.sheet(), "Command1")->click();
         }},
        {"next-first-roll", [&] { control<QPushButton>(f.sheet(), "Command2")->click(); }},
        {"about", [&] { f.about().show(); }},
        {"game-over",
         [&f, scoreIn] {
             control<QPushButton>(f.about(), "Command1")->click();
             for (int category = 2; category <= 13; ++category) {
                 scoreIn(category);
                 if (category < 13)
                     control<QPushButton>(f.sheet(), "Command2")->click();
             }
             control<QPushButton>(f.sheet(), "Command3")->click();
         }},
        {"statistics",
         [&windows] {
             windows.openStatistics();
             control<QTableWidget>(windows.statistics(), "topTen")->selectRow(0);
         }},
        {"review", [&windows] { control<QPushButton>(windows.statistics(), "review")->click(); }},
        {"match-setup",
         [&] {
             windows.review().hide();
             windows.statistics().hide();
             control<QPushButton>(f.gameOver(), "Command2")->click();
             game.random.queueFaceDigits("35321");
             control<QPushButton>(f.title(), "Command1")->click();
             f.matchSetup().show();
             setSeats(f, {"A person", "Computer: Beginner", "Computer: Strong"}, false);
         }},
        {"match-person-turn",
         [&] {
             game.random.queueFaceDigits("44236");
             control<QPushButton>(f.matchSetup(), "start")->click();
         }},
        {"match-computer-turn",
         [&, scoreIn] {
             game.random.queueFaceDigits("5514366232511");
             scoreIn(13);
             for (int step = 0; step < 4; ++step)
                 f.match->hurry();
         }},
        {"match-standings",
         [&] {
             while (f.match->computerPlaying() || f.program.activeForm() != &f.firstRoll())
                 f.match->hurry();
             control<QPushButton>(f.firstRoll(), "Command2")->click();
             control<QPushButton>(f.sheet(), "standingsButton")->click();
         }},
        {"duel-end",
         [&, scoreIn] {
             f.standings().hide();
             f.matchSetup().show();
             setSeats(f, {"A person", "Computer: Best play"}, true);
             control<QPushButton>(f.matchSetup(), "start")->click();
             playToTheEnd(f, scoreIn);
         }},
    };
}

void shoot(const QString& file)
{
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), file});
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    tk::installFontSubstitutes();
    tk::installFocusMark();
    const tk::Translations translations(QStringLiteral("pentaro"));
    Game game;
    // The match's seats kept beside the shots; its dice and its computers'
    // choices fixed; its computers' steps played by the tour.
    game.forms.settingsPath = out + QStringLiteral("/match.ini");
    game.forms.matchSeed = [] { return std::uint64_t{24}; };
    game.forms.computerPace = std::chrono::hours(1);
    History history(game.forms);
    // Best play's figures are on the history windows from their first frame.
    game.forms.bestPlay().waitUntilReady();
    game.forms.start();
    const std::vector<Step> steps = tour(game, history);
    std::size_t next = 0;
    QTimer timer;
    timer.setInterval(700);
    QObject::connect(&timer, &QTimer::timeout, &app, [&] {
        shoot(QStringLiteral("%1/%2-%3.png")
                  .arg(out)
                  .arg(next, 2, 10, QLatin1Char('0'))
                  .arg(QString::fromLatin1(steps[next].first)));
        if (++next == steps.size()) {
            QCoreApplication::exit(0);
            return;
        }
        steps[next].second();
    });
    timer.start();
    return QApplication::exec();
}
