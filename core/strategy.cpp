// The solver behind Strategy. The table holds, for every situation between
// turns, the expected points still to come under best play. It is filled
// level by level, from every category filled down to the fresh game: a
// situation needs only situations with more categories filled, and itself
// when category 12 holds a score (a further five of a kind adds 100 and the
// game goes on in the same situation). Within a turn the dice are worked as
// multisets: 252 rolls of five and 462 keeps of zero to five dice.
// Situations that differ only in the upper total share all of that work, so
// they are solved side by side, one per lane of a block.
#include "strategy.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

namespace pentaro {

namespace {

constexpr int rollCount = 252; // multisets of five dice, numbered first
constexpr int keepCount = 462; // multisets of zero to five dice
constexpr int upperCap = upperBonusThreshold;
constexpr int upperBonus = 35;
constexpr int fiveOfAKindBonus = 100;
constexpr int totalsPerMask = upperCap + 1;
constexpr unsigned maskCount = 1u << 12;
constexpr unsigned allFilled = maskCount - 1;
constexpr int closedMarker = 10; // GameState::closed12 once category 12 is closed
constexpr float minusInfinity = -std::numeric_limits<float>::infinity();

// The twelve categories other than 12 as bits of a mask: categories 1..11
// are bits 0..10 and category 13 is bit 11, so the upper ones are bits 0..5.
unsigned categoryBit(int category)
{
    return 1u << (category == 13 ? 11 : category - 1);
}

// ---- Dice as multisets -----------------------------------------------------

using FaceCounts = std::array<std::uint8_t, 7>; // how many dice show 1..6

int countsKey(const FaceCounts& counts)
{
    int key = 0;
    for (int face = 6; face >= 1; --face)
        key = key * 6 + counts[static_cast<std::size_t>(face)];
    return key;
}

FaceCounts countsOf(const Dice& dice, int skippedMask = 0)
{
    FaceCounts counts{};
    for (int k = 0; k < 5; ++k) {
        if (!(skippedMask & (1 << k)))
            ++counts[static_cast<std::size_t>(dice[static_cast<std::size_t>(k)])];
    }
    return counts;
}

// The multisets with their transitions. Keeps are numbered by size, five
// dice first, so that a keep's one-die-larger neighbours have lower numbers.
struct DiceTables {
    std::array<FaceCounts, keepCount> counts{};
    std::array<float, rollCount> probability{};
    std::array<std::array<std::uint16_t, 6>, keepCount> plusFace{}; // keeps of 0..4 dice
    std::array<std::array<std::uint16_t, 5>, keepCount> minusFace{}; // one per face held
    std::array<std::uint8_t, keepCount> minusCount{};
    std::array<std::array<float, rollCount>, 14> points{}; // by category number
    std::array<std::uint16_t, 6> fives{};
    std::array<bool, rollCount> isFive{};
    std::vector<std::uint16_t> idOfKey = std::vector<std::uint16_t>(46656);

    int idOf(const FaceCounts& c) const { return idOfKey[static_cast<std::size_t>(countsKey(c))]; }
};

void listMultisets(int size, int lowestFace, FaceCounts& counts, std::vector<FaceCounts>& out)
{
    if (size == 0) {
        out.push_back(counts);
        return;
    }
    for (int face = lowestFace; face <= 6; ++face) {
        ++counts[static_cast<std::size_t>(face)];
        listMultisets(size - 1, face, counts, out);
        --counts[static_cast<std::size_t>(face)];
    }
}

Dice diceOf(const FaceCounts& counts)
{
    Dice dice{};
    std::size_t k = 0;
    for (int face = 1; face <= 6; ++face) {
        for (int n = 0; n < counts[static_cast<std::size_t>(face)]; ++n)
            dice[k++] = static_cast<std::int16_t>(face);
    }
    return dice;
}

// The chance of a roll of five: 5! / (product of count!) out of 6^5.
float rollProbability(const FaceCounts& counts)
{
    constexpr std::array<int, 6> factorial = {1, 1, 2, 6, 24, 120};
    int orders = 120;
    for (int face = 1; face <= 6; ++face)
        orders /= factorial[counts[static_cast<std::size_t>(face)]];
    return static_cast<float>(orders / 7776.0);
}

void linkKeeps(DiceTables& t)
{
    for (int id = 0; id < keepCount; ++id) {
        FaceCounts c = t.counts[static_cast<std::size_t>(id)];
        const int size = std::accumulate(c.begin(), c.end(), 0);
        for (std::uint8_t face = 1; face <= 6; ++face) {
            if (size < 5) {
                ++c[face];
                t.plusFace[static_cast<std::size_t>(id)][face - 1u] =
                    static_cast<std::uint16_t>(t.idOf(c));
                --c[face];
            }
            if (c[face] > 0) {
                --c[face];
                auto& n = t.minusCount[static_cast<std::size_t>(id)];
                t.minusFace[static_cast<std::size_t>(id)][n++] = static_cast<std::uint16_t>(t.idOf(c));
                ++c[face];
            }
        }
    }
}

void scoreRolls(DiceTables& t)
{
    int fives = 0;
    for (std::size_t r = 0; r < rollCount; ++r) {
        const Dice dice = diceOf(t.counts[r]);
        t.probability[r] = rollProbability(t.counts[r]);
        for (int c = 1; c <= categoryCount; ++c)
            t.points[static_cast<std::size_t>(c)][r] = static_cast<float>(categoryScore(c, dice));
        t.isFive[r] = isFiveOfAKind(dice);
        if (t.isFive[r])
            t.fives[static_cast<std::size_t>(fives++)] = static_cast<std::uint16_t>(r);
    }
}

DiceTables buildDiceTables()
{
    DiceTables t;
    std::vector<FaceCounts> all;
    FaceCounts scratch{};
    for (int size = 5; size >= 0; --size)
        listMultisets(size, 1, scratch, all);
    for (std::size_t id = 0; id < all.size(); ++id) {
        t.counts[id] = all[id];
        t.idOfKey[static_cast<std::size_t>(countsKey(all[id]))] = static_cast<std::uint16_t>(id);
    }
    linkKeeps(t);
    scoreRolls(t);
    return t;
}

const DiceTables& diceTables()
{
    static const DiceTables tables = buildDiceTables();
    return tables;
}

} // namespace

} // namespace pentaro
