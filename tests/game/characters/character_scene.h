#pragma once

// A navigation floor with walkers on it: a walker is a root with a navigation agent and the step
// events' listener, and a child "States" with an animator, the idle (decision) state, the movement
// state and a ticking state machine whose layer 0 falls back to the idle state. The player adds its
// controller, a camera and an on-screen joystick worked through the event system.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/horizontal_distance.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animator/animator_state_event_listener.h"
#include "framework/joystick/joystick.h"
#include "game/camera/game_camera.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/character_controller.h"
#include "game/characters/move_state.h"
#include "game/characters/state_machine_controller.h"
#include "support/animator_parameters.h"
#include "support/scoped_preference_store.h"

namespace character_test {

using engine::HorizontalDistance;
using engine::Vector2;
using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

struct Walker {
    engine::GameObject& root;
    engine::NavMeshAgent& agent;
    Quillon::AnimatorStateEventListener& stepEvents;
    engine::GameObject& states;
    engine::Animator& animator;
    game::AbilityDecisionState& idle;
    game::MoveState& move;
    game::StateMachineController& machine;

    [[nodiscard]] Vector3 Position() const { return root.GetTransform().Position(); }
    [[nodiscard]] Vector3 Facing() const { return root.GetTransform().Forward(); }
    [[nodiscard]] Quillon::State* Layer0() const { return machine.CurrentState(0); }
};

// The animation parameters the movement state drives, on a controller that plays nothing.
inline std::shared_ptr<const engine::AnimatorController> RunParameters() {
    return test_support::ParametersOnly("Walker", {{"IsRun", engine::AnimatorParameterType::Bool, 0.0f},
                                                   {"RunSpeed", engine::AnimatorParameterType::Float, 0.0f}});
}

// The preference store is a base of its own so that it is made before the runtime and outlives it:
// the game record's owner saves through it when the runtime tears down.
struct ScratchStore {
    test_support::ScopedPreferenceStore store;
};

class CharacterScene : protected ScratchStore, public nav_test::NavigationScene {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // Frames until `done` holds, at most `limit`; fails past it.
    template <typename Done>
    int StepUntil(Done done, int limit, const char* what) {
        int frames = 0;
        while (!done() && frames < limit) {
            runtime.Step(Frame);
            ++frames;
        }
        EXPECT_TRUE(done()) << what << " within " << limit << " frames";
        return frames;
    }

    // Built in one creation batch, as a loaded scene is, so that every part finds the others when woken.
    Walker MakeWalker(const Vector3& at) {
        runtime.Scenes().BeginBatch();
        engine::GameObject& root = scene.CreateGameObject("Walker");
        root.GetTransform().SetPosition(at);
        auto& agent = root.AddComponent<engine::NavMeshAgent>();
        auto& stepEvents = root.AddComponent<Quillon::AnimatorStateEventListener>();
        engine::GameObject& states = scene.CreateGameObject("States", &root.GetTransform());
        auto& animator = states.AddComponent<engine::Animator>(RunParameters());
        auto& idle = states.AddComponent<game::AbilityDecisionState>();
        auto& move = states.AddComponent<game::MoveState>();
        Quillon::StateMachine::Layer movement;
        movement.LayerName = "Movement";
        movement.BaseState = idle.SelfRef<Quillon::State>();
        auto& machine =
            states.AddComponent<game::StateMachineController>(std::vector<Quillon::StateMachine::Layer>{movement});
        runtime.Scenes().EndBatch();
        return {root, agent, stepEvents, states, animator, idle, move, machine};
    }
};

// A 40 × 40 floor around the origin, the game camera following the player at its default angles, and
// a fixed joystick in the middle of a full-screen touch area: its base has a radius of 100 screen
// pixels around the screen's centre, so a finger 60 pixels up reads as (0, 0.6).
class PlayerScene : public CharacterScene {
protected:
    static constexpr Vector2 StickCentre{540.0f, 960.0f};
    static constexpr float StickRadius = 100.0f;

    engine::GameObject& ground = MakeGround();
    engine::EventSystem& events = runtime.Service<engine::EventSystem>();
    Quillon::Joystick& joystick = MakeJoystick();
    Walker player = MakeWalker(Vector3(0.0f));
    game::CharacterController& controller = AddController();
    game::GameCamera& camera = MakeCamera();

    // The finger at `input` base radii from the stick's centre.
    void Press(const Vector2& input) { ASSERT_TRUE(events.InjectPointerDown(StickCentre + input * StickRadius)); }
    void DragTo(const Vector2& input) { events.InjectPointerMove(StickCentre + input * StickRadius); }
    void Release() { events.InjectPointerUp(StickCentre); }

    // The camera's forward with its height dropped: where up on the stick should walk.
    [[nodiscard]] Vector3 CameraGroundForward() const {
        const Vector3 forward = camera.GetTransform().Forward();
        return engine::Normalized(Vector3(forward.x, 0.0f, forward.z));
    }

    // Turns the camera about the vertical and puts it in place at once.
    void SetCameraHeading(float degrees) {
        camera.pitch = degrees;
        camera.UpdatePosition(0.0f);
    }

private:
    engine::GameObject& MakeGround() {
        engine::GameObject& floor = AddFloor("Ground", Vector3(-20.0f, 0.0f, -20.0f), 40.0f, 40.0f);
        surface.BuildNavMesh();
        return floor;
    }

    engine::RectTransform& AddRect(const std::string& name, engine::Component& parent, const Vector2& anchorMin,
                                   const Vector2& anchorMax, const Vector2& size) {
        engine::GameObject& object = scene.CreateGameObject(name, &parent.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetSizeDelta(size);
        return rect;
    }

    Quillon::Joystick& MakeJoystick() {
        engine::GameObject& overlay = scene.CreateGameObject("Overlay");
        overlay.AddComponent<engine::RectTransform>();
        auto& canvas = overlay.AddComponent<engine::Canvas>();
        engine::RectTransform& area = AddRect("Joystick Area", canvas, {0, 0}, {1, 1}, {0, 0});
        area.GetGameObject().AddComponent<engine::Image>();
        engine::RectTransform& base = AddRect("Base", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
        engine::RectTransform& knob = AddRect("Knob", base, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80});
        auto& stick = area.GetGameObject().AddComponent<Quillon::Joystick>();
        stick.SetBackground(base.SelfRef<engine::RectTransform>());
        stick.SetHandle(knob.SelfRef<engine::RectTransform>());
        return stick;
    }

    game::CharacterController& AddController() {
        auto& added = player.root.AddComponent<game::CharacterController>();
        added.joystick = joystick.SelfRef<Quillon::Joystick>();
        return added;
    }

    game::GameCamera& MakeCamera() {
        auto& made = scene.CreateGameObject("Camera").AddComponent<game::GameCamera>();
        made.SetTarget(player.root.GetTransform());
        made.UpdatePosition(0.0f);
        return made;
    }
};

} // namespace character_test
