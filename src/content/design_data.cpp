/*
 * Stores the design assets and finds them by name with linear searches that give null when nothing
 * matches. The Add methods move their argument into a container and return a reference to the
 * stored asset, so that the caller can go on filling it in or point other assets at it.
 */
#include "content/design_data.h"

#include <utility>

namespace content {

namespace {

// The name field comes in as a member pointer, so one search serves several asset types. The match
// is exact, upper and lower case included.
template <typename Container, typename Asset = typename Container::value_type>
const Asset* FindByName(const Container& assets, std::string_view name, std::string Asset::*nameField) {
    for (const Asset& asset : assets) {
        if (asset.*nameField == name) {
            return &asset;
        }
    }
    return nullptr;
}

} // namespace

game::ItemType& DesignData::AddItemType(game::ItemType item) {
    game::ItemType& added = itemTypes.emplace_back(std::move(item));
    // Takes the address of the stored element, not of the argument, which has just been moved
    // from.
    itemList.Items.push_back(&added);
    return added;
}

game::LevelRequirementList& DesignData::AddLevelTable(game::LevelRequirementList table) {
    return levelTables.emplace_back(std::move(table));
}

game::MapObjectType& DesignData::AddMapObjectType(game::MapObjectType type) {
    return mapObjectTypes.emplace_back(std::move(type));
}

game::WeaponType& DesignData::AddWeaponType(game::WeaponType type) {
    return weaponTypes.emplace_back(std::move(type));
}

HarvestableKind& DesignData::AddHarvestableKind(HarvestableKind kind) {
    return harvestableKinds.emplace_back(std::move(kind));
}

const game::LevelRequirementList* DesignData::FindLevelTable(std::string_view name) const {
    return FindByName(levelTables, name, &game::LevelRequirementList::Name);
}

const game::MapObjectType* DesignData::FindMapObjectType(std::string_view objectName) const {
    return FindByName(mapObjectTypes, objectName, &game::MapObjectType::ObjectName);
}

const game::WeaponType* DesignData::FindWeaponType(std::string_view weaponName) const {
    return FindByName(weaponTypes, weaponName, &game::WeaponType::WeaponName);
}

const HarvestableKind* DesignData::FindHarvestableKind(std::string_view objectName) const {
    for (const HarvestableKind& kind : harvestableKinds) {
        // A kind has no name of its own; it goes by that of its map object type, and one without a
        // type is passed over.
        if (kind.ObjectType != nullptr && kind.ObjectType->ObjectName == objectName) {
            return &kind;
        }
    }
    return nullptr;
}

const HarvestableKind* DesignData::FindHarvestableKindDropping(const game::ItemType& item) const {
    for (const HarvestableKind& kind : harvestableKinds) {
        // Compared by name, not by address, so a copy of an item type finds the same kind.
        if (kind.RewardItem != nullptr && kind.RewardItem->ItemName == item.ItemName) {
            return &kind;
        }
    }
    return nullptr;
}

// Const covers the list of pointers, not the values they point to, which is why this can hand out
// a changeable value.
game::UpgradeableValue* DesignData::FindUpgradeableValue(std::string_view valueName) const {
    for (game::UpgradeableValue* value : upgradeableValues) {
        if (value->ValueName == valueName) {
            return value;
        }
    }
    return nullptr;
}

} // namespace content
