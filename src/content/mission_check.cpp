/*
 * Plays the missions through in order, on the design data alone, and adds an error for each need
 * that nothing could have met by then. One class holds what is open so far; the other walks the
 * missions over it, applying a mission's opening effects, checking its demands, then applying its
 * closing effects. What one mission leaves open is thus what the next one starts from. Items are
 * looked for on the island where the walk currently stands, and only whether a source exists
 * matters, not how much it yields. Tile, building and dock keys in the demands must name existing
 * designs.
 */
#include "content/mission_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/design_entry_reader.h"

namespace content {

namespace {

using design_reading::FieldError;
using design_reading::Quoted;

// How deep a chain of factories and markets may go to find where an item comes from: it also ends
// loops of factories that feed each other.
constexpr int MaxSourceDepth = 4;

// `list` is a pointer to a member, which lets one search serve tiles, buildings and docks. The
// first match in island order wins, and an unknown key gives an empty result. The pointers
// returned lead into `islands`, so they last only as long as that vector is left unchanged.
template <typename Design, typename Member>
IslandThing<Design> FindIn(const std::vector<IslandDesign>& islands, std::string_view key, Member list) {
    for (const IslandDesign& island : islands) {
        for (const Design& design : island.*list) {
            if (design.Key == key) {
                return {&island, &design};
            }
        }
    }
    return {};
}

// What is open at one point of the play order: tiles that are fixed, offered or opened by a mission
// (each can be finished and then offers in turn), the buildings those offer or missions ready, and
// the islands a boat has been taken to.
class OpenWorld {
public:
    // Keeps a reference to the islands, which must outlive this object. Fixed tiles are opened on
    // all islands, even those no boat has reached yet, since reaching an island is tracked apart.
    // What the fixed tiles offer is added only by FollowOffers.
    explicit OpenWorld(const std::vector<IslandDesign>& islands) : islands(islands) {
        for (const IslandDesign& island : islands) {
            for (const TileDesign& tile : island.Tiles) {
                if (tile.Fixed) {
                    tiles.insert(tile.Key);
                }
            }
        }
        // Play starts on the first island, so it needs no boat mission.
        if (!islands.empty()) {
            reachedIslands.insert(&islands.front());
        }
    }

    void OpenTiles(const std::vector<std::string>& keys) { tiles.insert(keys.begin(), keys.end()); }

    void ReadyBuildings(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            buildings.insert(key);
            // Lifting the closed mark matters as well as the insert: with the mark left on, the
            // building would be both open and closed.
            closedBuildings.erase(key);
        }
    }

    // A building made not ready is closed until a mission readies it again: the tile that offered it
    // has done so already.
    void CloseBuildings(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            buildings.erase(key);
            // Erasing alone would not last, because FollowOffers goes over all open tiles again at
            // each mission and would put the building back.
            closedBuildings.insert(key);
        }
    }

    void Reach(const IslandDesign& island) { reachedIslands.insert(&island); }

    // Follows the islands' offers from every open tile until nothing new opens.
    void FollowOffers() {
        bool grew = true;
        // One pass is not enough, since a tile may be listed before the one that offers it. With
        // tiles listed C, B, A, where A is open and offers B, and B offers C, the first pass opens
        // B, the second C, and the third finds nothing and ends the loop. It must end, because
        // nothing is removed here and the offers are finite.
        while (grew) {
            grew = false;
            for (const IslandDesign& island : islands) {
                for (const TileDesign& tile : island.Tiles) {
                    if (tiles.count(tile.Key) == 0) {
                        continue;
                    }
                    for (const HexCoord& place : tile.OffersTiles) {
                        // The insert stands to the left of `|| grew` so that it runs each time;
                        // the other way round, the short circuit would skip it once anything had
                        // grown.
                        grew = tiles.insert(TileKey(island.Name, place)).second || grew;
                    }
                    for (const std::string& key : tile.OffersBuildings) {
                        grew = (closedBuildings.count(key) == 0 && buildings.insert(key).second) || grew;
                    }
                }
            }
        }
    }

    [[nodiscard]] bool IsTileOpen(const std::string& key) const { return tiles.count(key) != 0; }
    [[nodiscard]] bool IsBuildingOpen(const std::string& key) const { return buildings.count(key) != 0; }
    [[nodiscard]] bool IsReached(const IslandDesign& island) const { return reachedIslands.count(&island) != 0; }

    // Where the item comes from on the island now: a harvestable object or a spawner on an open tile,
    // or an open generator, factory or market that makes or pays it (from inputs that have a source).
    [[nodiscard]] bool HasSource(const DesignData& design, const IslandDesign& island, const game::ItemType& item,
                                 int depth = 0) const {
        const auto onOpenTile = [&](const StandingPlacement& placement) {
            return IsTileOpen(TileKey(island.Name, placement.tile));
        };
        const bool harvested =
            std::any_of(island.MapObjects.begin(), island.MapObjects.end(), [&](const MapObjectDesign& object) {
                const HarvestableKind* kind = design.FindHarvestableKind(object.Kind->ObjectName);
                // Items are compared by address, so the design data must use one ItemType object
                // for an item throughout.
                return kind != nullptr && kind->RewardItem == &item && onOpenTile(object.Placement);
            });
        const bool spawned =
            std::any_of(island.Spawners.begin(), island.Spawners.end(), [&](const SpawnerDesign& spawner) {
                return spawner.Item == &item && onOpenTile(spawner.Placement);
            });
        // These sources need no input, so they are tried first and can end the search without
        // following any building.
        if (harvested || spawned) {
            return true;
        }
        // At the last depth a harvest or a spawner still counts, but no building is followed. Two
        // factories that make A from B and B from A are thus asked at depths 0 to 4, and the
        // answer is false unless something else yields A or B.
        if (depth >= MaxSourceDepth) {
            return false;
        }
        return std::any_of(island.Buildings.begin(), island.Buildings.end(), [&](const BuildingDesign& building) {
            if (building.OutItem != &item || !IsBuildingOpen(building.Key)) {
                return false;
            }
            // A generator needs no input and ends the chain. A factory or market counts only if
            // its own input has a source on the same island, so it must have an InItem.
            return building.Kind == BuildingKind::Generator ||
                   ((building.Kind == BuildingKind::Factory || building.Kind == BuildingKind::Market) &&
                    HasSource(design, island, *building.InItem, depth + 1));
        });
    }

    [[nodiscard]] bool HasStanding(const IslandDesign& island, std::string_view objectName) const {
        // The object is matched by name, because a mission gives the type it wants as a text key.
        return std::any_of(island.MapObjects.begin(), island.MapObjects.end(), [&](const MapObjectDesign& object) {
            return object.Kind->ObjectName == objectName && IsTileOpen(TileKey(island.Name, object.Placement.tile));
        });
    }

private:
    const std::vector<IslandDesign>& islands;
    std::set<std::string, std::less<>> tiles;
    std::set<std::string, std::less<>> buildings;
    std::set<std::string, std::less<>> closedBuildings;
    std::set<const IslandDesign*> reachedIslands;
};

// Carries state from one mission to the next, so each mission must go through Check once and in
// play order. The design and the error list are held by reference and must outlive the walk.
class MissionWalk {
public:
    // Members are initialised in the order they are declared, so `islands` must stay declared
    // above `open`, which reads it while being built.
    MissionWalk(const DesignData& design, std::vector<std::string>& errors)
        : design(design), islands(design.Islands()), open(islands), errors(errors) {}

    void Check(const game::MissionInfo& mission, const MissionDemands& demand) {
        // The opening effects come before the checks because a mission may itself open its target.
        // Closing follows readying, so a building in both lists ends up closed, and it precedes
        // FollowOffers, which then leaves that building shut.
        open.OpenTiles(mission.beginMissionUnlockTiles);
        open.ReadyBuildings(mission.beginMissionSetReadyBuildings);
        open.CloseBuildings(mission.beginMissionSetNotReadyBuildings);
        open.OpenTiles(demand.opensTiles);
        open.FollowOffers();

        const IslandDesign* island = IslandOf(demand);
        // The error doesn't stop the checks, so one mission can report several problems at once.
        if (island != nullptr && !open.IsReached(*island)) {
            errors.push_back(demand.label + ": its target is on " + Quoted(island->Name) +
                             ", which no earlier boat mission reaches");
        }
        if (island != nullptr) {
            // The walk moves to the target's island even if it was not reached, so the checks
            // below look for sources where the mission takes place.
            current = island;
        }
        CheckKeys(demand);
        CheckItems(demand);
        if (demand.upgrade) {
            CheckPrices(demand, *demand.upgrade);
        }
        if (demand.mapObjectType && current != nullptr && !open.HasStanding(*current, demand.mapObjectType->key)) {
            errors.push_back(FieldError(demand.label, demand.mapObjectType->field,
                                        "no " + Quoted(demand.mapObjectType->key) + " stands on an open tile of " +
                                            Quoted(current->Name)));
        }

        // The closing effects wait until the checks are done, since what a mission gives at its
        // end can't help to finish it. Offers of the tiles opened here are followed when the next
        // mission is checked.
        open.OpenTiles(mission.endMissionUnlockTiles);
        open.ReadyBuildings(mission.endMissionSetReadyBuildings);
        open.CloseBuildings(mission.endMissionSetNotReadyBuildings);
        if (demand.dock) {
            SailFrom(demand.dock->key);
        }
    }

private:
    // The island of the mission's first target; a gathering mission has none and stays where the
    // previous mission was.
    [[nodiscard]] const IslandDesign* IslandOf(const MissionDemands& demand) const {
        // Only the first key of the first kind present decides: tiles, then buildings, then the
        // dock. Further targets on another island don't move the walk.
        if (!demand.tiles.empty()) {
            return FindTileByKey(islands, demand.tiles.front().key).island;
        }
        if (!demand.buildings.empty()) {
            return FindBuildingByKey(islands, demand.buildings.front().key).island;
        }
        if (demand.dock) {
            return FindDockByKey(islands, demand.dock->key).island;
        }
        // Before any mission has set an island, the first one stands in; the result is null only
        // when there are no islands at all.
        return current != nullptr ? current : (islands.empty() ? nullptr : &islands.front());
    }

    void CheckKeys(const MissionDemands& demand) {
        for (const MissionDemands::Key& tile : demand.tiles) {
            if (!open.IsTileOpen(tile.key)) {
                NotOpen(demand, tile, "tile");
            }
        }
        for (const MissionDemands::Key& building : demand.buildings) {
            if (!open.IsBuildingOpen(building.key)) {
                NotOpen(demand, building, "building");
            }
        }
        if (demand.dock) {
            // A dock has no open state of its own: it can be used once the tile it stands on is
            // open, so that tile is what gets checked.
            const IslandThing<DockDesign> dock = FindDockByKey(islands, demand.dock->key);
            const std::string tile = TileKey(dock.island->Name, dock.design->Placement.tile);
            if (!open.IsTileOpen(tile)) {
                errors.push_back(FieldError(demand.label, demand.dock->field,
                                            "the dock " + Quoted(demand.dock->key) + " stands on " + Quoted(tile) +
                                                ", which nothing opens before this mission"));
            }
        }
    }

    void NotOpen(const MissionDemands& demand, const MissionDemands::Key& key, const char* word) {
        errors.push_back(FieldError(demand.label, key.field,
                                    std::string("the ") + word + " " + Quoted(key.key) +
                                        " is not offered before this mission: no fixed tile, chain of offers or "
                                        "earlier mission opens it"));
    }

    // The items the mission names, and the costs of its tiles and buildings.
    void CheckItems(const MissionDemands& demand) {
        // Sources are looked for on the walk's current island, so Check must have set `current`
        // before this runs.
        for (const MissionDemands::Item& item : demand.items) {
            CheckSource(demand, item.field, item.item, "");
        }
        for (const MissionDemands::Key& tile : demand.tiles) {
            for (const game::ItemInfo& cost : FindTileByKey(islands, tile.key).design->RequiredItems) {
                CheckSource(demand, tile.field, cost.Item, " (the cost of " + Quoted(tile.key) + ")");
            }
        }
        for (const MissionDemands::Key& building : demand.buildings) {
            for (const game::ItemInfo& cost : FindBuildingByKey(islands, building.key).design->RequiredItems) {
                CheckSource(demand, building.field, cost.Item, " (the cost of " + Quoted(building.key) + ")");
            }
        }
    }

    // Only the levels no earlier mission has had bought need their price found here: those are paid by
    // the time this mission begins.
    void CheckPrices(const MissionDemands& demand, const MissionDemands::Upgrade& upgrade) {
        // A value seen for the first time starts at 0 here, meaning that only its first level is
        // held.
        int& bought = boughtLevels[upgrade.value];
        const std::vector<game::LevelRequirementInfo>& levels = upgrade.value->LevelRequirementList->Levels;
        // Entry `level` of the list is the price of going to level + 2. A mission asking for level
        // 3 with nothing bought checks entries 0 and 1, the prices of levels 2 and 3, and leaves
        // `bought` at 2; a later one asking for level 5 checks only entries 2 and 3. The second
        // bound keeps the index inside a shorter list.
        for (int level = bought; level + 1 < upgrade.level && level < static_cast<int>(levels.size()); ++level) {
            CheckSource(demand, upgrade.field, levels[static_cast<std::size_t>(level)].RequiredItemType,
                        " (the price of level " + std::to_string(level + 2) + ")");
        }
        // The maximum keeps the count from falling when a later mission asks for a lower level
        // than was reached before.
        bought = std::max(bought, upgrade.level - 1);
    }

    void CheckSource(const MissionDemands& demand, const std::string& field, const game::ItemType* item,
                     const std::string& why) {
        // With no item to look for, or no island to look on, there is nothing to report. `why` is
        // put straight after the item's name, so it begins with a space or is empty.
        if (item == nullptr || current == nullptr || open.HasSource(design, *current, *item)) {
            return;
        }
        errors.push_back(FieldError(demand.label, field,
                                    "the item " + Quoted(item->ItemName) + why + " has no source on " +
                                        Quoted(current->Name) +
                                        " yet: no harvestable object or spawner on an open tile, and no open "
                                        "factory, generator or market that makes it"));
    }

    // After the boat mission the player is on the far side of the dock's route.
    void SailFrom(const std::string& dockKey) {
        const IslandThing<DockDesign> dock = FindDockByKey(islands, dockKey);
        for (const BoatRouteDesign& route : dock.island->BoatRoutes) {
            // A dock with no matching route, or a route to an island name that isn't found, leaves
            // the walk where it is. If several routes leave the dock, all their islands are
            // reached and the last becomes the current one.
            if (route.FromDock != dockKey) {
                continue;
            }
            const auto to = std::find_if(islands.begin(), islands.end(),
                                         [&](const IslandDesign& island) { return island.Name == route.ToIsland; });
            if (to != islands.end()) {
                open.Reach(*to);
                // Reached islands are compared by address, so this must point at the vector's own
                // element and not at a copy.
                current = &*to;
            }
        }
    }

    const DesignData& design;
    const std::vector<IslandDesign>& islands;
    OpenWorld open;
    std::vector<std::string>& errors;
    const IslandDesign* current = nullptr;
    // The levels bought so far, counted from 0, by value.
    std::map<const game::UpgradeableValue*, int> boughtLevels;
};

} // namespace

IslandThing<TileDesign> FindTileByKey(const std::vector<IslandDesign>& islands, std::string_view key) {
    return FindIn<TileDesign>(islands, key, &IslandDesign::Tiles);
}

IslandThing<BuildingDesign> FindBuildingByKey(const std::vector<IslandDesign>& islands, std::string_view key) {
    return FindIn<BuildingDesign>(islands, key, &IslandDesign::Buildings);
}

IslandThing<DockDesign> FindDockByKey(const std::vector<IslandDesign>& islands, std::string_view key) {
    return FindIn<DockDesign>(islands, key, &IslandDesign::Docks);
}

// Entry i of `demands` belongs to mission i, and the walk stops at the end of the shorter list.
// Errors are appended, so what the caller already has in the list stays.
void CheckMissionsAchievable(const DesignData& design, const game::MissionList& missions,
                             const std::vector<MissionDemands>& demands, std::vector<std::string>& errors) {
    MissionWalk walk(design, errors);
    for (std::size_t i = 0; i < missions.Missions.size() && i < demands.size(); ++i) {
        walk.Check(*missions.Missions[i], demands[i]);
    }
}

} // namespace content
