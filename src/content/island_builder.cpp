#include "content/island_builder.h"
#include "content/player_movement.h"

#include <string>
#include <vector>

#include "content/first_island.h"
#include "content/hex_floor.h"
#include "content/hud_canvas.h"
#include "content/item_looks.h"
#include "content/joystick_canvas.h"
#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "content/palette.h"
#include "content/player_character.h"
#include "content/player_hud.h"
#include "content/view_event_camera.h"
#include "content/water_surface.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "game/camera/game_camera.h"
#include "game/tiles/part_controller.h"

namespace content {

namespace {

constexpr float TileRadius = Models::TileRadius;

engine::GameObject& PlaceStanding(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                  const StandingPlacement& placement) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent.GetTransform());
    engine::Transform& transform = object.GetTransform();
    transform.SetPosition(PlacementPosition(placement, TileRadius));
    transform.SetEulerAngles({0.0f, placement.yaw, 0.0f});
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

void BuildTree(engine::Scene& scene, engine::GameObject& parent, const StandingPlacement& placement) {
    engine::GameObject& tree = PlaceStanding(scene, parent, "Tree", placement);
    AddModelPart(tree, "Trunk", Models::TreeTrunk());
    std::vector<engine::GameObject*> pieces;
    for (int k = 0; k < Models::TreePieceCount; ++k) {
        pieces.push_back(&AddModelPart(tree, "Crown " + std::to_string(k + 1), Models::TreeCrown(k)));
    }
    AddPieces(tree, pieces);
}

void BuildRock(engine::Scene& scene, engine::GameObject& parent, const StandingPlacement& placement) {
    engine::GameObject& rock = PlaceStanding(scene, parent, "Rock", placement);
    std::vector<engine::GameObject*> pieces;
    for (int k = 0; k < Models::RockPieceCount; ++k) {
        pieces.push_back(&AddModelPart(rock, "Boulder " + std::to_string(k + 1), Models::RockPiece(k)));
    }
    AddPieces(rock, pieces);
}

// The tiles, each with its top as walkable floor for the island's navigation surface.
void BuildTiles(engine::Scene& scene, engine::GameObject& island, const IslandLayout& layout) {
    engine::GameObject& tiles = scene.CreateGameObject("Tiles", &island.GetTransform());
    auto& surface = tiles.AddComponent<engine::NavMeshSurface>();
    for (const TilePlacement& placement : layout.tiles) {
        const std::string name = "Tile " + std::to_string(placement.coord.q) + "," + std::to_string(placement.coord.r);
        engine::GameObject& tile = AddModelPart(
            tiles, name, placement.side == TileSide::Rocky ? Models::RockyTile() : Models::SandyTile(),
            HexCenter(placement.coord, TileRadius));
        // Neighbouring tiles differ by a shade, so the grid reads on the grass.
        const float shade = (placement.coord.q - placement.coord.r) % 2 == 0 ? 1.0f : 0.93f;
        tile.GetComponent<engine::MeshRenderer>()->SetMaterial(
            engine::Material("Tile", engine::Color{shade, shade, shade, 1.0f}));
        AddHexFloor(tile, TileRadius);
    }
    surface.BuildNavMesh();
}

void BuildStanding(engine::Scene& scene, engine::GameObject& island, const IslandLayout& layout) {
    engine::GameObject& nature = scene.CreateGameObject("Nature", &island.GetTransform());
    for (const StandingPlacement& placement : layout.trees) {
        BuildTree(scene, nature, placement);
    }
    for (const StandingPlacement& placement : layout.rocks) {
        BuildRock(scene, nature, placement);
    }
    engine::GameObject& buildings = scene.CreateGameObject("Buildings", &island.GetTransform());
    ShowMesh(PlaceStanding(scene, buildings, "Hut", layout.hut), Models::Hut());
    ShowMesh(PlaceStanding(scene, buildings, "Storage", layout.storage), Models::Storage());
    for (const StandingPlacement& placement : layout.logs) {
        AddItemLook(PlaceStanding(scene, buildings, "Log", placement), "wood");
    }
    for (const StandingPlacement& placement : layout.stones) {
        AddItemLook(PlaceStanding(scene, buildings, "Stone", placement), "stone");
    }
}

void BuildSunAndSea(engine::Scene& scene) {
    engine::GameObject& sun = scene.CreateGameObject("Sun");
    // High and from the front left of the camera, so the faces it sees differ in light.
    sun.GetTransform().SetEulerAngles({55.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.SetColor(Palette::Sunlight);
    light.SetIntensity(0.85f);
    light.SetAmbient(Palette::SkyAmbient);

    auto& water = scene.CreateGameObject("Sea").AddComponent<WaterSurface>();
    water.height = -0.35f;
    water.deepColor = Palette::DeepWater;
    water.shallowColor = Palette::ShallowWater;
    // The island is centred on the origin and reaches about four tiles out.
    water.shoreRadius = TileRadius * 7.0f;
}

void BuildCamera(engine::Scene& scene, engine::GameObject& player) {
    engine::GameObject& object = scene.CreateGameObject("Main Camera");
    // How labels that turn to the camera find it.
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50.0f);
    camera.SetClearColor(Palette::Sky);
    // For the labels that world-space canvases show over the island.
    object.AddComponent<ViewEventCamera>();
    object.AddComponent<game::GameCamera>().SetTarget(player.GetTransform());
}

} // namespace

void BuildFirstIsland(engine::Scene& scene) {
    const IslandLayout& layout = FirstIsland();
    BuildSunAndSea(scene);
    engine::GameObject& island = scene.CreateGameObject("Island");
    BuildTiles(scene, island, layout);
    BuildStanding(scene, island, layout);

    const engine::Vector3 spawn = PlacementPosition(layout.spawn, TileRadius);
    scene.CreateGameObject("Spawn Point").GetTransform().SetPosition(spawn);
    engine::GameObject& player = BuildPlayerCharacter(scene, spawn, layout.spawn.yaw);
    BuildCamera(scene, player);
    // The look stands on the player's root, so its movement runs without the running bob.
    AttachPlayerMovement(player, BuildJoystickCanvas(scene), "");
    BuildHudCanvas(scene);
    BuildPlayerHud(player);
}

} // namespace content
