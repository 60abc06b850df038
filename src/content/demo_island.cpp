/*
 * Assembles a small scene in code and walks a character through it by feeding pointer events to
 * the on-screen joystick. BuildDemoIsland sets the order: the joystick comes before the player
 * wired to it, the player before the camera that follows it, and the driver last, since it
 * measures from the joystick's base. From then on ScriptedJoystickDriver works frame by frame: it
 * finds the current leg from the elapsed time, turns it into a screen position and sends a press,
 * then moves, then a release.
 */
#include "content/demo_island.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "content/hex_floor.h"
#include "content/hex_grid.h"
#include "content/joystick_canvas.h"
#include "content/model_parts.h"
#include "content/palette.h"
#include "content/player_movement.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/animator/animator_state_event_listener.h"
#include "framework/animator/animator_state_events.h"
#include "framework/joystick/joystick.h"
#include "game/camera/camera_placement.h"
#include "game/camera/game_camera.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/character_controller.h"
#include "game/characters/move_state.h"
#include "game/characters/state_machine_controller.h"

namespace content {

namespace {

constexpr float TileHeight = 0.6f;
// Rings around the middle tile: 1 + 6 + 12 = 19 tiles.
constexpr int IslandRings = 2;
constexpr engine::Vector3 Spawn{0.0f, 0.0f, 0.0f};

std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

void BuildIsland(engine::Scene& scene) {
    engine::GameObject& island = scene.CreateGameObject("Demo Island");
    auto& surface = island.AddComponent<engine::NavMeshSurface>();
    // One mesh serves all the tiles.
    const auto prism = Shared(engine::MeshBuilder::HexPrism(DemoTileRadius, TileHeight, Palette::Grass, Palette::Sand));
    for (int q = -IslandRings; q <= IslandRings; ++q) {
        for (int r = -IslandRings; r <= IslandRings; ++r) {
            const HexCoord coord{q, r};
            // The loops cover a 5 by 5 rhombus of coordinates. Its two far corners are cut off,
            // such as (2, 2), which is 4 steps from the middle; 19 of the 25 remain.
            if (HexDistance(coord, {0, 0}) > IslandRings) {
                continue;
            }
            engine::GameObject& tile = scene.CreateGameObject(
                "Tile " + std::to_string(q) + "," + std::to_string(r), &island.GetTransform());
            tile.GetTransform().SetPosition(HexCenter(coord, DemoTileRadius));
            AddHexFloor(tile, DemoTileRadius);
            // The prism is centred on its object; its top is the floor.
            AddModelPart(tile, "Look", prism, {0.0f, -TileHeight * 0.5f, 0.0f});
        }
    }
    // Runs after the loop, because it can only take in the floors that exist by then.
    surface.BuildNavMesh();
}

void BuildSun(engine::Scene& scene) {
    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetEulerAngles({55.0f, -30.0f, 0.0f});
    auto& light = sun.AddComponent<engine::Light>();
    light.SetColor(Palette::Sunlight);
    light.SetAmbient(Palette::SkyAmbient);
}

// The parts are centred on their own objects: the 0.9 high body placed at 0.45 stands on y = 0,
// and the head, of radius 0.25 at 1.15, rests on its top at 0.9.
void BuildLook(engine::GameObject& model) {
    AddModelPart(model, "Body", Shared(engine::MeshBuilder::Cylinder(0.3f, 0.9f, 10, Palette::Shirt)),
                 {0.0f, 0.45f, 0.0f});
    AddModelPart(model, "Head", Shared(engine::MeshBuilder::Sphere(0.25f, 6, 10, Palette::Skin)), {0.0f, 1.15f, 0.0f});
    // Shows which way the character faces.
    AddModelPart(model, "Nose", Shared(engine::MeshBuilder::Box({0.1f, 0.1f, 0.15f}, Palette::Skin)),
                 {0.0f, 1.15f, 0.28f});
}

engine::GameObject& BuildPlayer(engine::Scene& scene, Quillon::Joystick& joystick) {
    engine::GameObject& player = scene.CreateGameObject("Player");
    player.SetTag("Player");
    player.GetTransform().SetPosition(Spawn);
    // The name given here is also that of the object created on the next line, so change the two
    // together.
    engine::GameObject& states = AttachPlayerMovement(player, joystick, "Model");
    BuildLook(scene.CreateGameObject("Model", &states.GetTransform()));
    return player;
}

void BuildCamera(engine::Scene& scene, engine::GameObject& player) {
    engine::GameObject& object = scene.CreateGameObject("Main Camera");
    auto& lens = object.AddComponent<engine::Camera>();
    lens.SetFieldOfView(50.0f);
    lens.SetClearColor(Palette::Sky);
    auto& camera = object.AddComponent<game::GameCamera>();
    camera.target = player.SelfRef();
    // Placed at once, so that the first frame's steering already sees the camera's heading.
    game::PlaceCamera(object.GetTransform(), player.GetTransform().Position(), camera.yaw, camera.pitch,
                      camera.distance);
}

void BuildDriver(engine::Scene& scene, engine::RectTransform& base) {
    auto& driver = scene.CreateGameObject("Scripted Finger").AddComponent<ScriptedJoystickDriver>();
    driver.Stick = base.SelfRef<engine::RectTransform>();
    driver.Legs = {{{1.0f, 0.0f}, 2.0f}, {{0.0f, 1.0f}, 2.0f}};
}

} // namespace

// Adds up the legs until their sum passes `seconds`. With two legs of 2 s, 1.9 gives the first,
// 2.0 already the second, and 4.0 gives null: the walk is over. The result points into Legs, so it
// holds only while Legs is unchanged.
const ScriptedStickLeg* ScriptedJoystickDriver::LegAt(float seconds) const {
    float legEnd = 0.0f;
    for (const ScriptedStickLeg& leg : Legs) {
        legEnd += leg.seconds;
        if (seconds < legEnd) {
            return &leg;
        }
    }
    return nullptr;
}

void ScriptedJoystickDriver::Update() {
    if (finished) {
        return;
    }
    // Looked up before the time is advanced, so the first frame falls at 0, the start of the first
    // leg.
    const ScriptedStickLeg* leg = LegAt(elapsed);
    elapsed += engine::Time::DeltaTime();
    const engine::RectTransform* base = Stick.Get();
    // Ends the walk for good, whether the legs have run out or the base is gone; without
    // `finished`, a later frame could press again.
    if (leg == nullptr || base == nullptr) {
        Release();
        finished = true;
        return;
    }
    // Overlay canvases lie in screen pixels, so the base's corners are where it is on the screen.
    std::array<engine::Vector3, 4> corners{};
    base->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonally opposite, so their mean is the centre. For a base from x =
    // 100 to 300 the centre is 200 and the radius 100, and an input of (1, 0) puts the finger at x
    // = 300, on the rim.
    const engine::Vector2 centre = (engine::Vector2(corners[0]) + engine::Vector2(corners[2])) * 0.5f;
    const float radius = (corners[2].x - corners[0].x) * 0.5f;
    fingerAt = centre + leg->input * radius;

    engine::EventSystem& events = engine::Runtime::Current().Service<engine::EventSystem>();
    if (!pressed) {
        // Pressed where the first leg holds the stick: a press reads as input at once, a drag only
        // past the drag threshold.
        pressed = events.InjectPointerDown(fingerAt, PointerId);
    } else {
        events.InjectPointerMove(fingerAt, PointerId);
    }
}

// Leaves `finished` and `elapsed` alone, so a driver enabled again in mid-walk presses anew and
// carries on from where its time stood.
void ScriptedJoystickDriver::OnDisable() { Release(); }

// Lifts the finger where it last was, and only if it is down, so Update and OnDisable can both
// call this and one press still gets one release.
void ScriptedJoystickDriver::Release() {
    if (pressed) {
        engine::Runtime::Current().Service<engine::EventSystem>().InjectPointerUp(fingerAt, PointerId);
        pressed = false;
    }
}

void BuildDemoIsland(engine::Scene& scene) {
    BuildSun(scene);
    BuildIsland(scene);
    Quillon::Joystick& joystick = BuildJoystickCanvas(scene);
    BuildCamera(scene, BuildPlayer(scene, joystick));
    BuildDriver(scene, *joystick.Background().Get());
}

void RegisterDemoWalkScene(engine::SceneManager& scenes) { scenes.RegisterScene(DemoWalkSceneName, BuildDemoIsland); }

} // namespace content
