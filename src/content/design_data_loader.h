#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/design_data.h"

namespace content {

// Design data files, read once at start. Every file is a JSON object whose sections are lists of
// entries; an entry's keys are the field names of its asset. References between assets are by
// name, and a name may be used before the entry that defines it within the same list.
//
//   items.json (required)
//     "Items": [{ "ItemName": text, required and unique;
//                 "ItemIcon", "ItemObject", "ItemCollectionSound": text, default "";
//                 "ItemDestroyTime", "Height": number, default 0; "BagSpace": whole number, default 1;
//                 "DisplayOrder": whole number, default 0; "Salable": true/false, default false;
//                 "ExchangeItem": an item's name, required when Salable; "ExchangeRate": number, default 0 }]
//     The item list holds the items in file order.
//   map_objects.json  "MapObjectTypes": [{ "ObjectName": text, required and unique }]
//   weapons.json
//     "WeaponTypes": [{ "WeaponName": text, required and unique;
//                       "AttackType": MeleeAttack or FarAttack, default MeleeAttack;
//                       "AnimationTriggerName": text, the swing's bool animation parameter, required
//                                               for melee tools;
//                       "AttackSound": a sound's name (see sound_names.h), default none }]
//   harvestables.json
//     "Harvestables": [{ "ObjectName": a map object type's name, required and unique;
//                        "rewardItem": an item's name, required;
//                        "WeaponTypes": a list of at least one weapon type's name, required;
//                        "maxHealth": number above 0, default 100; "bornTime": seconds, not negative,
//                        default 10 }]
//   upgrades.json
//     "LevelTables": [{ "Name": text, required and unique;
//                       "Levels": at least one of { "Value": number, required;
//                                                   "RequiredItemType": an item's name;
//                                                   "RequiredItemCount": whole number } }]
//       The price (RequiredItemType and RequiredItemCount) is required on every level but the last,
//       whose price is never charged.
//     "UpgradeableValues": [{ "Kind": one of BagCapacity, BuildingUpgradeableValue, PlayerWeaponSpeed,
//                                     WorkerBagCapacity, WorkerWeaponSpeed, required;
//                             "ValueName": text, required and unique; "IslandName": text, default "";
//                             "LevelRequirementList": a level table's name, required; and by kind:
//                             "buildingKey" (BuildingUpgradeableValue), "weaponType", a weapon's name
//                             (PlayerWeaponSpeed), "workerHomeBuildingKey" (both worker kinds): required }]
//   delivery_crates.json
//     "DeliveryCrates": [{ "Key": text, required and unique, the key its progress is saved under;
//                          "TileQ", "TileR": whole numbers, required, the tile it stands on;
//                          "OffsetX", "OffsetZ", "Yaw": numbers, default 0, its place on the tile;
//                          "RequiredItems": at least one of { "Item": an item's name, each item once;
//                                                             "Count": whole number above 0 } }]
//
// Only items.json must exist; a missing other file holds no assets. A null value counts as a missing
// field. A field no asset has is logged as a warning and ignored.
struct DesignDataLoadResult {
    // Null when loading failed; then Errors says why. Nothing of a failed load is kept.
    std::unique_ptr<DesignData> Data;
    // Every problem found, each naming the file, the entry and the field, e.g.
    // items.json: item "Stone": field "BagSpace": expected a whole number
    std::vector<std::string> Errors;

    [[nodiscard]] bool Succeeded() const { return Data != nullptr; }
};

// Reads the design data files of folder. Each error is also logged; loading goes on after an
// error so that one run reports all of them.
[[nodiscard]] DesignDataLoadResult LoadDesignData(const std::filesystem::path& folder);
// The design data, then the islands (see island_loader.h), then the missions (see mission_loader.h): what
// a game needs. A broken island or mission fails the whole load, so that the game never starts on half a
// world or on a mission list that could stall.
[[nodiscard]] DesignDataLoadResult LoadGameContent(const std::filesystem::path& folder);

} // namespace content
