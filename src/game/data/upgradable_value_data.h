#pragma once

#include <cstdint>
#include <string>

namespace game {

// The bought level of one upgradeable value, matched by ValueName.
struct UpgradableValueData {
    std::string ValueName;
    std::int32_t Level = 0;
};

} // namespace game
