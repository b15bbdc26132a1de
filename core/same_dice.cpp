// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pentaro Team
#include "core/same_dice.h"

#include "core/random_sources.h"

#include <algorithm>
#include <cmath>

namespace pentaro {

std::int16_t SameDice::face(int turn, int die, int draw) const
{
    // Each coordinate is mixed in through the finaliser on its own, so that
    // neighbouring turns, dice and draws share no pattern.
    std::uint64_t x = splitMix64(seed_);
    x = splitMix64(x ^ static_cast<std::uint64_t>(turn));
    x = splitMix64(x ^ static_cast<std::uint64_t>(die));
    x = splitMix64(x ^ static_cast<std::uint64_t>(draw));
    // The top 53 bits as u in [0, 1), turned into a face as rollDie() does.
    const double u = static_cast<double>(x >> 11) * 0x1.0p-53;
    return static_cast<std::int16_t>(std::floor(u * 6.0) + 1);
}

TurnDraws turnDraws(const std::vector<JournalEntry>& game)
{
    const auto isNewGame = [](const JournalEntry& e) { return e.action == PlayAction::NewGame; };
    const auto last = std::find_if(game.rbegin(), game.rend(), isNewGame);
    TurnDraws draws;
    for (auto e = last.base(); e != game.end(); ++e) {
        switch (e->action) {
        case PlayAction::Roll:
            for (int& d : draws.draws)
                ++d;
            break;
        case PlayAction::Reroll:
            for (std::size_t k = 0; k < draws.draws.size(); ++k)
                draws.draws[k] += e->marks[k] ? 1 : 0;
            break;
        case PlayAction::Score:
            ++draws.turn;
            draws.draws = {};
            break;
        default:
            break;
        }
    }
    return draws;
}

SameDiceDealer::SameDiceDealer(std::uint64_t seed, const GameJournal& journal)
    : dice_(seed)
    , journal_(journal)
{
}

std::int16_t SameDiceDealer::dealDie(int die)
{
    const int k = std::clamp(die, 1, 5);
    const TurnDraws draws = turnDraws(journal_.entries());
    return dice_.face(draws.turn, k, draws.draws[static_cast<std::size_t>(k - 1)]);
}

} // namespace pentaro
