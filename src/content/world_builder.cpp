/*
 * Builds the scene's world from the design data, going down from the world to its islands and from
 * each island to what stands on its tiles. Within an island the tiles come first, since map
 * objects, lying items and docks are hung on a tile found by its hex coordinate; the links between
 * tiles and the buildings they offer are made last, when both ends exist. Docks and fixed tiles
 * are gathered across the islands, because boat routes need the docks of all of them and the fixed
 * tiles make their offers only when the world controller's start event fires.
 */
#include "content/world_builder.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/building_builder.h"
#include "content/dock_builder.h"
#include "content/harvestables.h"
#include "content/item_looks.h"
#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "content/tile_builder.h"
#include "engine/core/scene.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/buildings/building_controller.h"
#include "game/tiles/part_controller.h"
#include "game/tiles/tile_controller.h"
#include "game/world/island_controller.h"
#include "game/world/map_object.h"
#include "game/world/world_controller.h"

namespace content {

namespace {

constexpr float TileRadius = Models::TileRadius;

// Orders coordinates by q, then by r, as the map needs a strict order to use them as keys: (1, 5)
// comes before (2, 0), and (1, 2) before (1, 5).
struct HexOrder {
    bool operator()(const HexCoord& a, const HexCoord& b) const { return a.q != b.q ? a.q < b.q : a.r < b.r; }
};
using TilesByPlace = std::map<HexCoord, game::TileController*, HexOrder>;

// Something standing on a tile, under the tile's ground, at its offset and facing.
engine::GameObject& PlaceOnTile(const TilesByPlace& tiles, const std::string& name,
                                const StandingPlacement& placement) {
    // The tile must belong to the same island as the placement: at() throws std::out_of_range for
    // a coordinate the map lacks.
    engine::GameObject& ground = TileGround(*tiles.at(placement.tile));
    engine::GameObject& object = ground.GetScene().CreateGameObject(name, &ground.GetTransform());
    engine::Transform& transform = object.GetTransform();
    // The offset is a point on the ground plane, so its y becomes the z of the scene. All three
    // settings are local, so the object follows the ground it hangs under.
    transform.SetLocalPosition({placement.offset.x, 0.0f, placement.offset.y});
    transform.SetLocalEulerAngles({0.0f, placement.yaw, 0.0f});
    transform.SetLocalScale(engine::Vector3(placement.scale));
    return object;
}

// Pieces listed bottom first, so that a harvest, which keeps the first pieces longest, takes them
// from the top down.
void AddPieces(engine::GameObject& object, const std::vector<engine::GameObject*>& pieces) {
    std::vector<game::PartController::Part> parts;
    for (engine::GameObject* piece : pieces) {
        parts.push_back({piece->SelfRef(), true, {}});
    }
    object.AddComponent<game::PartController>().SetParts(std::move(parts));
}

// The trunk and crowns hang under "Body", while the parts list and the harvesting sit on the tree
// itself. The list holds the trunk plus TreePieceCount crowns, and the crown with the highest
// index is the first to go.
void BuildTreeModel(engine::GameObject& tree, const DesignData& design) {
    engine::GameObject& body = tree.GetScene().CreateGameObject("Body", &tree.GetTransform());
    // The trunk goes last, with the last blow, so that a felled tree leaves nothing standing.
    std::vector<engine::GameObject*> pieces{&AddModelPart(body, "Trunk", Models::TreeTrunk())};
    for (int k = 0; k < Models::TreePieceCount; ++k) {
        pieces.push_back(&AddModelPart(body, "Crown " + std::to_string(k + 1), Models::TreeCrown(k)));
    }
    AddPieces(tree, pieces);
    MakeHarvestable(tree, body, design.FindHarvestableKind("Tree"), TreeShape());
}

void BuildRockModel(engine::GameObject& rock, const DesignData& design) {
    engine::GameObject& body = rock.GetScene().CreateGameObject("Body", &rock.GetTransform());
    std::vector<engine::GameObject*> pieces;
    // Boulders are listed in index order, so Models::RockPiece(0) has to be the bottom one: it is
    // the last to be taken.
    for (int k = 0; k < Models::RockPieceCount; ++k) {
        pieces.push_back(&AddModelPart(body, "Boulder " + std::to_string(k + 1), Models::RockPiece(k)));
    }
    AddPieces(rock, pieces);
    MakeHarvestable(rock, body, design.FindHarvestableKind("Rock"), RockShape());
}

// The look of each kind of map object that the islands may place.
using MapObjectLook = void (*)(engine::GameObject&, const DesignData&);
// Built on the first call and shared afterwards. A new kind needs an entry here, under the exact
// ObjectName its design uses.
const std::map<std::string, MapObjectLook, std::less<>>& MapObjectLooks() {
    static const std::map<std::string, MapObjectLook, std::less<>> looks{{"Tree", &BuildTreeModel},
                                                                         {"Rock", &BuildRockModel}};
    return looks;
}

// `placed.Kind` must be set, as its name picks the look.
void BuildMapObject(const TilesByPlace& tiles, const IslandDesign& island, const MapObjectDesign& placed,
                    const DesignData& design) {
    const std::string& kind = placed.Kind->ObjectName;
    const auto look = MapObjectLooks().find(kind);
    // Checked before anything is created, so an unknown kind costs one logged error and leaves no
    // empty object on the tile; the rest of the island is still built.
    if (look == MapObjectLooks().end()) {
        engine::Log::Error("island \"" + island.Name + "\": no model for map objects of kind \"" + kind +
                           "\"; the one on tile " + std::to_string(placed.Placement.tile.q) + "," +
                           std::to_string(placed.Placement.tile.r) + " is left out");
        return;
    }
    engine::GameObject& object = PlaceOnTile(tiles, kind, placed.Placement);
    look->second(object, design);
    object.AddComponent<game::MapObject>().ObjectType = placed.Kind;
}

// The tiles and buildings each finished tile offers, now that all of them exist.
void LinkOffers(const IslandDesign& island, const TilesByPlace& tiles,
                const std::map<std::string, game::BuildingController*>& buildings) {
    // A pass of its own, because a tile may offer one that comes later in the list. Each offered
    // coordinate and key must exist on this same island, or at() throws.
    for (const TileDesign& tileDesign : island.Tiles) {
        game::TileController& tile = *tiles.at(tileDesign.Place);
        for (const HexCoord& place : tileDesign.OffersTiles) {
            tile.unlockTiles.push_back(tiles.at(place)->SelfRef<game::TileController>());
        }
        for (const std::string& key : tileDesign.OffersBuildings) {
            tile.unlockBuildings.push_back(buildings.at(key)->SelfRef<engine::Component>());
        }
    }
}

using FixedTiles = std::vector<engine::Ref<game::TileController>>;

// Returns the island's controller and appends to `docks` and `fixedTiles`, which the caller shares
// between all islands, so neither may be cleared here.
game::IslandController& BuildIsland(engine::GameObject& world, const IslandDesign& island, const DesignData& design,
                                    std::vector<BuiltDock>& docks, FixedTiles& fixedTiles) {
    engine::Scene& scene = world.GetScene();
    engine::GameObject& object = scene.CreateGameObject(island.Name, &world.GetTransform());
    object.GetTransform().SetPosition({island.Position.x, 0.0f, island.Position.y});
    // One floor for the whole island; a tile that finishes rebuilds only the part under it.
    object.AddComponent<engine::NavMeshSurface>();
    auto& controller = object.AddComponent<game::IslandController>();
    controller.IslandName = island.Name;
    // The spawn point hangs under the island rather than under a tile's ground, so it doesn't
    // depend on that tile having appeared. Its position is therefore worked out from the tile's
    // place as well as the offset.
    engine::GameObject& spawn = scene.CreateGameObject("Spawn Point", &object.GetTransform());
    spawn.GetTransform().SetLocalPosition(PlacementPosition(island.Spawn, TileRadius));
    spawn.GetTransform().SetLocalEulerAngles({0.0f, island.Spawn.yaw, 0.0f});
    controller.SpawnPoint = spawn.SelfRef();

    TilesByPlace tiles;
    for (const TileDesign& tile : island.Tiles) {
        game::TileController& built = BuildTile(object, tile);
        // Places must be unique within an island: emplace keeps the first entry, so a second tile
        // at the same place would be built but never found through the map.
        tiles.emplace(tile.Place, &built);
        if (tile.Fixed) {
            fixedTiles.push_back(built.SelfRef<game::TileController>());
        }
    }
    engine::GameObject& buildingGroup = scene.CreateGameObject("Buildings", &object.GetTransform());
    std::map<std::string, game::BuildingController*> buildings;
    for (const BuildingDesign& building : island.Buildings) {
        // Keys must be unique too, since offers find a building by its key alone.
        buildings.emplace(building.Key, &BuildBuilding(buildingGroup, building, design));
    }
    for (const MapObjectDesign& placed : island.MapObjects) {
        BuildMapObject(tiles, island, placed, design);
    }
    for (const LyingItemDesign& lying : island.LyingItems) {
        AddItemLook(PlaceOnTile(tiles, lying.Item->ItemName, lying.Placement), lying.Item->ItemObject);
    }
    for (const DockDesign& dock : island.Docks) {
        docks.push_back(BuildDock(TileGround(*tiles.at(dock.Placement.tile)), island.Index, dock));
    }
    LinkOffers(island, tiles, buildings);
    return controller;
}

} // namespace

game::WorldController& BuildWorld(engine::Scene& scene, const DesignData& design) {
    engine::GameObject& root = scene.CreateGameObject("World");
    auto& world = root.AddComponent<game::WorldController>();
    std::vector<game::IslandController*> islands;
    std::vector<BuiltDock> docks;
    FixedTiles fixedTiles;
    for (const IslandDesign& island : design.Islands()) {
        // `islands` grows in the order of design.Islands(), so an index means the same island in
        // both lists handed to BuildBoatRoutes. That call has to wait until this loop has gathered
        // every dock.
        islands.push_back(&BuildIsland(root, island, design, docks, fixedTiles));
        world.Islands.push_back(islands.back()->SelfRef<game::IslandController>());
    }
    BuildBoatRoutes(root, design.Islands(), islands, docks);
    // Fixed tiles stand finished from the start, so what they open is offered once the saved world is
    // back (no-op for what was offered or built before).
    world.OnStartMissions().AddListener([fixedTiles] {
        // The listener holds its own copy of the list, because the local one is gone once
        // BuildWorld returns.
        for (const engine::Ref<game::TileController>& tile : fixedTiles) {
            // A reference that no longer leads to a tile is skipped.
            if (game::TileController* fixed = tile.Get()) {
                fixed->OfferNeighbours();
            }
        }
    });
    return world;
}

} // namespace content
