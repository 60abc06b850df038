/*
 * Reads a folder of JSON design files into a DesignData and gathers errors as text, so that one
 * run can report many of them. Loader goes through the files in an order that lets each look up
 * what earlier ones added; its methods share the growing data and the caller's error list.
 * LoadDesignData hands the data over only if that list stayed empty. LoadGameContent then adds the
 * islands and the missions, each read against what is already there, and drops everything if
 * either fails.
 */
#include "content/design_data_loader.h"
#include "content/island_loader.h"
#include "content/mission_loader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "content/design_entry_reader.h"
#include "content/sound_names.h"
#include "engine/core/log.h"
#include "game/progression/bag_capacity.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/progression/player_weapon_speed.h"
#include "game/progression/worker_bag_capacity.h"
#include "game/progression/worker_weapon_speed.h"

namespace content {

namespace {

using namespace design_reading;

// Meant for one run: Load fills `data`, then TakeData moves it out and leaves a null pointer, so
// nothing may be loaded or looked up afterwards. The error list is held by reference and must
// outlive the loader.
class Loader {
public:
    Loader(const std::filesystem::path& folder, Errors& errors) : folder(folder), errors(errors) {}

    void Load() {
        // With an error code passed in, a folder that cannot be reached does not throw. It counts
        // as no directory and gives a single error, before a file is tried.
        std::error_code unreachable;
        if (!std::filesystem::is_directory(folder, unreachable)) {
            errors.push_back("content folder " + Quoted(folder.string()) + " not found");
            return;
        }
        // Order matters: later files refer to the assets of earlier ones.
        LoadItems(DesignFile(folder, "items.json", true, {"Items"}, errors));
        LoadNamed(DesignFile(folder, "map_objects.json", false, {"MapObjectTypes"}, errors), "MapObjectTypes",
                  "map object type", "ObjectName", &DesignData::FindMapObjectType, &DesignData::AddMapObjectType);
        LoadWeapons(DesignFile(folder, "weapons.json", false, {"WeaponTypes"}, errors));
        LoadHarvestables(DesignFile(folder, "harvestables.json", false, {"Harvestables"}, errors));
        // Both sections live in one file. The tables are read first, because the upgradeable
        // values refer to them by name.
        const DesignFile upgrades(folder, "upgrades.json", false, {"LevelTables", "UpgradeableValues"}, errors);
        LoadLevelTables(upgrades);
        LoadUpgradeableValues(upgrades);
    }

    std::unique_ptr<DesignData> TakeData() { return std::move(data); }

private:
    const game::ItemType* FindItem(std::string_view name) const { return data->GetItemList().GetItem(name); }

    void LoadItems(const DesignFile& file) {
        // Exchange items may name items further down the list, so they are resolved afterwards.
        struct PendingExchange {
            // Null when the entry had no usable name and so was not added. Its exchange item is
            // checked all the same, so that this error is reported too.
            game::ItemType* item;
            // Kept for errors found after the loop, when the entry's reader is no longer at hand.
            std::string label;
            std::optional<std::string> exchangeName;
            bool lacksExchange;
        };
        std::vector<PendingExchange> pending;
        file.ForEach("Items", "item", "ItemName", [&](EntryReader& reader, std::size_t) {
            // The check looks at the items added so far, so of two entries with the same name the
            // second is the one reported.
            const std::optional<std::string> name =
                reader.UniqueName("ItemName", "item", [&](const std::string& n) { return FindItem(n) != nullptr; });
            game::ItemType item;
            reader.Optional("ItemIcon", item.ItemIcon);
            reader.Optional("ItemObject", item.ItemObject);
            reader.Optional("ItemCollectionSound", item.ItemCollectionSound);
            reader.Optional("ItemDestroyTime", item.ItemDestroyTime);
            reader.Optional("Height", item.Height);
            reader.Optional("BagSpace", item.BagSpace);
            reader.Optional("DisplayOrder", item.DisplayOrder);
            reader.Optional("Salable", item.Salable);
            reader.Optional("ExchangeRate", item.ExchangeRate);
            std::optional<std::string> exchangeName;
            if (std::string named; reader.Optional("ExchangeItem", named)) {
                exchangeName = std::move(named);
            }
            // Only when it is absent: one that is present but misread has been reported already.
            const bool lacksExchange = item.Salable && reader.Field("ExchangeItem") == nullptr;
            game::ItemType* added = nullptr;
            if (name) {
                item.ItemName = *name;
                // Points into the data's deque, so it stays valid while more items are added and
                // can still be filled in by the second loop.
                added = &data->AddItemType(std::move(item));
            }
            pending.push_back({added, reader.Label(), std::move(exchangeName), lacksExchange});
        });
        // By now the whole list is known, so an item may name one that stands below it. A name
        // that matches nothing is an error even for an item that is not Salable; leaving the name
        // out is one only if it is.
        for (const PendingExchange& entry : pending) {
            if (entry.exchangeName) {
                const game::ItemType* exchange = FindItem(*entry.exchangeName);
                if (exchange == nullptr) {
                    errors.push_back(
                        FieldError(entry.label, "ExchangeItem", "no item named " + Quoted(*entry.exchangeName)));
                } else if (entry.item != nullptr) {
                    entry.item->ExchangeItem = exchange;
                }
            } else if (entry.lacksExchange) {
                // A market would otherwise pay out nothing at all for it.
                errors.push_back(FieldError(entry.label, "ExchangeItem", "required when Salable is true"));
            }
        }
    }

    // Assets that are nothing but a unique name.
    template <typename Asset>
    void LoadNamed(const DesignFile& file, std::string_view section, std::string_view entryWord,
                   std::string_view nameField, const Asset* (DesignData::*find)(std::string_view) const,
                   Asset& (DesignData::*add)(Asset)) {
        // The finder and the adder arrive as member pointers, and the asset type is deduced from
        // them. The name must be the asset's first field, since Asset{*name} fills the fields in
        // order.
        file.ForEach(section, entryWord, nameField, [&](EntryReader& reader, std::size_t) {
            const std::optional<std::string> name = reader.UniqueName(
                nameField, entryWord, [&](const std::string& n) { return ((*data).*find)(n) != nullptr; });
            if (name) {
                ((*data).*add)(Asset{*name});
            }
        });
    }

    // The name is checked first but acted on last: the other fields are read even when it is bad,
    // so that their errors come out in the same run.
    void LoadWeapons(const DesignFile& file) {
        file.ForEach("WeaponTypes", "weapon type", "WeaponName", [&](EntryReader& reader, std::size_t) {
            const std::optional<std::string> name = reader.UniqueName(
                "WeaponName", "weapon type", [&](const std::string& n) { return data->FindWeaponType(n) != nullptr; });
            game::WeaponType weapon;
            // Read first, because it decides whether the animation trigger below is required.
            ReadAttackType(reader, weapon.AttackType);
            if (weapon.AttackType == game::WeaponAttackType::MeleeAttack) {
                // A melee tool without its swing would stand still at every hit.
                weapon.AnimationTriggerName = reader.RequiredName("AnimationTriggerName").value_or("");
            } else {
                reader.Optional("AnimationTriggerName", weapon.AnimationTriggerName);
            }
            if (reader.Optional("AttackSound", weapon.AttackSound)) {
                // Resolved to its clip while loading, so that a misspelt sound name stops the load
                // instead of surfacing at the first attack.
                weapon.AttackClip = SoundNamed(weapon.AttackSound);
                if (weapon.AttackClip == nullptr) {
                    reader.Fail("AttackSound", "no sound named " + Quoted(weapon.AttackSound));
                }
            }
            // A weapon with another faulty field is still added under its name, so harvestables
            // that refer to it raise no errors of their own. The error already on the list keeps
            // the data from being handed out.
            if (name) {
                weapon.WeaponName = *name;
                data->AddWeaponType(std::move(weapon));
            }
        });
    }

    // Leaves `out` as it came when the field is absent or holds an unknown word; only the unknown
    // word is an error.
    static void ReadAttackType(EntryReader& reader, game::WeaponAttackType& out) {
        std::string type;
        if (!reader.Optional("AttackType", type)) {
            return;
        }
        if (type == "MeleeAttack") {
            out = game::WeaponAttackType::MeleeAttack;
        } else if (type == "FarAttack") {
            out = game::WeaponAttackType::FarAttack;
        } else {
            reader.Fail("AttackType", "expected MeleeAttack or FarAttack");
        }
    }

    void LoadHarvestables(const DesignFile& file) {
        file.ForEach("Harvestables", "harvestable", "ObjectName", [&](EntryReader& reader, std::size_t) {
            HarvestableKind kind;
            // ObjectName is both the entry's unique name and a reference to a map object type. The
            // reference is followed only if the name passed, which spares a second error about the
            // same field.
            if (reader.UniqueName("ObjectName", "harvestable",
                                  [&](const std::string& n) { return data->FindHarvestableKind(n) != nullptr; })) {
                kind.ObjectType = reader.Reference("ObjectName", true, "map object type",
                                                   [&](std::string_view n) { return data->FindMapObjectType(n); });
            }
            kind.RewardItem =
                reader.Reference("rewardItem", true, "item", [&](std::string_view n) { return FindItem(n); });
            kind.WeaponTypes = reader.ReferenceList("WeaponTypes", "weapon type",
                                                    [&](std::string_view n) { return data->FindWeaponType(n); });
            reader.OptionalAtLeast("maxHealth", 0.0f, false, kind.MaxHealth);
            reader.OptionalAtLeast("bornTime", 0.0f, true, kind.BornTime);
            // Unlike a weapon, a kind is added only when its entry is free of errors: no later
            // file read by this class refers to harvestables, so leaving one out causes no
            // follow-on errors.
            if (!reader.HasFailed()) {
                data->AddHarvestableKind(std::move(kind));
            }
        });
    }

    void LoadLevelTables(const DesignFile& file) {
        file.ForEach("LevelTables", "level table", "Name", [&](EntryReader& reader, std::size_t) {
            const std::optional<std::string> name = reader.UniqueName(
                "Name", "level table", [&](const std::string& n) { return data->FindLevelTable(n) != nullptr; });
            game::LevelRequirementList table;
            const Json* levels = reader.Field("Levels");
            if (levels == nullptr) {
                reader.Fail("Levels", "missing");
            } else if (levels->is_array() && levels->empty()) {
                // A value needs at least the level it starts at.
                reader.Fail("Levels", "needs at least one level");
            } else {
                LoadLevels(*levels, reader.Label(), table);
            }
            // Added under its name even if some levels were faulty, so that the values referring
            // to this table are not reported as well.
            if (name) {
                table.Name = *name;
                data->AddLevelTable(std::move(table));
            }
        });
    }

    void LoadLevels(const Json& levels, const std::string& tableLabel, game::LevelRequirementList& out) {
        // Levels are counted from 0 in messages, as in the array: the third level of a table is
        // called level 2.
        const auto label = [&](const Json&, std::size_t index) {
            return tableLabel + ": level " + std::to_string(index);
        };
        ForEachEntry(levels, FieldLabel(tableLabel, "Levels"), label, errors,
                     [&](EntryReader& reader, std::size_t index) {
                         // The last level's price is never charged, so only the others must name one.
                         out.Levels.push_back(ReadLevel(reader, index + 1 < levels.size()));
                     });
    }

    // `priced` makes the item and its count required. For a table of three levels LoadLevels
    // passes true for levels 0 and 1 and false for level 2, which may leave both out, though they
    // are still read when given.
    game::LevelRequirementInfo ReadLevel(EntryReader& reader, bool priced) const {
        game::LevelRequirementInfo level;
        reader.Required("Value", level.Value);
        level.RequiredItemType =
            reader.Reference("RequiredItemType", priced, "item", [&](std::string_view n) { return FindItem(n); });
        if (priced) {
            reader.Required("RequiredItemCount", level.RequiredItemCount);
        } else {
            reader.Optional("RequiredItemCount", level.RequiredItemCount);
        }
        return level;
    }

    void LoadUpgradeableValues(const DesignFile& file) {
        file.ForEach("UpgradeableValues", "upgradeable value", "ValueName", [&](EntryReader& reader, std::size_t) {
            std::string kind;
            // The fields common to all kinds are read before the kind is acted on, so their errors
            // appear even if Kind is missing. Without a Kind there is no telling which further
            // field to expect, so nothing more is done.
            const bool hasKind = reader.Required("Kind", kind);
            const std::optional<std::string> name =
                reader.UniqueName("ValueName", "upgradeable value",
                                  [&](const std::string& n) { return data->FindUpgradeableValue(n) != nullptr; });
            std::string island;
            reader.Optional("IslandName", island);
            const game::LevelRequirementList* table =
                reader.Reference("LevelRequirementList", true, "level table",
                                 [&](std::string_view n) { return data->FindLevelTable(n); });
            if (hasKind) {
                AddUpgradeableValue(reader, kind, name, std::move(island), table);
            }
        });
    }

    // Creates the class that `kind` names from the fields the caller has read, plus the one field
    // peculiar to that kind. `name` may be empty and `table` null; both are used only after
    // `complete` has ruled that out.
    void AddUpgradeableValue(EntryReader& reader, const std::string& kind, const std::optional<std::string>& name,
                             std::string island, const game::LevelRequirementList* table) {
        // The kind's own field is read before giving up, so that all its errors are reported too.
        const auto complete = [&] { return name && table != nullptr && !reader.HasFailed(); };
        if (kind == "BagCapacity") {
            if (complete()) {
                data->AddUpgradeableValue<game::BagCapacity>(*name, std::move(island), table);
            }
        } else if (kind == "BuildingUpgradeableValue") {
            const std::optional<std::string> key = reader.RequiredName("buildingKey");
            // `complete` runs only now, after the key has been read, so its HasFailed check covers
            // that field as well.
            if (key && complete()) {
                data->AddUpgradeableValue<game::BuildingUpgradeableValue>(*name, std::move(island), table, *key);
            }
        } else if (kind == "PlayerWeaponSpeed") {
            const game::WeaponType* weapon = reader.Reference(
                "weaponType", true, "weapon type", [&](std::string_view n) { return data->FindWeaponType(n); });
            if (weapon != nullptr && complete()) {
                data->AddUpgradeableValue<game::PlayerWeaponSpeed>(*name, std::move(island), table, *weapon);
            }
        } else if (kind == "WorkerBagCapacity" || kind == "WorkerWeaponSpeed") {
            // Both worker kinds take the same field, so they share its reading and part only when
            // the object is created.
            const std::optional<std::string> key = reader.RequiredName("workerHomeBuildingKey");
            if (key && complete()) {
                if (kind == "WorkerBagCapacity") {
                    data->AddUpgradeableValue<game::WorkerBagCapacity>(*name, std::move(island), table, *key);
                } else {
                    data->AddUpgradeableValue<game::WorkerWeaponSpeed>(*name, std::move(island), table, *key);
                }
            }
        } else {
            // The message lists the kinds by hand: a new kind needs a branch above and its name
            // here.
            reader.Fail("Kind", "expected one of BagCapacity, BuildingUpgradeableValue, PlayerWeaponSpeed, "
                                "WorkerBagCapacity, WorkerWeaponSpeed");
        }
    }

    std::filesystem::path folder;
    Errors& errors;
    // Exists from the start, so that the lookups made while reading the first file already have
    // something to search.
    std::unique_ptr<DesignData> data = std::make_unique<DesignData>();
};

} // namespace

DesignDataLoadResult LoadDesignData(const std::filesystem::path& folder) {
    DesignDataLoadResult result;
    // The loader writes straight into the result's error list, which is why the result is declared
    // before it.
    Loader loader(folder, result.Errors);
    loader.Load();
    // A single error anywhere holds back all the data: it stays in the loader and is destroyed
    // with it when this function returns.
    if (!result.Errors.empty()) {
        for (const std::string& error : result.Errors) {
            engine::Log::Error(error);
        }
        engine::Log::Error("design data in " + folder.string() + ": " + std::to_string(result.Errors.size()) +
                           " error(s), nothing loaded");
        return result;
    }
    // Only the pointer moves. The assets stay where they are, so the addresses they hold of one
    // another remain valid.
    result.Data = loader.TakeData();
    engine::Log::Info("design data loaded from " + folder.string() + ": " +
                      std::to_string(result.Data->GetItemList().Items.size()) + " items, " +
                      std::to_string(result.Data->UpgradeableValues().size()) + " upgradeable values");
    return result;
}

DesignDataLoadResult LoadGameContent(const std::filesystem::path& folder) {
    DesignDataLoadResult result = LoadDesignData(folder);
    // A later part's errors refuse the whole content, so that no game starts half loaded.
    const auto refuse = [&](std::vector<std::string> errors) {
        result.Errors = std::move(errors);
        result.Data.reset();
        // `result` is merely captured here, so a plain return would copy it. It is emptied by the
        // move, and the caller must return at once.
        return std::move(result);
    };
    if (!result.Succeeded()) {
        return result;
    }
    // Read after the assets and given them, so that islands can be checked against what was
    // loaded.
    IslandsLoadResult islands = LoadIslands(folder, *result.Data);
    if (!islands.Succeeded()) {
        return refuse(std::move(islands.Errors));
    }
    result.Data->SetIslands(std::move(islands.Islands));
    // Missions name the islands' tiles and buildings, so they are read against the islands just kept.
    MissionsLoadResult missions = LoadMissions(folder, *result.Data);
    // Refusing at this point discards the assets and the islands too, although both loaded without
    // errors.
    if (!missions.Succeeded()) {
        return refuse(std::move(missions.Errors));
    }
    result.Data->SetMissions(std::move(missions.Missions));
    return result;
}

} // namespace content
