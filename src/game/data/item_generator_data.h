#pragma once

#include <cstdint>
#include <string>

namespace game {

// An item generator's waiting output, and when it last produced.
struct ItemGeneratorData {
    std::string BuildKey;
    std::int32_t Count = 0;
    // UTC ticks of 100 ns since 0001-01-01; kept whole so the catch-up after a restart is exact.
    std::int64_t LastProductionTime = 0;
};

} // namespace game
