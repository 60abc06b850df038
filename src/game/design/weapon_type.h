#pragma once

#include <string>

namespace game {

// A tool kind. Tools and harvestable objects are matched by equal WeaponName, never by identity,
// so two assets with the same name stand for the same kind.
struct WeaponType {
    std::string WeaponName;
};

} // namespace game
