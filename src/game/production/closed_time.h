#pragma once

#include <cstdint>

#include "game/data/factory_data.h"
#include "game/data/item_generator_data.h"

namespace game {

// The production a factory or generator made while the game was closed, worked out from the UTC time
// stamp in its record. The wall clock is the player's to set: a clock set back reads as no time
// passed, and a clock set far ahead yields at most what the held input and the capacity allow. All
// times are worked in 64 bits and every count is clamped before it becomes 32-bit.

// A factory's cycle as authored: input taken, output made and seconds per cycle.
struct FactoryCycle {
    std::int32_t InItemCount = 0;
    std::int32_t OutItemCount = 0;
    std::int32_t ProductionTime = 0;

    // Whether the cycle can run at all; any figure of 0 or less is an authoring error that must
    // produce nothing rather than divide by zero or eat output.
    [[nodiscard]] bool IsValid() const { return InItemCount > 0 && OutItemCount > 0 && ProductionTime > 0; }
};

// Whole seconds from `fromTicks` to `nowTicks`, truncated; 0 when now is not later. Any pair of
// 64-bit values is safe, a corrupt stamp too.
[[nodiscard]] std::int64_t ClosedSeconds(std::int64_t fromTicks, std::int64_t nowTicks);

// Cycles that `seconds` allow, no more than the held input covers and than the output count has
// room for. 0 for an invalid cycle or a negative held input.
[[nodiscard]] std::int32_t FactoryCycles(const FactoryCycle& cycle, std::int32_t heldInput, std::int32_t outCount,
                                         std::int64_t seconds);

// Takes `cycles` cycles' input from the record and adds their output.
void ApplyFactoryCycles(FactoryData& record, const FactoryCycle& cycle, std::int32_t cycles);

// Runs the cycles finished between the record's stamp and now, then stamps the record with now, so
// the same closed time is never paid twice; the seconds of an unfinished cycle are dropped. Returns
// the cycles run. An invalid cycle leaves the record as it is.
std::int32_t SettleClosedTime(FactoryData& record, const FactoryCycle& cycle, std::int64_t nowTicks);

// The generator's count after `seconds`: one more item per `productionTime` seconds up to
// `capacity`. A count already above the capacity is kept (items are never taken away), and a
// production time of 0 or less makes nothing.
[[nodiscard]] std::int32_t GeneratorCount(std::int32_t count, std::int32_t capacity, std::int64_t seconds,
                                          std::int32_t productionTime);

// As for a factory: adds what was made since the stamp, then stamps the record with now. Returns the
// items made. A production time of 0 or less leaves the record as it is.
std::int32_t SettleClosedTime(ItemGeneratorData& record, std::int32_t capacity, std::int32_t productionTime,
                              std::int64_t nowTicks);

} // namespace game
