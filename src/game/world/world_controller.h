#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/data/world_data.h"
#include "game/buildings/i_building_world.h"
#include "game/design/item_type.h"
#include "game/tiles/tile_world.h"
#include "game/world/building_lookup.h"
#include "game/world/island_controller.h"
#include "game/world/map_object.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace game {

class IWorldBuilding;
class IWorldTile;

// The registry of the world: its buildings, tiles, islands and map objects, all laid out under this
// component's object. At start it puts every building and tile into its saved state, builds the
// navigation meshes, re-creates the saved permanent items, places the player on the current island and
// switches to it. Everything else
// reaches its saved record through the lookups here, which create a record the first time it is asked
// for.
class WorldController : public engine::Behaviour, public IBuildingLookup, public IBuildingWorld, public ITileWorld {
public:
    // After the record's owner (-100) has loaded the record.
    static constexpr int ExecutionOrder = -50;

    // The live world controller, or null.
    [[nodiscard]] static WorldController* Instance() { return instance.Get(); }

    // Set in the scene. A development override of the saved island when above 0.
    int startIslandIndex = 0;
    // The island-name banner; a text on the same object shows the name.
    engine::Ref<engine::CanvasGroup> islandInfoCanvasGroup;
    std::vector<engine::Ref<IslandController>> Islands;

    // Raised by every island switch with the new island's index, after the boats are parked.
    [[nodiscard]] engine::Event<int>& OnIslandChanged() { return onIslandChanged; }
    // Raised at start once buildings, tiles and map objects are restored: the missions begin here.
    [[nodiscard]] engine::Event<>& OnStartMissions() { return onStartMissions; }

    // The saved world of the loaded record. Without a record (logged once) a detached empty world,
    // so callers always have one; nothing in it is saved.
    [[nodiscard]] WorldData& Data();

    // The saved records of the world, found by key and created on first use (see the record files
    // for the rules). A record's address is good only until its list changes: look it up again.
    [[nodiscard]] BuildingConstructionData& GetBuildingData(const std::string& key) override;
    [[nodiscard]] BuildingConstructionData* FindBuildingData(const std::string& key) override;
    [[nodiscard]] TileConstructionData& GetTileData(const std::string& key) override;
    [[nodiscard]] TileConstructionData* FindTileData(const std::string& key) override;
    [[nodiscard]] WorkerData& GetWorkerData(const std::string& buildKey, const ItemType& workerItem);
    [[nodiscard]] StorageData& GetStorageData(const std::string& buildKey, const ItemType& storedItem);
    // A new record is stamped with the present UTC time, so it has produced nothing yet.
    [[nodiscard]] FactoryData& GetFactoryData(const std::string& buildKey);
    [[nodiscard]] ItemGeneratorData& GetItemGenertorData(const std::string& buildKey);
    [[nodiscard]] BuildingState GetBuildingState(const std::string& key);
    [[nodiscard]] bool IsCompleted(const std::string& key);
    void SetCompletedBuilding(const std::string& key) override;
    void SetCompletedTile(const std::string& key) override;

    // Registered under their keys at start; null for an unknown key or a destroyed object.
    [[nodiscard]] IWorldBuilding* Building(const std::string& key) const;
    [[nodiscard]] IWorldTile* Tile(const std::string& key) const;
    [[nodiscard]] BuildingController* FindBuilding(const std::string& key) override;
    [[nodiscard]] std::vector<std::string> BuildingKeys() const;
    [[nodiscard]] std::vector<std::string> TileKeys() const;

    // The live map objects of a kind (by name), in registration order.
    [[nodiscard]] std::vector<MapObject*> MapObjects(const std::string& objectName) const;
    void AddMapObject(MapObject& mapObject);
    void RemoveMapObject(MapObject& mapObject);

    [[nodiscard]] IslandController* CurrentIsland() const { return currentIsland.Get(); }
    // Makes the island current and saves its index, parks the boats of both routes touching it at it,
    // then shows its name. An index outside Islands falls back to island 0; with no islands, nothing.
    void SetIsland(int index);
    // Called by a boat service when it carries the player to another island; the arrival is written to
    // disk at once, so a game closed on the new island starts there.
    void ChangeIsland(int index);
    // Fades the current island's name in for 1 s, holds it 1 s and fades it out for 1 s.
    void ShowIslandInfo();
    // Rebuilds every navigation surface that is an active descendant of this object.
    void BuildNavMeshes();

    [[nodiscard]] bool IsBuildingCompleted(const std::string& key) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RegisterBuildings();
    void RegisterMapObjects();
    void RegisterTiles();
    void PlacePlayer(int index) const;
    [[nodiscard]] int ValidIslandIndex(int index) const;

    static inline engine::Ref<WorldController> instance;

    // Held as components so a destroyed building or tile reads as empty.
    std::map<std::string, engine::Ref<engine::Component>> buildings;
    std::map<std::string, engine::Ref<engine::Component>> tiles;
    std::map<std::string, std::vector<engine::Ref<MapObject>>> mapObjects;
    engine::Ref<IslandController> currentIsland;
    engine::Event<int> onIslandChanged;
    engine::Event<> onStartMissions;
    engine::Tween bannerSequence;
    WorldData detachedData;
};

} // namespace game
