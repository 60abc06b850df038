#pragma once

#include "engine/core/component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// Something a character does when its body touches another volume; told by its InteractionController.
class InteractionAbility : public engine::Behaviour {
public:
    virtual void OnEnterInteract(engine::Collider& collider) = 0;
    virtual void OnExitInteract(engine::Collider& collider) = 0;
};

} // namespace game
