#pragma once

#include <cstdint>
#include <string>

namespace game {

// A factory's waiting input and output, and when it last produced.
struct FactoryData {
    std::string BuildKey;
    std::int32_t InItemCount = 0;
    std::int32_t OutItemCount = 0;
    // UTC ticks of 100 ns since 0001-01-01; kept whole so the catch-up after a restart is exact.
    std::int64_t LastProductionTime = 0;
};

} // namespace game
