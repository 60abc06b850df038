/*
 * Converts the time between two tick stamps into finished production and writes it to a saved
 * record. Both SettleClosedTime overloads follow one path: elapsed seconds, then a limited yield,
 * then the new stamp. The arithmetic in between takes plain numbers and reads no clock, so the
 * caller supplies the current time.
 */
#include "game/production/closed_time.h"

#include <algorithm>
#include <limits>

#include "engine/platform/date_time.h"
#include "game/items/item_count.h"

namespace game {

std::int64_t ClosedSeconds(std::int64_t fromTicks, std::int64_t nowTicks) {
    if (nowTicks <= fromTicks) {
        return 0;
    }
    // The true difference of two 64-bit values always fits in 64 unsigned bits.
    const std::uint64_t ticks = static_cast<std::uint64_t>(nowTicks) - static_cast<std::uint64_t>(fromTicks);
    return static_cast<std::int64_t>(ticks / static_cast<std::uint64_t>(engine::DateTime::TicksPerSecond));
}

std::int32_t FactoryCycles(const FactoryCycle& cycle, std::int32_t heldInput, std::int32_t outCount,
                           std::int64_t seconds) {
    if (!cycle.IsValid() || heldInput <= 0 || seconds <= 0) {
        return 0;
    }
    // Each limit rounds down to whole cycles and the smallest wins. With 2 in, 3 out and 10
    // seconds per cycle, 7 held units allow 3 cycles and 45 seconds allow 4, so 3 run.
    const std::int64_t byInput = heldInput / cycle.InItemCount;
    const std::int64_t byTime = seconds / cycle.ProductionTime;
    const std::int64_t byRoom = RoomToAdd(outCount, std::numeric_limits<std::int32_t>::max()) / cycle.OutItemCount;
    return ClampToCount(std::min({byInput, byTime, byRoom}));
}

void ApplyFactoryCycles(FactoryData& record, const FactoryCycle& cycle, std::int32_t cycles) {
    // Widened before multiplying, since cycles times units can pass 32 bits. Three cycles of 2 in
    // and 3 out turn 7 held units into 1 and add 9 to the output.
    record.InItemCount = ClampToCount(std::int64_t{record.InItemCount} - std::int64_t{cycles} * cycle.InItemCount);
    record.OutItemCount = ClampToCount(std::int64_t{record.OutItemCount} + std::int64_t{cycles} * cycle.OutItemCount);
}

std::int32_t SettleClosedTime(FactoryData& record, const FactoryCycle& cycle, std::int64_t nowTicks) {
    if (!cycle.IsValid()) {
        return 0;
    }
    // Must come before the stamp is overwritten below, or the elapsed time would be 0.
    const std::int32_t cycles = FactoryCycles(cycle, record.InItemCount, record.OutItemCount,
                                              ClosedSeconds(record.LastProductionTime, nowTicks));
    ApplyFactoryCycles(record, cycle, cycles);
    record.LastProductionTime = nowTicks;
    return cycles;
}

std::int32_t GeneratorCount(std::int32_t count, std::int32_t capacity, std::int64_t seconds,
                            std::int32_t productionTime) {
    // Leaving early at or above capacity keeps a surplus: the min below would cut 12 items to 10
    // at a capacity of 10.
    if (productionTime <= 0 || seconds <= 0 || count >= capacity) {
        return count;
    }
    const std::int64_t made = seconds / productionTime;
    // Added in 64 bits: years of seconds over a short cycle pass any 32-bit count.
    return ClampToCount(std::min(std::int64_t{count} + made, std::int64_t{capacity}));
}

std::int32_t SettleClosedTime(ItemGeneratorData& record, std::int32_t capacity, std::int32_t productionTime,
                              std::int64_t nowTicks) {
    if (productionTime <= 0) {
        return 0;
    }
    const std::int32_t before = record.Count;
    record.Count = GeneratorCount(before, capacity, ClosedSeconds(record.LastProductionTime, nowTicks), productionTime);
    record.LastProductionTime = nowTicks;
    // The gain after the cap: from 8 items, 50 seconds at 10 each make 5, but a capacity of 10
    // leaves 2.
    return ClampToCount(std::int64_t{record.Count} - before);
}

} // namespace game
