// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
// The multisets of dice behind the strategy's turn solver: listed once, with
// their chances, their points and their links.
#include "core/dice_multisets.h"

#include <numeric>

namespace pentaro {

namespace {

// Each face added is at least as high as the one before, so every multiset comes out once: 2 then
// 5 is listed, 5 then 2 is not. counts is shared by the whole recursion, and each call leaves it
// as it found it.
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

// Writes the faces in ascending order. The counts may total five at most, the size of the array;
// with fewer, the remaining dice stay 0.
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
    // For 2 2 2 5 5 this is 120 / 6 / 2 = 10 orders, a chance of 10 in 7776. Every division comes
    // out exact.
    int orders = 120;
    for (int face = 1; face <= 6; ++face)
        orders /= factorial[counts[static_cast<std::size_t>(face)]];
    return static_cast<float>(orders / 7776.0);
}

// Looks up ids through the key table, so that table must already hold every multiset from no dice
// to five.
void linkKeeps(DiceMultisets& multisets)
{
    for (std::size_t id = 0; id < keepCount; ++id) {
        FaceCounts counts = multisets.counts[id];
        const int size = std::accumulate(counts.begin(), counts.end(), 0);
        for (std::uint8_t face = 1; face <= 6; ++face) {
            // A full set of five has no larger neighbour, so its withOneMore entries are not
            // written.
            if (size < 5) {
                ++counts[face];
                multisets.withOneMore[id][face - 1u] =
                    static_cast<std::uint16_t>(multisets.idOf(counts));
                --counts[face];
            }
            // Unlike withOneMore, which is indexed by face, this list is packed: 2 2 5 gets two
            // entries, first 2 5 and then 2 2, and the count says how many are valid.
            if (counts[face] > 0) {
                --counts[face];
                auto& count = multisets.withOneLessCount[id];
                multisets.withOneLess[id][count++] =
                    static_cast<std::uint16_t>(multisets.idOf(counts));
                ++counts[face];
            }
        }
    }
}

void scoreRolls(DiceMultisets& multisets)
{
    std::size_t fives = 0;
    // Relies on the five-dice multisets having the lowest ids, which the order of listing in
    // buildDiceMultisets provides.
    for (std::size_t roll = 0; roll < rollCount; ++roll) {
        const Dice dice = diceOf(multisets.counts[roll]);
        multisets.probability[roll] = rollProbability(multisets.counts[roll]);
        for (int category = 1; category <= categoryCount; ++category)
            multisets.points[static_cast<std::size_t>(category)][roll] =
                static_cast<float>(categoryScore(category, dice));
        multisets.isFiveOfAKind[roll] = isFiveOfAKind(dice);
        // The ids are packed in ascending order, one for each of the six faces.
        if (multisets.isFiveOfAKind[roll])
            multisets.fivesOfAKind[fives++] = static_cast<std::uint16_t>(roll);
    }
}

DiceMultisets buildDiceMultisets()
{
    DiceMultisets multisets;
    std::vector<FaceCounts> all;
    FaceCounts scratch{};
    // Listing size 5 first gives the 252 full rolls ids 0 to 251; the smaller keeps follow, down
    // to the empty one, 462 in all. Changing this order would break scoreRolls.
    for (int size = 5; size >= 0; --size)
        listMultisets(size, 1, scratch, all);
    for (std::size_t id = 0; id < all.size(); ++id) {
        multisets.counts[id] = all[id];
        multisets.idOfKey[DiceMultisets::keyOf(all[id])] = static_cast<std::uint16_t>(id);
    }
    // Both steps read the counts filled in above, and the links also need the finished key table,
    // so neither can move ahead of the loop.
    linkKeeps(multisets);
    scoreRolls(multisets);
    return multisets;
}

} // namespace

const DiceMultisets& diceMultisets()
{
    // Built on the first call and shared from then on; the language guarantees a single
    // initialisation even when several threads arrive together.
    static const DiceMultisets multisets = buildDiceMultisets();
    return multisets;
}

} // namespace pentaro
