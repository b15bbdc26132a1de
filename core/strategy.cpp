// The solver behind Strategy. The table holds, for every situation between
// turns, the expected points still to come under best play. It is filled
// level by level, from every category filled down to the fresh game: a
// situation needs only situations with more categories filled, and itself
// when category 12 holds a score (a further five of a kind adds 100 and the
// game goes on in the same situation). Within a turn the dice are worked as
// multisets: 252 rolls of five and 462 keeps of zero to five dice.
// Situations that differ only in the upper total share all of that work, so
// they are solved side by side, one per lane of a block.
#include "core/strategy.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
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
    std::array<std::array<std::uint16_t, 6>, keepCount> plusFace{};  // keeps of 0..4 dice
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
                t.minusFace[static_cast<std::size_t>(id)][n++] =
                    static_cast<std::uint16_t>(t.idOf(c));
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

// ---- Upper totals -----------------------------------------------------------

// Which upper totals each set of filled upper categories can show, and which
// of them still matter. Once the bonus is earned (63) or out of reach (the
// open upper categories cannot make up the difference even with five dice
// each), the upper total no longer changes what is to come: all those
// totals share one value, worked out once at 63.
struct UpperTotals {
    std::array<std::uint64_t, 64> reachable{}; // bit u: total u (capped) can be shown
    std::array<int, 64> settledBelow{};        // totals below this are out of reach of the bonus
    std::array<std::vector<std::uint8_t>, 64> lanes; // the reachable totals that matter, then 63

    bool settled(unsigned mask, int total) const
    {
        return total >= upperCap || total < settledBelow[mask];
    }
    // The total the table holds for this one: 63 for a settled total, else
    // the nearest reachable total at or below it.
    int canonical(unsigned mask, int total) const;
};

std::uint64_t reachableTotals(unsigned mask)
{
    std::uint64_t totals = 1; // nothing scored: 0
    for (int face = 1; face <= 6; ++face) {
        if (!(mask & categoryBit(face)))
            continue;
        std::uint64_t next = 0;
        for (int total = 0; total < totalsPerMask; ++total) {
            if (!(totals >> total & 1))
                continue;
            for (int dice = 0; dice <= 5; ++dice)
                next |= std::uint64_t{1} << std::min(upperCap, total + face * dice);
        }
        totals = next;
    }
    return totals;
}

UpperTotals buildUpperTotals()
{
    UpperTotals u;
    for (unsigned mask = 0; mask < 64; ++mask) {
        u.reachable[mask] = reachableTotals(mask);
        int open = 0;
        for (int face = 1; face <= 6; ++face)
            open += (mask & categoryBit(face)) ? 0 : face;
        u.settledBelow[mask] = std::max(0, upperCap - 5 * open);
        for (int total = 0; total < upperCap; ++total) {
            if (!u.settled(mask, total) && (u.reachable[mask] >> total & 1))
                u.lanes[mask].push_back(static_cast<std::uint8_t>(total));
        }
        u.lanes[mask].push_back(static_cast<std::uint8_t>(upperCap));
    }
    return u;
}

int UpperTotals::canonical(unsigned mask, int total) const
{
    total = std::clamp(total, 0, upperCap);
    while (!settled(mask, total) && !(reachable[mask] >> total & 1))
        --total; // 0 is always reachable
    return settled(mask, total) ? upperCap : total;
}

const UpperTotals& upperTotals()
{
    static const UpperTotals totals = buildUpperTotals();
    return totals;
}

// ---- The table ---------------------------------------------------------------

// A situation as the table knows it: the filled mask of the twelve
// categories other than 12, category 12's state, the upper total.
struct Position {
    unsigned filled = 0;
    PentaroBox box = PentaroBox::Open;
    int upper = 0;
};

constexpr std::size_t tableSize = std::size_t{3} * maskCount * totalsPerMask;

std::size_t slot(unsigned filled, PentaroBox box, int upper)
{
    return (static_cast<std::size_t>(box) * maskCount + filled) * totalsPerMask +
           static_cast<std::size_t>(upper);
}

// ---- One turn -----------------------------------------------------------------

template <int L> using Row = std::array<float, L>;

// The situations of one block, one per lane.
template <int L> struct Lanes {
    std::array<unsigned, L> filled{};
    std::array<PentaroBox, L> box{};
    std::array<int, L> upper{};
    // For category 12 holding a score: the value taken for the situation
    // itself, which a further five of a kind returns to.
    Row<L> self{};
};

// The values of one turn, for L situations at once. e holds, for each keep,
// the expected value of rolling the rest (for five dice: the value of that
// roll); m the best over each keep's sub-keeps.
template <int L> class TurnWork {
public:
    // e for the rolls of five with no roll left: the best category.
    void setStopValues(const float* table, const Lanes<L>& lanes);
    // e for the keeps of fewer dice, from e of the rolls.
    void expectKeeps();
    // e of the rolls becomes their value with one more roll allowed.
    void bestKeeps();
    // The value at the start of a turn.
    Row<L> solveTurn(const float* table, const Lanes<L>& lanes);
    const Row<L>& at(int id) const { return e_[static_cast<std::size_t>(id)]; }

private:
    void takeBest(std::size_t roll, const Row<L>& option);
    void takeUpper(const float* table, const Lanes<L>& lanes, int category);
    void takeLower(const float* table, const Lanes<L>& lanes, int category);
    void takePentaro(const float* table, const Lanes<L>& lanes);

    std::array<Row<L>, keepCount> e_;
    std::array<Row<L>, keepCount> m_;
};

template <int L> void TurnWork<L>::takeBest(std::size_t roll, const Row<L>& option)
{
    Row<L>& best = e_[roll];
    for (int l = 0; l < L; ++l)
        best[l] = std::max(best[l], option[l]);
}

template <int L>
void TurnWork<L>::takeUpper(const float* table, const Lanes<L>& lanes, int category)
{
    // The value of scoring category n with k dice showing n, k = 0..5.
    std::array<Row<L>, 6> after;
    for (int l = 0; l < L; ++l) {
        const bool open = !(lanes.filled[l] & categoryBit(category));
        const int upper = lanes.upper[l];
        for (int k = 0; k <= 5; ++k) {
            const int points = category * k;
            const int total = std::min(upperCap, upper + points);
            const int bonus = upper < upperCap && total == upperCap ? upperBonus : 0;
            after[k][l] =
                open ? static_cast<float>(points + bonus) +
                           table[slot(lanes.filled[l] | categoryBit(category), lanes.box[l], total)]
                     : minusInfinity;
        }
    }
    const DiceTables& t = diceTables();
    for (std::size_t r = 0; r < rollCount; ++r)
        takeBest(r, after[t.counts[r][static_cast<std::size_t>(category)]]);
}

template <int L>
void TurnWork<L>::takeLower(const float* table, const Lanes<L>& lanes, int category)
{
    Row<L> after;
    for (int l = 0; l < L; ++l) {
        const unsigned filled = lanes.filled[l] | categoryBit(category);
        after[l] = (lanes.filled[l] & categoryBit(category))
                       ? minusInfinity
                       : table[slot(filled, lanes.box[l], lanes.upper[l])];
    }
    const auto& points = diceTables().points[static_cast<std::size_t>(category)];
    for (std::size_t r = 0; r < rollCount; ++r) {
        Row<L>& best = e_[r];
        for (int l = 0; l < L; ++l)
            best[l] = std::max(best[l], points[r] + after[l]);
    }
}

template <int L> void TurnWork<L>::takePentaro(const float* table, const Lanes<L>& lanes)
{
    Row<L> other; // scored 0, closing it
    Row<L> five;  // five of a kind: 50 into the empty cell, or the bonus
    bool anyOpen = false;
    for (int l = 0; l < L; ++l) {
        const unsigned filled = lanes.filled[l];
        const int upper = lanes.upper[l];
        other[l] = five[l] = minusInfinity;
        if (lanes.box[l] == PentaroBox::Open) {
            anyOpen = true;
            other[l] = table[slot(filled, PentaroBox::Closed, upper)];
            five[l] = 50.0f + table[slot(filled, PentaroBox::Holding, upper)];
        } else if (lanes.box[l] == PentaroBox::Holding) {
            five[l] = static_cast<float>(fiveOfAKindBonus) + lanes.self[l];
        }
    }
    const DiceTables& t = diceTables();
    for (std::size_t r = 0; anyOpen && r < rollCount; ++r) {
        if (!t.isFive[r])
            takeBest(r, other);
    }
    for (const std::uint16_t r : t.fives)
        takeBest(r, five);
}

template <int L> void TurnWork<L>::setStopValues(const float* table, const Lanes<L>& lanes)
{
    for (std::size_t r = 0; r < rollCount; ++r)
        e_[r].fill(minusInfinity);
    for (int category = 1; category <= categoryCount; ++category) {
        if (category == 12)
            continue;
        bool anyOpen = false;
        for (int l = 0; l < L; ++l)
            anyOpen = anyOpen || !(lanes.filled[l] & categoryBit(category));
        if (anyOpen && category <= 6)
            takeUpper(table, lanes, category);
        else if (anyOpen)
            takeLower(table, lanes, category);
    }
    takePentaro(table, lanes);
}

template <int L> void TurnWork<L>::expectKeeps()
{
    const DiceTables& t = diceTables();
    for (std::size_t id = rollCount; id < keepCount; ++id) {
        const auto& next = t.plusFace[id];
        Row<L> sum = e_[next[0]];
        for (std::size_t f = 1; f < 6; ++f) {
            const Row<L>& add = e_[next[f]];
            for (int l = 0; l < L; ++l)
                sum[l] += add[l];
        }
        for (int l = 0; l < L; ++l)
            e_[id][l] = sum[l] * (1.0f / 6.0f);
    }
}

template <int L> void TurnWork<L>::bestKeeps()
{
    // Smaller keeps first: a keep's best sub-keep is itself or the best
    // sub-keep of the keep with one die less.
    const DiceTables& t = diceTables();
    for (std::size_t id = keepCount; id-- > 0;) {
        Row<L> best = e_[id];
        for (std::size_t j = 0; j < t.minusCount[id]; ++j) {
            const Row<L>& sub = m_[t.minusFace[id][j]];
            for (int l = 0; l < L; ++l)
                best[l] = std::max(best[l], sub[l]);
        }
        (id < rollCount ? e_ : m_)[id] = best;
    }
}

template <int L> Row<L> TurnWork<L>::solveTurn(const float* table, const Lanes<L>& lanes)
{
    setStopValues(table, lanes);
    for (int roll = 0; roll < 2; ++roll) {
        expectKeeps();
        bestKeeps();
    }
    const DiceTables& t = diceTables();
    Row<L> value{};
    for (std::size_t r = 0; r < rollCount; ++r) {
        for (int l = 0; l < L; ++l)
            value[l] += t.probability[r] * e_[r][l];
    }
    return value;
}

// ---- The whole game ------------------------------------------------------------

constexpr int blockWidth = 8;
using Block = Lanes<blockWidth>;
using BlockRow = Row<blockWidth>;

struct Lane {
    std::uint16_t filled;
    PentaroBox box;
    std::uint8_t upper;
};

// Fills the table, level by level; within a level every situation can be
// solved independently, so the blocks of a level are shared among threads.
class Solver {
public:
    Solver(std::vector<float>& table, unsigned threads)
        : table_(table)
        , threads_(threads)
    {
    }
    // The number of situations solved directly.
    std::size_t run();

private:
    std::vector<Lane> lanesAt(int level, bool holding) const;
    void solvePhase(const std::vector<Lane>& lanes, bool holding);
    void solveBlock(TurnWork<blockWidth>& work, const Lane* lanes, std::size_t count, bool holding);
    BlockRow solveSelfLoop(TurnWork<blockWidth>& work, Block& block) const;
    void store(const Lane& lane, float value);

    std::vector<float>& table_;
    unsigned threads_;
};

std::size_t Solver::run()
{
    std::size_t solved = 0;
    // Level: the number of filled categories, 12 included once not open.
    // Everything filled is worth 0, as the table starts.
    for (int level = categoryCount - 1; level >= 0; --level) {
        // Category 12 holding a score needs the same filled categories with
        // 12 closed first, as its starting point.
        for (const bool holding : {false, true}) {
            const std::vector<Lane> lanes = lanesAt(level, holding);
            solvePhase(lanes, holding);
            solved += lanes.size();
        }
    }
    return solved;
}

std::vector<Lane> Solver::lanesAt(int level, bool holding) const
{
    std::vector<Lane> lanes;
    const UpperTotals& totals = upperTotals();
    auto add = [&](unsigned filled, PentaroBox box) {
        for (const std::uint8_t upper : totals.lanes[filled & 63u])
            lanes.push_back({static_cast<std::uint16_t>(filled), box, upper});
    };
    for (unsigned filled = 0; filled < maskCount; ++filled) {
        const int count = std::popcount(filled);
        if (holding && count == level - 1)
            add(filled, PentaroBox::Holding);
        if (!holding && count == level)
            add(filled, PentaroBox::Open);
        if (!holding && count == level - 1)
            add(filled, PentaroBox::Closed);
    }
    return lanes;
}

void Solver::solvePhase(const std::vector<Lane>& lanes, bool holding)
{
    const std::size_t blocks = (lanes.size() + blockWidth - 1) / blockWidth;
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        auto scratch = std::make_unique<TurnWork<blockWidth>>();
        for (std::size_t b; (b = next.fetch_add(1)) < blocks;) {
            const std::size_t first = b * blockWidth;
            solveBlock(*scratch, lanes.data() + first,
                       std::min<std::size_t>(blockWidth, lanes.size() - first), holding);
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>(threads_, blocks);
    for (std::size_t i = 1; i < wanted; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

void Solver::solveBlock(TurnWork<blockWidth>& work, const Lane* lanes, std::size_t count,
                        bool holding)
{
    Block block;
    for (std::size_t l = 0; l < blockWidth; ++l) {
        const Lane& lane = lanes[std::min(l, count - 1)]; // spare lanes repeat the last
        block.filled[l] = lane.filled;
        block.box[l] = lane.box;
        block.upper[l] = lane.upper;
    }
    const BlockRow value =
        holding ? solveSelfLoop(work, block) : work.solveTurn(table_.data(), block);
    for (std::size_t l = 0; l < count; ++l)
        store(lanes[l], value[l]);
}

// With category 12 holding a score, a turn's value f(v) depends on the value
// v of its own situation through the bonus option 100 + v. f is convex and
// piecewise linear in v with slope below 1 (the chance that the turn ends on
// the bonus, under 5%), so secant steps started from below converge, and are
// exact once the best play stops changing between steps.
BlockRow Solver::solveSelfLoop(TurnWork<blockWidth>& work, Block& block) const
{
    BlockRow v0;
    for (int l = 0; l < blockWidth; ++l) // never worth less than with 12 closed
        v0[l] = table_[slot(block.filled[l], PentaroBox::Closed, block.upper[l])];
    block.self = v0;
    BlockRow f0 = work.solveTurn(table_.data(), block);
    BlockRow v1 = f0;
    block.self = v1;
    BlockRow f1 = work.solveTurn(table_.data(), block);
    for (int step = 0; step < 20; ++step) {
        bool done = true;
        BlockRow v2 = v1;
        for (int l = 0; l < blockWidth; ++l) {
            const float residual = f1[l] - v1[l];
            if (std::abs(residual) <= 4e-6f * (1.0f + std::abs(v1[l])))
                continue;
            done = false;
            const float slope = v1[l] != v0[l] ? (f1[l] - f0[l]) / (v1[l] - v0[l]) : 0.0f;
            v2[l] = v1[l] + residual / (1.0f - std::clamp(slope, 0.0f, 0.5f));
        }
        if (done)
            break;
        v0 = v1;
        f0 = f1;
        v1 = v2;
        block.self = v1;
        f1 = work.solveTurn(table_.data(), block);
    }
    return f1;
}

void Solver::store(const Lane& lane, float value)
{
    if (lane.upper < upperCap) {
        table_[slot(lane.filled, lane.box, lane.upper)] = value;
        return;
    }
    // The lane at 63 stands for every settled total.
    const int below = upperTotals().settledBelow[lane.filled & 63u];
    for (int upper = 0; upper < below; ++upper)
        table_[slot(lane.filled, lane.box, upper)] = value;
    table_[slot(lane.filled, lane.box, upperCap)] = value;
}

// ---- Positions within a turn ----------------------------------------------------

Position positionOf(const Situation& s)
{
    Position p;
    p.filled = (s.filled & 0x7FFu) | ((s.filled >> 12 & 1u) << 11);
    p.box = s.box;
    p.upper = upperTotals().canonical(p.filled & 63u, s.upperTotal);
    return p;
}

bool isRolled(const Dice& dice)
{
    return std::all_of(dice.begin(), dice.end(), [](std::int16_t d) { return d >= 1 && d <= 6; });
}

// What scoring the category is worth: the points now plus the table's value
// of the situation after; nothing where the rules refuse it.
std::optional<double> categoryValue(const std::vector<float>& table, const Position& p,
                                    int category, const Dice& dice)
{
    if (category == 12) {
        const bool five = isFiveOfAKind(dice);
        if (p.box == PentaroBox::Open)
            return five ? 50.0 + table[slot(p.filled, PentaroBox::Holding, p.upper)]
                        : table[slot(p.filled, PentaroBox::Closed, p.upper)];
        if (p.box == PentaroBox::Holding && five)
            return double{fiveOfAKindBonus} + table[slot(p.filled, p.box, p.upper)];
        return std::nullopt;
    }
    if (p.filled & categoryBit(category))
        return std::nullopt;
    const int points = categoryScore(category, dice);
    const unsigned filledAfter = p.filled | categoryBit(category);
    if (category > 6)
        return static_cast<double>(table[slot(filledAfter, p.box, p.upper)]) + points;
    const int total = std::min(upperCap, p.upper + points);
    const int bonus = p.upper < upperCap && total == upperCap ? upperBonus : 0;
    return static_cast<double>(table[slot(filledAfter, p.box, total)]) + points + bonus;
}

Lanes<1> laneOf(const std::vector<float>& table, const Position& p)
{
    Lanes<1> lane;
    lane.filled[0] = p.filled;
    lane.box[0] = p.box;
    lane.upper[0] = p.upper;
    lane.self[0] = table[slot(p.filled, p.box, p.upper)];
    return lane;
}

// The preferred of two masks of equal value: fewer dice rolled, then the lower mask.
bool preferred(int mask, double value, int best, double bestValue)
{
    if (value != bestValue)
        return value > bestValue;
    const int dice = std::popcount(static_cast<unsigned>(mask));
    const int bestDice = std::popcount(static_cast<unsigned>(best));
    return dice < bestDice || (dice == bestDice && mask < best);
}

} // namespace

// ---- Public interface -------------------------------------------------------------

int rerollMask(const DiceMarks& marks)
{
    int mask = 0;
    for (std::size_t k = 0; k < marks.size(); ++k)
        mask |= marks[k] ? 1 << k : 0;
    return mask;
}

DiceMarks rerollMarks(int mask)
{
    DiceMarks marks{};
    for (std::size_t k = 0; k < marks.size(); ++k)
        marks[k] = (mask >> k & 1) != 0;
    return marks;
}

std::optional<double> RerollHint::cost(const DiceMarks& marks) const
{
    const std::optional<double>& chosen = value[static_cast<std::size_t>(rerollMask(marks))];
    return chosen ? std::optional<double>(bestValue - *chosen) : std::nullopt;
}

std::optional<double> CategoryHint::cost(int category) const
{
    if (category < 1 || category > categoryCount || !value[static_cast<std::size_t>(category)])
        return std::nullopt;
    return bestValue - *value[static_cast<std::size_t>(category)];
}

Situation Situation::of(const ScoreSheet& sheet, const GameState& state)
{
    Situation s;
    for (int n = 1; n <= categoryCount; ++n) {
        if (!sheet.category(n).empty())
            s.filled = static_cast<std::uint16_t>(s.filled | 1u << (n - 1));
    }
    for (int n = 1; n <= 6; ++n)
        s.upperTotal +=
            static_cast<int>(std::min<std::int64_t>(cellValue(sheet.category(n)), upperCap));
    s.upperTotal = std::min(s.upperTotal, upperCap);
    if (!sheet.pentaro.empty())
        s.box = state.closed12 == closedMarker ? PentaroBox::Closed : PentaroBox::Holding;
    return s;
}

bool Situation::isFilled(int category) const
{
    if (category == 12)
        return box != PentaroBox::Open;
    return category >= 1 && category <= categoryCount && (filled >> (category - 1) & 1u);
}

bool Situation::gameOver() const
{
    for (int n = 1; n <= categoryCount; ++n) {
        if (!isFilled(n))
            return false;
    }
    return true;
}

Strategy::Strategy(unsigned threads)
    : table_(tableSize, 0.0f)
{
    const auto start = std::chrono::steady_clock::now();
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    diceTables();
    upperTotals();
    stats_.situationsSolved = Solver(table_, threads).run();
    stats_.threads = threads;
    stats_.tableBytes = table_.size() * sizeof(float);
    stats_.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Strategy::expectedFreshGame() const
{
    return expectedAtTurnStart(Situation{});
}

double Strategy::expectedAtTurnStart(const Situation& situation) const
{
    if (situation.gameOver())
        return 0.0;
    const Position p = positionOf(situation);
    return table_[slot(p.filled, p.box, p.upper)];
}

double Strategy::expectedFromHere(const ScoreSheet& sheet, const GameState& state,
                                  int rollsLeft) const
{
    return rollsLeft <= 0 ? adviseCategory(sheet, state).bestValue
                          : adviseReroll(sheet, state, rollsLeft).bestValue;
}

RerollHint Strategy::adviseReroll(const ScoreSheet& sheet, const GameState& state,
                                  int rollsLeft) const
{
    return adviseReroll(Situation::of(sheet, state), state.dice(), rollsLeft);
}

CategoryHint Strategy::adviseCategory(const ScoreSheet& sheet, const GameState& state) const
{
    return adviseCategory(Situation::of(sheet, state), state.dice());
}

CategoryHint Strategy::adviseCategory(const Situation& situation, const Dice& dice) const
{
    CategoryHint hint;
    if (situation.gameOver() || !isRolled(dice))
        return hint;
    const Position p = positionOf(situation);
    for (int category = 1; category <= categoryCount; ++category) {
        const std::optional<double> value = categoryValue(table_, p, category, dice);
        hint.value[static_cast<std::size_t>(category)] = value;
        if (value && (hint.best == 0 || *value > hint.bestValue)) {
            hint.best = category;
            hint.bestValue = *value;
        }
    }
    return hint;
}

RerollHint Strategy::adviseReroll(const Situation& situation, const Dice& dice, int rollsLeft) const
{
    RerollHint hint;
    hint.rollsLeft = std::clamp(rollsLeft, 0, 2);
    if (situation.gameOver() || !isRolled(dice))
        return hint;
    // Stopping is scoring the best category, as adviseCategory values it.
    hint.value[0] = adviseCategory(situation, dice).bestValue;
    if (hint.rollsLeft > 0) {
        const DiceTables& t = diceTables();
        TurnWork<1> work;
        work.setStopValues(table_.data(), laneOf(table_, positionOf(situation)));
        work.expectKeeps(); // every keep, with no roll after this one
        if (hint.rollsLeft == 2) {
            work.bestKeeps();
            work.expectKeeps();
        }
        for (int mask = 1; mask < 32; ++mask)
            hint.value[static_cast<std::size_t>(mask)] = work.at(t.idOf(countsOf(dice, mask)))[0];
    }
    int best = 0;
    for (int mask = 0; mask < 32; ++mask) {
        const std::optional<double>& value = hint.value[static_cast<std::size_t>(mask)];
        if (value && (mask == 0 || preferred(mask, *value, best, hint.bestValue))) {
            best = mask;
            hint.bestValue = *value;
        }
    }
    hint.best = rerollMarks(best);
    return hint;
}

} // namespace pentaro
