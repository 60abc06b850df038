#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/characters/character_state.h"

namespace engine {
class NavMeshAgent;
} // namespace engine

namespace Quillon {
class Joystick;
} // namespace Quillon

namespace game {

class MoveState;

// The player character, on its root object. Every frame it turns smoothly toward the joystick's
// direction as seen from the camera and walks along its own facing; it stands still while the camera
// shows something else, while moving is switched off, or when the stick is let go.
class CharacterController : public engine::Behaviour {
public:
    // The player character, or null.
    [[nodiscard]] static CharacterController* Instance() { return instance.Get(); }

    // Set in the scene: the on-screen stick (only its direction is read) and the turning rate, times
    // the frame time.
    engine::Ref<Quillon::Joystick> joystick;
    float rotateSpeed = 10.0f;

    [[nodiscard]] CharacterState State() const { return state; }
    void SetState(CharacterState value) { state = value; }
    [[nodiscard]] bool IsMove() const;
    // While true the joystick is ignored and the character stands.
    [[nodiscard]] bool DisableMove() const { return disableMove; }
    void SetDisableMove(bool value) { disableMove = value; }
    // True while the navigation agent is switched off (on a boat).
    [[nodiscard]] bool DisableAgent() const;
    void SetDisableAgent(bool value);

    // Takes the character off anything it rides, puts it at `position`, has the camera follow it from
    // there at once, and records the position in the saved world.
    void SetPosition(const engine::Vector3& position);

protected:
    void Awake() override;
    void Update() override;

private:
    void StoreCharacterPosition() const;

    static inline engine::Ref<CharacterController> instance;

    CharacterState state = CharacterState::Free;
    engine::Ref<engine::NavMeshAgent> agent;
    bool disableMove = false;
    engine::Ref<MoveState> moveState;
};

} // namespace game
