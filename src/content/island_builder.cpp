#include "content/island_builder.h"

#include "content/hud_canvas.h"
#include "content/joystick_canvas.h"
#include "content/low_poly_models.h"
#include "content/palette.h"
#include "content/player_character.h"
#include "content/player_collector.h"
#include "content/player_hud.h"
#include "content/player_movement.h"
#include "content/player_tools.h"
#include "content/view_event_camera.h"
#include "content/world_builder.h"
#include "content/water_surface.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "game/camera/game_camera.h"
#include "game/world/world_controller.h"

namespace content {

namespace {

constexpr float TileRadius = Models::TileRadius;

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

void BuildIslands(engine::Scene& scene, DesignData& design) {
    BuildSunAndSea(scene);
    game::WorldController& world = BuildWorld(scene, design);
    // The world puts the player on the saved island's spawn when it starts; until then, the first one's.
    const IslandDesign first = design.Islands().empty() ? IslandDesign{} : design.Islands().front();
    const engine::Vector3 spawn = engine::Vector3(first.Position.x, 0.0f, first.Position.y) +
                                  PlacementPosition(first.Spawn, TileRadius);
    engine::GameObject& player = BuildPlayerCharacter(scene, spawn, first.Spawn.yaw);
    BuildCamera(scene, player);
    // The look stands on the player's root, so its movement runs without the running bob.
    engine::GameObject& states = AttachPlayerMovement(player, BuildJoystickCanvas(scene), "");
    AttachPlayerTools(player, states, design);
    world.islandInfoCanvasGroup = BuildHudCanvas(scene).SelfRef<engine::CanvasGroup>();
    ShowCollectorOnHud(player, BuildPlayerHud(player));
}

} // namespace content
