/*
 * Turns the "Missions" entries of a design file into mission objects, checks them against the
 * design data and hands back either the whole list or an empty one with its errors. LoadMissions
 * drives it: a loader builds the object for an entry's kind, fills in that kind's own fields, then
 * the fields shared by the kinds. While reading, it also notes in a MissionDemands what the
 * mission needs from the islands. The achievability check runs last and only on a list read
 * without errors, since it pairs missions and demands by position. Problems are collected in one
 * error list, so a single run can report several mistakes.
 */
#include "content/mission_loader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "content/design_entry_reader.h"
#include "content/mission_check.h"
#include "engine/core/log.h"
#include "game/missions/building_mission_info.h"
#include "game/missions/building_stop_point_command.h"
#include "game/missions/factory_in_item_mission.h"
#include "game/missions/factory_out_item_mission.h"
#include "game/missions/fragile_object_mission.h"
#include "game/missions/get_on_the_boat_mission.h"
#include "game/missions/sell_item_mission.h"
#include "game/missions/unlock_tile_mission_info.h"
#include "game/missions/unlock_tiles_mission.h"
#include "game/missions/upgrade_upgrable_value_mission.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/tiles/tile_controller.h"
#include "game/weapons/fragile_object.h"
#include "game/progression/worker_upgradeable_value.h"

namespace content {

namespace {

using namespace design_reading;

constexpr std::string_view FileName = "missions.json";

// Reads entries one after another. The target count is kept as a member so that a kind reader can
// see it through the common signature of the KindReader table.
class MissionFileLoader {
public:
    MissionFileLoader(const DesignFile& file, const DesignData& design, Errors& errors)
        : file(file), design(design), errors(errors) {}

    // Appends to both lists in step: demands[i] describes out.Missions[i]. An entry that fails is
    // left out of both.
    void Load(game::MissionList& out, std::vector<MissionDemands>& demands) {
        // Labels count from 1 while the index counts from 0, so index 2 is reported as "mission
        // #3".
        const std::string prefix = file.Name() + ": mission #";
        file.ForEachLabelled(
            "Missions", [&](const Json&, std::size_t index) { return prefix + std::to_string(index + 1); },
            [&](EntryReader& reader, std::size_t) {
                MissionDemands demand;
                demand.label = reader.Label();
                // Reset for each entry, as the member outlives it: without this, an entry with no
                // TargetCount would take over the count of the one before.
                targetCount = 1;
                if (reader.Optional("TargetCount", targetCount) && targetCount <= 0) {
                    reader.Fail("TargetCount", "must be above 0");
                }
                // The kind comes first because it decides which mission type is made. A null
                // result means the kind itself was missing or unknown; bad fields within a known
                // kind still give an object, so that ReadCommon can go on and report mistakes in
                // the remaining fields too.
                std::unique_ptr<game::MissionInfo> mission = ReadKind(reader, demand);
                if (mission != nullptr) {
                    mission->TargetCount = targetCount;
                    ReadCommon(reader, *mission);
                }
                // A mission object may exist half filled, with empty keys standing in for bad
                // ones. The reader's failed state is what keeps such an object out of the list.
                if (mission != nullptr && !reader.HasFailed()) {
                    out.Missions.push_back(std::move(mission));
                    demands.push_back(std::move(demand));
                }
            });
    }

private:
    using KindReader = std::unique_ptr<game::MissionInfo> (MissionFileLoader::*)(EntryReader&, MissionDemands&);

    // Finds the entry's kind in a table of names and member functions. A new kind needs a row here
    // and a reader with the same signature.
    std::unique_ptr<game::MissionInfo> ReadKind(EntryReader& reader, MissionDemands& demand) {
        // The array size has to follow the number of rows: a larger one would leave an entry with
        // an empty name and a null reader, which an empty "Kind" would then match.
        static constexpr std::array<std::pair<std::string_view, KindReader>, 9> Kinds{{
            {"BuildingMissionInfo", &MissionFileLoader::ReadBuilding},
            {"FactoryInItemMission", &MissionFileLoader::ReadFactoryIn},
            {"FactoryOutItemMission", &MissionFileLoader::ReadFactoryOut},
            {"SellItemMission", &MissionFileLoader::ReadSell},
            {"FragileObjectMission", &MissionFileLoader::ReadFragile},
            {"GetOnTheBoatMission", &MissionFileLoader::ReadBoat},
            {"UnlockTileMissionInfo", &MissionFileLoader::ReadTile},
            {"UnlockTilesMission", &MissionFileLoader::ReadTiles},
            {"UpgradeUpgrableValueMission", &MissionFileLoader::ReadUpgrade},
        }};
        std::string kind;
        if (!reader.Required("Kind", kind)) {
            return nullptr;
        }
        const auto found =
            std::find_if(Kinds.begin(), Kinds.end(), [&](const auto& entry) { return entry.first == kind; });
        if (found == Kinds.end()) {
            std::string expected = "expected one of";
            for (const auto& entry : Kinds) {
                // Comparing addresses tells the first entry from the rest, giving "expected one of
                // BuildingMissionInfo, FactoryInItemMission, ..." with no comma at the front.
                expected += (&entry == Kinds.data() ? " " : ", ") + std::string(entry.first);
            }
            reader.Fail("Kind", expected);
            return nullptr;
        }
        // The member pointer is applied to this loader; the outer parentheses are needed because a
        // call binds tighter than the ->* operator.
        return (this->*found->second)(reader, demand);
    }

    // Reads the fields that do not depend on the kind. The begin and end lists are only checked
    // for keys that exist; they add nothing to the demands, as they describe what the mission
    // changes and not what it needs.
    void ReadCommon(EntryReader& reader, game::MissionInfo& mission) {
        reader.Optional("MissionIcon", mission.MissionIcon);
        // The empty text only fills the field when the name is missing; the entry is then dropped
        // with the error.
        mission.MissionDescription = reader.RequiredName("MissionDescription").value_or("");
        reader.Optional("disableCompletedSound", mission.disableCompletedSound);
        mission.beginMissionUnlockTiles = TileKeys(reader, "beginMissionUnlockTiles");
        mission.beginMissionSetReadyBuildings = BuildingKeys(reader, "beginMissionSetReadyBuildings");
        mission.beginMissionSetNotReadyBuildings = BuildingKeys(reader, "beginMissionSetNotReadyBuildings");
        mission.BeginCommands = Commands(reader, "BeginCommands");
        mission.endMissionUnlockTiles = TileKeys(reader, "endMissionUnlockTiles");
        mission.endMissionSetReadyBuildings = BuildingKeys(reader, "endMissionSetReadyBuildings");
        mission.endMissionSetNotReadyBuildings = BuildingKeys(reader, "endMissionSetNotReadyBuildings");
        mission.EndCommands = Commands(reader, "EndCommands");
    }

    // --- the kinds' own fields

    std::unique_ptr<game::MissionInfo> ReadBuilding(EntryReader& reader, MissionDemands& demand) {
        // A building of whatever kind will do here, hence no kind is passed. BuildingKey also
        // notes the building as one that must be open.
        auto mission = std::make_unique<game::BuildingMissionInfo>();
        mission->BuildingKey = BuildingKey(reader, "BuildingKey", std::nullopt, demand).value_or("");
        return mission;
    }

    std::unique_ptr<game::MissionInfo> ReadFactoryIn(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::FactoryInItemMission>();
        mission->BuildingKey = FactoryKey(reader, demand);
        return mission;
    }

    std::unique_ptr<game::MissionInfo> ReadFactoryOut(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::FactoryOutItemMission>();
        mission->BuildingKey = FactoryKey(reader, demand);
        return mission;
    }

    // A factory's key; its input must have a source, as the factory makes nothing without it.
    std::string FactoryKey(EntryReader& reader, MissionDemands& demand) {
        const std::optional<std::string> key = BuildingKey(reader, "BuildingKey", BuildingKind::Factory, demand);
        if (!key) {
            return "";
        }
        // The lookup is used without a test because BuildingKey returns a key only after finding
        // its building. The demand carries the field "BuildingKey", as that is where a missing
        // source for the input has to be corrected.
        demand.items.push_back({"BuildingKey", FindBuildingByKey(design.Islands(), *key).design->InItem});
        return *key;
    }

    std::unique_ptr<game::MissionInfo> ReadSell(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::SellItemMission>();
        const std::optional<std::string> key = BuildingKey(reader, "BuildingKey", BuildingKind::Market, demand);
        // Read before the key is tested, so that a bad market and a bad item are both reported in
        // one run.
        mission->TakeItemType = Item(reader, "TakeItemType");
        if (key) {
            mission->BuildingKey = *key;
            const game::ItemType* bought = FindBuildingByKey(design.Islands(), *key).design->InItem;
            // The item must be the very one the market takes in; the comparison is by address, not
            // by name. A null item is skipped here, since there is nothing to compare.
            if (mission->TakeItemType != nullptr && mission->TakeItemType != bought) {
                reader.Fail("TakeItemType", "the market " + Quoted(*key) + " buys " + Quoted(bought->ItemName));
            }
            // Demanding the market's item is the same as demanding the mission's: where the two
            // differ, the entry has already failed and its demands are dropped.
            demand.items.push_back({"BuildingKey", bought});
        }
        return mission;
    }

    // Ties three things together: the map object, the item it drops and the item the mission
    // counts. If the mission asks for wood and the object drops stone, the entry fails.
    std::unique_ptr<game::MissionInfo> ReadFragile(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::FragileObjectMission>();
        mission->ItemType = Item(reader, "ItemType");
        mission->MapObjectType = reader.Reference("MapObjectType", true, "map object type",
                                                  [&](std::string_view n) { return design.FindMapObjectType(n); });
        if (mission->MapObjectType != nullptr) {
            const HarvestableKind* harvest = design.FindHarvestableKind(mission->MapObjectType->ObjectName);
            // An object with no harvest entry and one whose harvest gives no item are treated
            // alike: neither could move the mission's count.
            if (harvest == nullptr || harvest->RewardItem == nullptr) {
                reader.Fail("MapObjectType", Quoted(mission->MapObjectType->ObjectName) + " cannot be harvested");
            } else if (mission->ItemType != nullptr && harvest->RewardItem != mission->ItemType) {
                reader.Fail("MapObjectType", Quoted(mission->MapObjectType->ObjectName) + " drops " +
                                                 Quoted(harvest->RewardItem->ItemName) + ", not " +
                                                 Quoted(mission->ItemType->ItemName));
            }
            // Noted even after a mismatch above; that does no harm, as a failed entry's demands
            // are not kept.
            demand.mapObjectType = MissionDemands::Key{"MapObjectType", mission->MapObjectType->ObjectName};
        }
        if (mission->ItemType != nullptr) {
            demand.items.push_back({"ItemType", mission->ItemType});
        }
        return mission;
    }

    // The dock has to exist and be the starting point of a route on its own island. A dock that is
    // only a destination is refused, because the player could not set off from it. The key and the
    // demand are set only when both tests pass.
    std::unique_ptr<game::MissionInfo> ReadBoat(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::GetOnTheBoatMission>();
        const std::optional<std::string> key = reader.RequiredName("dockKey");
        if (!key) {
            return mission;
        }
        const IslandThing<DockDesign> dock = FindDockByKey(design.Islands(), *key);
        if (!dock) {
            reader.Fail("dockKey", "no dock with key " + Quoted(*key));
        } else if (std::none_of(dock.island->BoatRoutes.begin(), dock.island->BoatRoutes.end(),
                                [&](const BoatRouteDesign& route) { return route.FromDock == *key; })) {
            reader.Fail("dockKey", "no boat route sails from the dock " + Quoted(*key));
        } else {
            mission->dockKey = *key;
            demand.dock = MissionDemands::Key{"dockKey", *key};
        }
        return mission;
    }

    // Demands the tile without listing it in opensTiles, so something before the mission must have
    // opened it for sale. ReadTiles differs in just this.
    std::unique_ptr<game::MissionInfo> ReadTile(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::UnlockTileMissionInfo>();
        if (const std::optional<std::string> key = reader.RequiredName("tileKey");
            key && TileToUnlock(reader, "tileKey", *key)) {
            mission->tileKey = *key;
            demand.tiles.push_back({"tileKey", *key});
        }
        return mission;
    }

    std::unique_ptr<game::MissionInfo> ReadTiles(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::UnlockTilesMission>();
        // The test is for presence, not value: even a TargetCount equal to the number of tiles is
        // refused, so the count cannot drift from the list.
        if (reader.Field("TargetCount") != nullptr) {
            reader.Fail("TargetCount", "not allowed: the mission counts its tiles");
        }
        // Tested here because KeyList takes a missing field for an empty list, which would hide
        // the difference between "missing" and "empty".
        if (reader.Field("tiles") == nullptr) {
            reader.Fail("tiles", "missing");
            return mission;
        }
        mission->tiles = TileKeys(reader, "tiles");
        // An empty result after a failure may only mean that the bad keys were left out, so the
        // second message is held back then.
        if (mission->tiles.empty() && !reader.HasFailed()) {
            reader.Fail("tiles", "needs at least one tile");
        }
        // TileKeys has already made sure that the tiles exist; this pass adds the test that they
        // are not fixed and records the demands.
        for (const std::string& key : mission->tiles) {
            if (TileToUnlock(reader, "tiles", key)) {
                // The mission offers each tile in turn itself, but pays for none of them.
                demand.opensTiles.push_back(key);
                demand.tiles.push_back({"tiles", key});
            }
        }
        return mission;
    }

    // Checks that the town hall can sell the value, that the value has enough levels and that
    // whatever locks it will be open. The value and the hall are both read before the first
    // return, so mistakes in either are reported together.
    std::unique_ptr<game::MissionInfo> ReadUpgrade(EntryReader& reader, MissionDemands& demand) {
        auto mission = std::make_unique<game::UpgradeUpgrableValueMission>();
        const game::UpgradeableValue* value =
            reader.Reference("UpgradeableValue", true, "upgradeable value",
                             [&](std::string_view n) { return design.FindUpgradeableValue(n); });
        const std::optional<std::string> hall = BuildingKey(reader, "TownHallKey", BuildingKind::TownHall, demand);
        mission->UpgradeableValue = value;
        mission->TownHallKey = hall.value_or("");
        if (value == nullptr) {
            return mission;
        }
        const IslandThing<BuildingDesign> hallDesign =
            hall ? FindBuildingByKey(design.Islands(), *hall) : IslandThing<BuildingDesign>{};
        // A value with no island name is tied to no island and passes at any town hall; otherwise
        // the hall must stand on the value's own island.
        if (hallDesign && !value->IslandName.empty() && value->IslandName != hallDesign.island->Name) {
            reader.Fail("TownHallKey", "the upgrades window there, on " + Quoted(hallDesign.island->Name) +
                                           ", does not offer " + Quoted(value->ValueName) + " of " +
                                           Quoted(value->IslandName));
        }
        // The count is the level reached counted from 1.
        const std::vector<game::LevelRequirementInfo>& levels = value->LevelRequirementList->Levels;
        // With 5 levels, a TargetCount of 5 passes and 6 fails. The size is cast to a signed type
        // so that a negative count, already refused in Load, is not converted to a huge unsigned
        // number and reported again as too high.
        if (targetCount > static_cast<std::int32_t>(levels.size())) {
            reader.Fail("TargetCount",
                        Quoted(value->ValueName) + " has only " + std::to_string(levels.size()) + " levels");
            return mission;
        }
        demand.upgrade = MissionDemands::Upgrade{"UpgradeableValue", value, targetCount};
        // The locking building is demanded besides the town hall, under the field that named the
        // value, since the mission entry itself does not mention that building.
        if (const std::string* building = UpgradeBuildingKey(*value)) {
            demand.buildings.push_back({"UpgradeableValue", *building});
        }
        return mission;
    }

    // --- references

    const game::ItemType* Item(EntryReader& reader, std::string_view field) const {
        return reader.Reference(field, true, "item",
                                [&](std::string_view n) { return design.GetItemList().GetItem(n); });
    }

    // A required building key, of `kind` when given; demanded as open when the mission begins.
    std::optional<std::string> BuildingKey(EntryReader& reader, std::string_view field,
                                           std::optional<BuildingKind> kind, MissionDemands& demand) const {
        // The tests run from missing to unknown to wrong kind and stop at the first that fails.
        // The demand is added only after all of them, so a returned key is known to name a
        // building, and callers look it up again without a test.
        std::optional<std::string> key = reader.RequiredName(field);
        if (!key) {
            return std::nullopt;
        }
        const IslandThing<BuildingDesign> building = FindBuildingByKey(design.Islands(), *key);
        if (!building) {
            reader.Fail(field, "no building with key " + Quoted(*key));
            return std::nullopt;
        }
        if (kind && building.design->Kind != *kind) {
            reader.Fail(field, "the building " + Quoted(*key) + " is not a " + KindWord(*kind));
            return std::nullopt;
        }
        demand.buildings.push_back({std::string(field), *key});
        return key;
    }

    // The value's locking building: a locked value cannot be bought.
    [[nodiscard]] static const std::string* UpgradeBuildingKey(const game::UpgradeableValue& value);

    // Words for error messages. The default covers TownHall, the only other kind the loader passes
    // to BuildingKey; asking for a further kind there needs its own case here, or the message will
    // say "town hall".
    static const char* KindWord(BuildingKind kind) {
        switch (kind) {
        case BuildingKind::Factory:
            return "factory";
        case BuildingKind::Market:
            return "market";
        default:
            return "town hall";
        }
    }

    // A tile that can be unlocked: one that exists and is not there from the start.
    bool TileToUnlock(EntryReader& reader, std::string_view field, const std::string& key) const {
        const IslandThing<TileDesign> tile = FindTileByKey(design.Islands(), key);
        if (!tile) {
            reader.Fail(field, "no tile with key " + Quoted(key));
            return false;
        }
        if (tile.design->Fixed) {
            reader.Fail(field, "the tile " + Quoted(key) + " is fixed: it is there from the start");
            return false;
        }
        return true;
    }

    // An optional list of keys, each found by find.
    template <typename Find>
    std::vector<std::string> KeyList(EntryReader& reader, std::string_view field, std::string_view word,
                                     Find find) const {
        // A missing field gives an empty list and no error. Bad entries are reported one by one
        // and skipped while the rest are still checked; good keys keep their order in the file,
        // and repeated keys stay repeated.
        std::vector<std::string> keys;
        const Json* list = reader.Field(field);
        if (list == nullptr) {
            return keys;
        }
        if (!list->is_array()) {
            reader.Fail(field, "expected a list of " + std::string(word) + " keys");
            return keys;
        }
        for (const Json& key : *list) {
            if (!key.is_string()) {
                reader.Fail(field, "expected a list of " + std::string(word) + " keys");
            } else if (!find(key.get<std::string>())) {
                reader.Fail(field, "no " + std::string(word) + " with key " + Quoted(key.get<std::string>()));
            } else {
                keys.push_back(key.get<std::string>());
            }
        }
        return keys;
    }

    // Accepts fixed tiles too and demands nothing, unlike TileToUnlock and its callers.
    std::vector<std::string> TileKeys(EntryReader& reader, std::string_view field) const {
        return KeyList(reader, field, "tile",
                       [&](const std::string& key) { return static_cast<bool>(FindTileByKey(design.Islands(), key)); });
    }

    // Unlike BuildingKey, does not look at the kind and does not demand that the building be open:
    // a mission may switch buildings it does not need.
    std::vector<std::string> BuildingKeys(EntryReader& reader, std::string_view field) const {
        return KeyList(reader, field, "building", [&](const std::string& key) {
            return static_cast<bool>(FindBuildingByKey(design.Islands(), key));
        });
    }

    // Reads a list of nested entries, each with a reader and a label of its own, such as the
    // list's label followed by ": command 2". A missing field means no commands.
    std::vector<std::unique_ptr<game::MissionCommand>> Commands(EntryReader& reader, std::string_view field) {
        std::vector<std::unique_ptr<game::MissionCommand>> commands;
        const Json* list = reader.Field(field);
        if (list == nullptr) {
            return commands;
        }
        const std::string listLabel = FieldLabel(reader.Label(), field);
        // The commands report through their own readers, which leave the mission's reader unaware
        // of the failure. Comparing the error count before and after is how it is noticed.
        const std::size_t errorsBefore = errors.size();
        ForEachEntry(
            *list, listLabel,
            [&](const Json&, std::size_t index) { return listLabel + ": command " + std::to_string(index + 1); },
            errors,
            [&](EntryReader& command, std::size_t) {
                std::string kind;
                // A wrong kind does not end the entry: the other fields are still read, so their
                // mistakes show up in the same run.
                if (command.Required("Kind", kind) && kind != "BuildingStopPointSetActive") {
                    command.Fail("Kind", "expected BuildingStopPointSetActive");
                }
                auto stopPoint = std::make_unique<game::BuildingStopPointCommand>();
                const std::optional<std::string> key = command.RequiredName("buildingKey");
                if (key && !FindBuildingByKey(design.Islands(), *key)) {
                    command.Fail("buildingKey", "no building with key " + Quoted(*key));
                }
                command.Optional("value", stopPoint->action.value);
                // Also guards the line below: without a key the command has failed, so the
                // optional is read only when it holds a value.
                if (!command.HasFailed()) {
                    stopPoint->action.buildingKey = *key;
                    commands.push_back(std::move(stopPoint));
                }
            });
        // Passes the failure up to the mission, which would otherwise be added with the bad
        // commands silently left out.
        if (errors.size() != errorsBefore) {
            reader.MarkFailed();
        }
        return commands;
    }

    // References, not copies: the loader must not outlive the file, the design or the error list.
    // LoadMissions uses it as a temporary while all three are alive.
    const DesignFile& file;
    const DesignData& design;
    Errors& errors;
    // The entry's TargetCount, read before its kind.
    std::int32_t targetCount = 1;
};

// The lock is found through the value's concrete type: a building's value is locked by that
// building, a worker's by the worker's home. Other types give null, meaning no building to demand.
// The pointer refers to the value's own key, so it must not be used after the value is gone.
const std::string* MissionFileLoader::UpgradeBuildingKey(const game::UpgradeableValue& value) {
    if (const auto* building = dynamic_cast<const game::BuildingUpgradeableValue*>(&value)) {
        return &building->BuildingKey();
    }
    if (const auto* worker = dynamic_cast<const game::WorkerUpgradeableValue*>(&value)) {
        return &worker->WorkerHomeBuildingKey();
    }
    return nullptr;
}

} // namespace

// All or nothing: one bad entry among ten leaves no missions, as the later ones may build on what
// it would have opened. The missions point at items and values of the design, so the design must
// outlive the result.
MissionsLoadResult LoadMissions(const std::filesystem::path& folder, const DesignData& design) {
    MissionsLoadResult result;
    const DesignFile file(folder, std::string(FileName), false, {"Missions"}, result.Errors);
    std::vector<MissionDemands> demands;
    if (file.IsRead()) {
        MissionFileLoader(file, design, result.Errors).Load(result.Missions, demands);
    }
    // Skipped after a reading error, because the dropped entries would leave gaps in what the
    // missions open, and sound missions after them would be reported as impossible. The check adds
    // to the same list, so its errors are handled just like the others below.
    if (result.Errors.empty()) {
        CheckMissionsAchievable(design, result.Missions, demands, result.Errors);
    }
    if (!result.Errors.empty()) {
        for (const std::string& error : result.Errors) {
            engine::Log::Error(error);
        }
        engine::Log::Error(std::string(FileName) + ": " + std::to_string(result.Errors.size()) +
                           " error(s), no mission loaded");
        // Empties only the missions; the errors stay in the result for the caller. This matters
        // most after a failed achievability check, when the list is still full.
        result.Missions.Missions.clear();
        return result;
    }
    engine::Log::Info("missions loaded: " + std::to_string(result.Missions.Missions.size()));
    return result;
}

} // namespace content
