// The layout of the strategy's table: one value per filled mask of the
// twelve categories other than 12, category 12's box and capped upper total.
#include "core/value_table.h"

namespace pentaro {

namespace {

constexpr std::size_t maskCount = std::size_t{1} << (categoryCount - 1); // all but 12
constexpr std::size_t totalCount = upperBonusThreshold + 1;
constexpr std::size_t boxCount = 3;

// Categories 1..11 keep their bits; category 13's bit takes 12's place.
std::size_t compactMask(unsigned filled)
{
    const unsigned chance = filled >> (chanceCategory - 1) & 1u;
    return (filled & (Situation::categoryBit(pentaroCategory) - 1u)) | chance
                                                                           << (pentaroCategory - 1);
}

} // namespace

ValueTable::ValueTable()
    : values_(boxCount * maskCount * totalCount, 0.0f)
{
}

Situation ValueTable::tableSituation(const Situation& situation)
{
    Situation canonical = situation;
    const unsigned everyCategory = (1u << categoryCount) - 1u;
    canonical.filled = static_cast<std::uint16_t>(situation.filled & everyCategory &
                                                  ~Situation::categoryBit(pentaroCategory));
    canonical.upperTotal =
        upperTotals().canonical(upperMaskOf(canonical.filled), situation.upperTotal);
    return canonical;
}

std::size_t ValueTable::indexOf(const Situation& situation)
{
    return (static_cast<std::size_t>(situation.box) * maskCount + compactMask(situation.filled)) *
               totalCount +
           static_cast<std::size_t>(situation.upperTotal);
}

} // namespace pentaro
