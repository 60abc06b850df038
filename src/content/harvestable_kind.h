#pragma once

#include <vector>

#include "game/design/item_type.h"
#include "game/design/map_object_type.h"
#include "game/design/weapon_type.h"

namespace content {

// What a level designer says about one kind of harvestable map object (trees, rocks): what it drops,
// which tools work on it, how much it takes and how soon it grows back. Every harvestable object of
// the kind is set up from it.
struct HarvestableKind {
    const game::MapObjectType* ObjectType = nullptr;
    // Dropped once for every piece the object loses.
    const game::ItemType* RewardItem = nullptr;
    std::vector<const game::WeaponType*> WeaponTypes{};
    // The health at which every piece shows.
    float MaxHealth = 100.0f;
    // Seconds from destruction to regrowth.
    float BornTime = 10.0f;
};

} // namespace content
