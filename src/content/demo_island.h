#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/math/vector.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace content {

// A small test island to watch the player walk on: nineteen hex tiles of navigation floor, the game
// camera, an on-screen joystick and the player, steered only by a scripted finger on the joystick.
inline constexpr const char* DemoWalkSceneName = "DemoWalk";
// Wide enough that the scripted walk stays clear of the coast.
inline constexpr float DemoTileRadius = 3.5f;

// One leg of a scripted walk: the stick held at `input` (x right, y up on the screen, in base radii,
// as the joystick reports it) for `seconds` of game time.
struct ScriptedStickLeg {
    engine::Vector2 input{0.0f};
    float seconds = 0.0f;
};

// A finger that works the joystick through the event system, exactly as a player's would: it presses
// the stick where the first leg holds it, drags from leg to leg and lets go when the legs are done.
class ScriptedJoystickDriver : public engine::Behaviour {
public:
    // Set in the scene: the joystick's base, which the finger's positions are measured from, the legs
    // in order, and the pointer the finger reports as.
    engine::Ref<engine::RectTransform> Stick;
    std::vector<ScriptedStickLeg> Legs;
    int PointerId = 1;

    // True once the finger has been lifted for good.
    [[nodiscard]] bool IsFinished() const { return finished; }

    void Update() override;
    // A finger left down would hold the pointer in the event system after this driver is gone.
    void OnDisable() override;

private:
    [[nodiscard]] const ScriptedStickLeg* LegAt(float seconds) const;
    void Release();

    float elapsed = 0.0f;
    bool pressed = false;
    bool finished = false;
    engine::Vector2 fingerAt{0.0f};
};

// Builds the demo island into `scene`: the player stands on the middle tile, and the finger holds the
// stick right for 2 s, then up for 2 s, then lets go. The navigation floor is built before the scene
// starts; the player is reached as game::CharacterController::Instance().
void BuildDemoIsland(engine::Scene& scene);

// Makes BuildDemoIsland loadable as the scene DemoWalkSceneName.
void RegisterDemoWalkScene(engine::SceneManager& scenes);

} // namespace content
