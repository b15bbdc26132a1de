// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// "How did I play?": a finished game's journal read back against best play.
// Every choice the player made (which dice to roll again, or none, on the
// first and second roll; the category scored) is replayed through the rules
// and valued as the coach values it, so that the game can say what each
// choice cost, what each roll of the dice gave, and how the final score
// splits into what best play expected at the start, what the choices cost
// and what the dice gave (luck). The review also gives its figures as the
// window writes them, in tenths of a point, so that what is written adds up
// and a choice's class agrees with the cost written beside it.
#pragma once

#include "core/game_journal.h"
#include "core/strategy.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pentaro {

// A figure as the review writes it: a whole number of tenths of a point,
// the nearest to the figure (halves away from zero). The window writes
// these, never the figures themselves, so that nothing it shows is rounded
// twice or two ways.
using Tenths = std::int64_t;
Tenths tenthsOf(double points);
constexpr double pointsOf(Tenths tenths)
{
    return static_cast<double>(tenths) / 10.0;
}

// How much a choice cost, by thresholds in points of expected final score
// applied to the cost as written (one decimal): a cost written "1.0" is a
// Mistake, never a Small slip.
enum class ChoiceClass : std::uint8_t {
    BestPlay,  // cost below bestPlayTolerance: as good as best play
    SmallSlip, // below smallSlipLimit: too small for the coach to mention
    Mistake,   // below seriousMistakeLimit
    Serious,   // seriousMistakeLimit or more
};
inline constexpr int choiceClassCount = 4;

// The best-play table is held in float: two equally good choices can differ
// by a few hundredths, so anything closer than this is best play.
inline constexpr double bestPlayTolerance = 0.05;
// The coach stays silent below a point; a slip is what it lets pass.
inline constexpr double smallSlipLimit = 1.0;
// A twentieth or so of a typical game's score and more: it changes the game.
inline constexpr double seriousMistakeLimit = 5.0;

ChoiceClass classOfCost(double cost);
ChoiceClass classOfShownCost(Tenths cost);

enum class DecisionKind : std::uint8_t {
    Reroll,   // which dice to roll again (none: stop and score)
    Category, // which category to score
};

// One alternative open at a decision, with its value as the coach reckons it.
struct Alternative {
    // Reroll: the mask of dice rolled again (bit k-1 for die k, 0 = stop);
    // Category: the category number.
    int choice = 0;
    double value = 0.0;
    double cost = 0.0; // best value minus this one's
};

struct Decision {
    DecisionKind kind = DecisionKind::Reroll;
    int turn = 0; // 1..13
    int roll = 0; // which roll of the turn the dice came from: 1, 2 or 3
    Dice dice{};
    // The sheet and category-12 marker as they stood before the choice.
    ScoreSheet sheet;
    int closed12 = 0;
    // The player's choice and best play's, as in Alternative::choice.
    int chosen = 0;
    int best = 0;
    // Category decisions: what the category scored (with any 100 bonus).
    std::int64_t points = 0;
    // Every open alternative, best first.
    std::vector<Alternative> alternatives;
    double bestValue = 0.0;   // expected points still to come under best play
    double chosenValue = 0.0; // the same after the player's choice
    double cost = 0.0;        // bestValue - chosenValue (0 when it was best)
    ChoiceClass choiceClass = ChoiceClass::BestPlay;
    // The grand total before the choice.
    std::int64_t pointsSoFar = 0;
    // Expected final score just before the choice (with best play from
    // here) and just after it (the choice made, best play from then on).
    double expectedBefore = 0.0;
    double expectedAfter = 0.0;
    // No open alternative would cost anything as written (0.0): most often
    // only one was open (the last open category), now and then the few open
    // are worth the same to a tenth. No choice to judge: counted in no
    // class and in no skill figure; its class is BestPlay.
    bool forced = false;
    // The roll that dealt the dice, in GameReview::rolls.
    std::size_t rollIndex = 0;
    // The journal entry that made the choice, in the entries reviewed.
    std::size_t entry = 0;
};

// A roll this large in either direction (as written, one decimal) is very
// lucky or very unlucky. Under best play about one roll in twelve is very
// lucky and one in fifty very unlucky (bench/skill_bench): the dice can
// give far more than they can take (five of a kind gives up to 100 points;
// in 37,000 rolls none took more than 26).
inline constexpr double notableLuck = 10.0;

enum class RollFortune : std::uint8_t {
    Ordinary,
    VeryLucky,   // luck of notableLuck or more
    VeryUnlucky, // luck of -notableLuck or less
};

RollFortune fortuneOf(double luck);

// One roll of the dice and what it gave: the expected final score, best
// play from then on, once the dice had landed, against the value of the
// choice that led to the roll (the dice rolled again, or for a turn's first
// roll the category scored before it, or the game's start).
struct RollLuck {
    int turn = 0;
    int roll = 0;   // 1 for the turn's first roll, 2 and 3 for rolls again
    Dice dice{};    // the faces after the roll
    int rolled = 0; // the dice rolled, as a reroll mask (31 on a first roll)
    double expectedBefore = 0.0;
    double expectedAfter = 0.0;
    double luck = 0.0; // expectedAfter - expectedBefore
    RollFortune fortune = RollFortune::Ordinary;
};

// The final score split as the window writes it, in tenths: expected and
// cost are each the nearest tenth to the figure, as written on their own
// elsewhere; luck takes what rounding leaves, so that finalScore = expected
// - cost + luck holds for the written figures. Luck is the one derived from
// the others by definition, and so lies within 0.1 of its figure.
struct ShownSplit {
    Tenths finalScore = 0;
    Tenths expected = 0;
    Tenths cost = 0;
    Tenths luck = 0;
};

ShownSplit shownSplit(std::int64_t finalScore, double expectedAtStart, double totalCost);

struct GameReview {
    std::int64_t finalScore = 0;
    double expectedAtStart = 0.0; // Strategy::expectedFreshGame()
    double totalCost = 0.0;       // the sum of the decisions' costs
    // What the dice gave beyond expectation: finalScore = expectedAtStart -
    // totalCost + luck, exactly in double arithmetic.
    double luck = 0.0;
    // Unforced decisions per ChoiceClass; forced ones are counted apart.
    std::array<int, choiceClassCount> countOf{};
    int forcedCount = 0;
    std::vector<Decision> decisions;
    // Every roll of the game in order, each turn's first roll included. The
    // rolls' luck, summed in order, plus unplayedLuck is luck, exactly in
    // double arithmetic: every value is a float of the table (24 bits) plus
    // whole points, so their differences and sums need far fewer bits than
    // a double holds and none is rounded.
    std::vector<RollLuck> rolls;
    // The part of luck no roll gave: for a game left unfinished, minus what
    // best play still expected from where it stopped; 0 for a finished game
    // whose journal is in the rules' order (as the game writes it).
    double unplayedLuck = 0.0;

    // The expected final score along the game: expectedAtStart, then each
    // decision's expectedAfter (the last is the final score, up to the
    // table's float precision).
    std::vector<double> expectationLine() const;
    int count(ChoiceClass c) const { return countOf[static_cast<std::size_t>(c)]; }
    ShownSplit shownSplit() const
    {
        return pentaro::shownSplit(finalScore, expectedAtStart, totalCost);
    }
};

// Reviews one game's journal (from its NewGame on; Refusal, Marks and
// CoachHint entries are no choices and are passed over).
GameReview reviewGame(const std::vector<JournalEntry>& game, const Strategy& strategy);

// An alternative's points to come as written beside its cost: best play's
// value as written less the alternative's cost as written, so that the two
// columns agree as written (best play's row is its value to the nearest
// tenth; any other lies within 0.1 of its figure).
Tenths shownValue(const Decision& decision, const Alternative& alternative);

// The alternatives of a decision worth showing: the best `top` and the
// player's own choice whenever it is not among them, best first.
std::vector<Alternative> shownAlternatives(const Decision& decision, std::size_t top = 5);

} // namespace pentaro
