// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// A whole program for the exerciser and the timing tests: the forms over the
// game's own Mersenne generator, seeded, and nudged now and then into a run
// of equal values so that five of a kind (and its bonus) really comes up; a
// clock that moves on with every action, over the one whole-program
// fixture; and the bits of housekeeping that let one test process start the
// program again and again after it has ended.
#pragma once

#include "tests/support/message_box_answerer.h"
#include "tests/support/program_fixture.h"

#include "core/random_sources.h"
#include "core/strategy.h"
#include "screens/match_setup.h"
#include "screens/standings_window.h"

#include <QApplication>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace pentaro::exerciser {

using DiceValues = std::array<std::int16_t, 5>;

// The game's generator; every so often one of its values is handed out
// several times running, so that all five dice of a roll can agree.
class StreakyRandom final : public RandomSource {
public:
    explicit StreakyRandom(std::uint64_t seed)
        : real_(seed)
        , bias_(splitMix64(seed ^ 0xb1a5u))
    {
    }
    double next() override
    {
        ++draws;
        if (streak_ > 0) {
            --streak_;
            return held_;
        }
        const double u = real_.next();
        if (bias_() % streakOdds == 0) {
            held_ = u;
            streak_ = 4 + static_cast<int>(bias_() % 6);
        }
        return u;
    }
    void reseed(double seed) override { real_.reseed(seed); }

    // Values handed out so far.
    long draws = 0;

private:
    static constexpr std::uint64_t streakOdds = 30;
    MersenneRandom real_;
    std::mt19937_64 bias_;
    double held_ = 0.0;
    int streak_ = 0;
};

// Time of day that moves on a little with every action.
class SteppingClock final : public Clock {
public:
    float secondsSinceMidnight() const override { return now_; }
    void advance()
    {
        now_ += 0.37f;
        if (now_ >= 86400.0f)
            now_ -= 86400.0f;
    }

private:
    float now_ = 32400.5f;
};

// Best play, worked out once for the whole test process.
inline std::shared_ptr<const Strategy> sharedStrategy()
{
    static const auto strategy = std::make_shared<const Strategy>();
    return strategy;
}

// One run of the program: the two records, the toolkit and every form. A
// test that presses F1 can hand the coach best play ready-made, so that F1
// answers at once and every run replays alike; otherwise the coach works it
// out on demand, as in the game.
struct SeededGame : testing::ProgramOver<StreakyRandom, SteppingClock> {
    explicit SeededGame(std::uint64_t seed, bool coachReady = false)
        : ProgramOver(seed)
    {
        if (coachReady)
            forms.bestPlay().useStrategy(sharedStrategy());
    }
};

// Every form of the program, null where it does not exist now: the title,
// the backdrop, the two roll screens, the sheet, the game-over screen, About,
// a match's setup and its standings.
inline std::array<tk::Form*, 9> formsOf(const screens::Forms& f)
{
    return {f.title.ifLoaded(),      f.backdrop.ifLoaded(),   f.firstRoll.ifLoaded(),
            f.secondRoll.ifLoaded(), f.sheet.ifLoaded(),      f.gameOver.ifLoaded(),
            f.about.ifLoaded(),      f.matchSetup.ifLoaded(), f.standings.ifLoaded()};
}

// The forms now on the screen, in the same order.
inline std::vector<tk::Form*> shownForms(const screens::Forms& f)
{
    std::vector<tk::Form*> shown;
    for (tk::Form* form : formsOf(f)) {
        if (form && form->isVisible())
            shown.push_back(form);
    }
    return shown;
}

using testing::control;
using testing::MessageBoxAnswerer;

// Ending the program calls QCoreApplication::exit(), which outside a running
// event loop only marks the thread as quitting; every later modal loop would
// then return at once. A brief run of the application's loop clears it.
inline void clearQuitRequest()
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The seed of a run: PENTARO_SEED when set, else the given default.
inline std::uint64_t seedFromEnvironment(std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("PENTARO_SEED").toULongLong(&ok, 0);
    return ok ? seed : fallback;
}

// A count from the environment variable, else the given default.
inline long countFromEnvironment(const char* name, long fallback)
{
    bool ok = false;
    const long count = qEnvironmentVariable(name).toLong(&ok);
    return ok && count > 0 ? count : fallback;
}

} // namespace pentaro::exerciser
