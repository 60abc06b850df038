#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "content/harvestable_kind.h"
#include "content/island_design.h"
#include "game/design/item_list.h"
#include "game/design/item_type.h"
#include "game/design/level_requirement_list.h"
#include "game/design/map_object_type.h"
#include "game/design/weapon_type.h"
#include "game/missions/mission_list.h"
#include "game/progression/upgradeable_value.h"

namespace content {

// Owns every design data asset of a run. Assets refer to each other by address, so each one keeps
// its address for the life of this object; it is therefore neither copied nor moved (hold it by
// unique_ptr). Lookups walk the assets in the order they were added and take the first match.
class DesignData {
public:
    DesignData() = default;
    DesignData(const DesignData&) = delete;
    DesignData& operator=(const DesignData&) = delete;

    // Adding never checks names: the loader reports repeated names before it adds.
    // An added item type is also appended to the item list.
    game::ItemType& AddItemType(game::ItemType item);
    game::LevelRequirementList& AddLevelTable(game::LevelRequirementList table);
    template <typename Kind, typename... Args>
    Kind& AddUpgradeableValue(Args&&... args) {
        auto value = std::make_unique<Kind>(std::forward<Args>(args)...);
        Kind& added = *value;
        ownedUpgradeableValues.push_back(std::move(value));
        upgradeableValues.push_back(&added);
        return added;
    }
    game::MapObjectType& AddMapObjectType(game::MapObjectType type);
    game::WeaponType& AddWeaponType(game::WeaponType type);
    HarvestableKind& AddHarvestableKind(HarvestableKind kind);
    void SetIslands(std::vector<IslandDesign> value) { islands = std::move(value); }
    // Each mission keeps its address: the list owns them one by one.
    void SetMissions(game::MissionList value) { missions = std::move(value); }

    [[nodiscard]] const game::ItemList& GetItemList() const { return itemList; }
    [[nodiscard]] const game::LevelRequirementList* FindLevelTable(std::string_view name) const;
    [[nodiscard]] const game::MapObjectType* FindMapObjectType(std::string_view objectName) const;
    [[nodiscard]] const game::WeaponType* FindWeaponType(std::string_view weaponName) const;
    // The harvestable kind of the map object type with that name.
    [[nodiscard]] const HarvestableKind* FindHarvestableKind(std::string_view objectName) const;
    // The first harvestable kind that drops `item`: what a worker of that item works.
    [[nodiscard]] const HarvestableKind* FindHarvestableKindDropping(const game::ItemType& item) const;
    // In the order of their Index.
    [[nodiscard]] const std::vector<IslandDesign>& Islands() const { return islands; }

    // Upgradeable values carry the run's levels, so they are handed out for change.
    [[nodiscard]] game::UpgradeableValue* FindUpgradeableValue(std::string_view valueName) const;
    [[nodiscard]] std::span<game::UpgradeableValue* const> UpgradeableValues() const { return upgradeableValues; }
    // In play order. Missions carry the running mission's state, so they are handed out for change.
    [[nodiscard]] game::MissionList& Missions() { return missions; }
    [[nodiscard]] const game::MissionList& Missions() const { return missions; }

private:
    // Deques keep the addresses of their elements when they grow at the back.
    std::deque<game::ItemType> itemTypes;
    game::ItemList itemList;
    std::deque<game::LevelRequirementList> levelTables;
    std::vector<std::unique_ptr<game::UpgradeableValue>> ownedUpgradeableValues;
    std::vector<game::UpgradeableValue*> upgradeableValues;
    std::deque<game::MapObjectType> mapObjectTypes;
    std::deque<game::WeaponType> weaponTypes;
    std::deque<HarvestableKind> harvestableKinds;
    std::vector<IslandDesign> islands;
    game::MissionList missions;
};

} // namespace content
