/*
 * Ties the objects laid out in the scene to the saved world. Start collects buildings and tiles
 * into maps by key, replays the saved lists onto them, starts the missions, builds the navigation
 * meshes and then settles the player and the current island. Record lookups are passed to the free
 * functions of the record files with whatever world Data() gives at that moment, while object
 * lookups go through the maps. Island switches run through SetIsland, which corrects the index,
 * stores it, turns the boats, shows the banner and raises the event.
 */
#include "game/world/world_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/platform/date_time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"
#include "game/boats/boat_manager.h"
#include "game/characters/character_controller.h"
#include "game/data/game_data_controller.h"
#include "game/items/permanent_collectible_item.h"
#include "game/world/building_records.h"
#include "game/world/i_world_building.h"
#include "game/world/i_world_tile.h"
#include "game/world/production_records.h"
#include "game/world/tile_records.h"

namespace game {

namespace {

constexpr float BannerFadeSeconds = 1.0f;
constexpr float BannerHoldSeconds = 1.0f;

// Looked up on each call and not cached, so the result follows the owner when its record is loaded
// or replaced. Null when there is no owner or it holds no data.
[[nodiscard]] WorldData* LoadedWorld() {
    GameDataController* owner = GameDataController::Instance();
    GameData* record = owner != nullptr ? owner->Data() : nullptr;
    return record != nullptr ? &record->WorldData : nullptr;
}

template <typename Registered>
[[nodiscard]] Registered* Resolve(const std::map<std::string, engine::Ref<engine::Component>>& registry,
                                  const std::string& key) {
    const auto found = registry.find(key);
    // The cast may go sideways, from the component to an interface it also implements, which a
    // static_cast cannot do. Null covers an unknown key, a destroyed object and an object that is
    // not a Registered.
    return found != registry.end() ? dynamic_cast<Registered*>(found->second.Get()) : nullptr;
}

// Keys come out in the map's sorted order. Entries of destroyed objects are still listed, so
// looking up a returned key can give null.
[[nodiscard]] std::vector<std::string> KeysOf(const std::map<std::string, engine::Ref<engine::Component>>& registry) {
    std::vector<std::string> keys;
    keys.reserve(registry.size());
    for (const auto& [key, component] : registry) {
        keys.push_back(key);
    }
    return keys;
}

// A second object under a key already taken is an authoring fault: it is reported and left out, so
// the first one keeps the saved state.
template <typename Registered>
bool Register(std::map<std::string, engine::Ref<engine::Component>>& registry, const std::string& key,
              Registered& registered, const char* kind) {
    // The registry holds references to components, so the interface is first cast across to its
    // component; an implementation that is not a component is refused without a log line.
    auto* component = dynamic_cast<engine::Component*>(&registered);
    if (component == nullptr) {
        return false;
    }
    // try_emplace leaves an existing entry as it is and reports false in `second`, which is how a
    // duplicate key is noticed.
    if (!registry.try_emplace(key, component->SelfRef<engine::Component>()).second) {
        engine::Log::Error(std::string("world: two ") + kind + "s under the key \"" + key + "\"; the second, on \"" +
                           component->GetGameObject().Name() + "\", is not registered");
        return false;
    }
    return true;
}

// Saved construction records first, then completions, each in list order; keys without a registered
// object are skipped and stay in the record. By index: an object restoring itself may look records up,
// which must not invalidate the walk.
template <typename Registered, typename Record>
void RestoreSaved(const std::map<std::string, engine::Ref<engine::Component>>& registry, std::vector<Record>& records,
                  const std::vector<std::string>& completed) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (Registered* registered = Resolve<Registered>(registry, records[i].Key)) {
            registered->InitConstructionState(records[i]);
        }
    }
    // A key in both lists gets both calls; because this loop runs second, InitCompletedState has
    // the last word.
    for (std::size_t i = 0; i < completed.size(); ++i) {
        if (Registered* registered = Resolve<Registered>(registry, completed[i])) {
            registered->InitCompletedState();
        }
    }
}

[[nodiscard]] const std::string& KindName(const MapObject& mapObject) {
    // Static because a reference to it is returned and must stay valid after the call.
    static const std::string unnamed;
    return mapObject.ObjectType != nullptr ? mapObject.ObjectType->ObjectName : unnamed;
}

} // namespace

void WorldController::Awake() {
    instance = SelfRef<WorldController>();
    // Published in Awake so that others can reach the world before Start. Until Start has filled
    // the maps, object lookups give null while record lookups already work.
    IBuildingLookup::SetCurrent(this);
    IBuildingWorld::SetCurrent(this);
    ITileWorld::SetCurrent(this);
    buildings.clear();
    tiles.clear();
}

void WorldController::OnDestroy() {
    // Each slot is cleared only while it still points here: a controller that awoke later has
    // replaced it and must not be cut off.
    if (IBuildingLookup::Current() == this) {
        IBuildingLookup::SetCurrent(nullptr);
    }
    if (IBuildingWorld::Current() == this) {
        IBuildingWorld::SetCurrent(nullptr);
    }
    if (ITileWorld::Current() == this) {
        ITileWorld::SetCurrent(nullptr);
    }
    bannerSequence.Kill();
}

WorldData& WorldController::Data() {
    if (WorldData* loaded = LoadedWorld()) {
        return *loaded;
    }
    // What is written to this fallback lasts as long as the controller and is not carried into a
    // record loaded later.
    return detachedData;
}

void WorldController::Start() {
    WorldData& data = Data();
    // 0 means no override, so island 0 cannot be forced this way. The value goes in unchecked;
    // ValidIslandIndex corrects it further down.
    if (startIslandIndex > 0) {
        data.CurrentIslandIndex = startIslandIndex;
    }
    RegisterBuildings();
    RestoreSaved<IWorldBuilding>(buildings, data.BuildingConstructionList, data.CompletedBuildingList);
    // Collected after the buildings are restored, and only from active objects, so anything a
    // restored building has switched on or off counts as it now stands.
    RegisterMapObjects();
    RegisterTiles();
    RestoreSaved<IWorldTile>(tiles, data.TileConstructionList, data.CompletedTileList);
    // Listeners run before the navigation meshes, the permanent items and the placing of the
    // player, so they must not count on any of these.
    onStartMissions.Invoke();
    // Built after both restores, so that the meshes match the buildings and tiles as they now
    // stand.
    BuildNavMeshes();
    // By index: the list is the record's own, and a restored item may write to it when picked up.
    for (std::size_t i = 0; i < data.PermanentItems.size(); ++i) {
        RestorePermanentItem(data.PermanentItems[i]);
    }
    // Checked here because PlacePlayer has no fallback of its own. The player is moved before
    // SetIsland so that listeners of the island event find it already at the spawn point.
    const int island = ValidIslandIndex(Data().CurrentIslandIndex);
    PlacePlayer(island);
    SetIsland(island);
}

void WorldController::RegisterBuildings() {
    std::vector<IWorldBuilding*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    for (IWorldBuilding* building : found) {
        // Runs for every building found, even one whose key is then refused, and is the state that
        // buildings without a saved entry keep.
        building->InitDisabledState();
        Register(buildings, building->BuildingKey(), *building, "building");
    }
}

void WorldController::RegisterMapObjects() {
    std::vector<MapObject*> found;
    GetGameObject().GetComponentsInChildren(found, false);
    for (MapObject* mapObject : found) {
        AddMapObject(*mapObject);
    }
}

void WorldController::RegisterTiles() {
    std::vector<IWorldTile*> found;
    GetGameObject().GetComponentsInChildren(found, false);
    for (IWorldTile* tile : found) {
        // Only a registered tile is reset. This has to come before RestoreSaved, whose work it
        // would otherwise undo.
        if (Register(tiles, tile->TileKey(), *tile, "tile")) {
            tile->InitDisabledState();
        }
    }
}

BuildingConstructionData& WorldController::GetBuildingData(const std::string& key) {
    return game::GetBuildingData(Data(), key);
}

BuildingConstructionData* WorldController::FindBuildingData(const std::string& key) {
    return game::FindBuildingData(Data(), key);
}

TileConstructionData& WorldController::GetTileData(const std::string& key) { return game::GetTileData(Data(), key); }

TileConstructionData* WorldController::FindTileData(const std::string& key) { return game::FindTileData(Data(), key); }

WorkerData& WorldController::GetWorkerData(const std::string& buildKey, const ItemType& workerItem) {
    return game::GetWorkerData(Data(), buildKey, workerItem);
}

StorageData& WorldController::GetStorageData(const std::string& buildKey, const ItemType& storedItem) {
    return game::GetStorageData(Data(), buildKey, storedItem);
}

FactoryData& WorldController::GetFactoryData(const std::string& buildKey) {
    // The time is read on each call but used only when a record is created.
    return game::GetFactoryData(Data(), buildKey, engine::DateTime::UtcNowTicks());
}

ItemGeneratorData& WorldController::GetItemGenertorData(const std::string& buildKey) {
    return game::GetItemGenertorData(Data(), buildKey, engine::DateTime::UtcNowTicks());
}

BuildingState WorldController::GetBuildingState(const std::string& key) { return game::GetBuildingState(Data(), key); }

bool WorldController::IsCompleted(const std::string& key) { return game::IsBuildingCompleted(Data(), key); }

void WorldController::SetCompletedBuilding(const std::string& key) { game::SetCompletedBuilding(Data(), key); }

void WorldController::SetCompletedTile(const std::string& key) { game::SetCompletedTile(Data(), key); }

IWorldBuilding* WorldController::Building(const std::string& key) const {
    return Resolve<IWorldBuilding>(buildings, key);
}

BuildingController* WorldController::FindBuilding(const std::string& key) {
    // Narrower than Building(): a registered building of another class gives null too.
    return Resolve<BuildingController>(buildings, key);
}

IWorldTile* WorldController::Tile(const std::string& key) const { return Resolve<IWorldTile>(tiles, key); }

std::vector<std::string> WorldController::BuildingKeys() const { return KeysOf(buildings); }

std::vector<std::string> WorldController::TileKeys() const { return KeysOf(tiles); }

bool WorldController::IsBuildingCompleted(const std::string& key) const {
    const WorldData* data = LoadedWorld();
    // Unlike IsCompleted, this also asks for a live registered building. A const method cannot
    // call Data(), so the fallback to detachedData is repeated here.
    return Building(key) != nullptr && game::IsBuildingCompleted(data != nullptr ? *data : detachedData, key);
}

std::vector<MapObject*> WorldController::MapObjects(const std::string& objectName) const {
    std::vector<MapObject*> live;
    const auto found = mapObjects.find(objectName);
    if (found == mapObjects.end()) {
        return live;
    }
    for (const engine::Ref<MapObject>& mapObject : found->second) {
        // Destroyed objects are passed over here but keep their entry in the list.
        if (MapObject* object = mapObject.Get()) {
            live.push_back(object);
        }
    }
    return live;
}

void WorldController::AddMapObject(MapObject& mapObject) {
    // Nothing checks for duplicates: an object added twice is returned twice by MapObjects.
    mapObjects[KindName(mapObject)].push_back(mapObject.SelfRef<MapObject>());
}

void WorldController::RemoveMapObject(MapObject& mapObject) {
    // Looks only under the object's present kind, so ObjectType must not change between adding and
    // removing, or the entry stays under the old name.
    const auto found = mapObjects.find(KindName(mapObject));
    if (found == mapObjects.end()) {
        return;
    }
    std::erase_if(found->second, [&mapObject](const engine::Ref<MapObject>& listed) { return listed == &mapObject; });
}

int WorldController::ValidIslandIndex(int index) const {
    // With 3 islands, 2 is kept, while 3 and -1 both give 0.
    if (index >= 0 && static_cast<std::size_t>(index) < Islands.size()) {
        return index;
    }
    // With no islands there is nothing to warn about. The 0 returned then matches no island, so
    // callers still have to check the size.
    if (!Islands.empty()) {
        engine::Log::Warning("world: saved island " + std::to_string(index) + " does not exist; starting on island 0");
    }
    return 0;
}

void WorldController::PlacePlayer(int index) const {
    CharacterController* player = CharacterController::Instance();
    const IslandController* island =
        static_cast<std::size_t>(index) < Islands.size() ? Islands[static_cast<std::size_t>(index)].Get() : nullptr;
    const engine::GameObject* spawn = island != nullptr ? island->SpawnPoint.Get() : nullptr;
    if (player != nullptr && spawn != nullptr) {
        player->SetPosition(spawn->GetTransform().Position());
    }
}

void WorldController::SetIsland(int index) {
    if (Islands.empty()) {
        return;
    }
    // Corrected before it is used or saved: with 3 islands, a call with 7 stores 0 and listeners
    // hear 0.
    index = ValidIslandIndex(index);
    IslandController* island = Islands[static_cast<std::size_t>(index)].Get();
    // An empty slot in Islands clears the current island, yet its index is still saved and
    // announced.
    currentIsland = island != nullptr ? island->SelfRef<IslandController>() : engine::Ref<IslandController>();
    Data().CurrentIslandIndex = index;
    if (island != nullptr) {
        // This island is the end of one route and the start of the other, so the two boats get
        // opposite directions and each next trip leaves from here.
        if (BoatManager* end = island->EndBoatManager.Get()) {
            end->SetDirection(BoatManager::BoatDirection::EndToStart);
        }
        if (BoatManager* start = island->StartBoatManager.Get()) {
            start->SetDirection(BoatManager::BoatDirection::StartToEnd);
        }
    }
    ShowIslandInfo();
    onIslandChanged.Invoke(index);
}

void WorldController::ChangeIsland(int index) {
    SetIsland(index);
    // SetIsland has to run first, since it puts the index into the record written here. Without an
    // owner the switch still happens but nothing is saved.
    if (GameDataController* owner = GameDataController::Instance()) {
        (void)owner->Save();
    }
}

void WorldController::ShowIslandInfo() {
    const IslandController* island = currentIsland.Get();
    engine::CanvasGroup* banner = islandInfoCanvasGroup.Get();
    if (island == nullptr || island->IslandName.empty() || banner == nullptr) {
        return;
    }
    if (auto* text = banner->GetGameObject().GetComponentInChildren<engine::Text>(true)) {
        text->SetText(island->IslandName);
    }
    // A fade left from an earlier switch would fight the new one over the same alpha. Once killed
    // it may have stopped at any value, hence the reset to 0.
    bannerSequence.Kill();
    banner->SetAlpha(0.0f);
    engine::TweenManager& tweens = engine::TweenManager::Get();
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.Fade(*banner, 1.0f, BannerFadeSeconds));
    sequence.AppendInterval(BannerHoldSeconds);
    sequence.Append(tweens.Fade(*banner, 0.0f, BannerFadeSeconds));
    // Kept so that the next call or OnDestroy can kill it.
    bannerSequence = sequence;
}

void WorldController::BuildNavMeshes() {
    std::vector<engine::NavMeshSurface*> surfaces;
    GetGameObject().GetComponentsInChildren(surfaces, false);
    for (engine::NavMeshSurface* surface : surfaces) {
        // The search leaves out inactive objects; a surface switched off on an active object has
        // to be skipped here.
        if (surface->IsEnabled()) {
            surface->BuildNavMesh();
        }
    }
}

} // namespace game
