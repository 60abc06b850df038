#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class InteractionAbility;

// Sits beside a character's body collider and tells the character's interaction abilities, in list
// order, of every volume the body enters and leaves. Stop points count only characters that carry one.
class InteractionController : public engine::Behaviour {
public:
    // Set in the scene: true only on the player character, whose steps onto stop points are felt.
    bool isMainCharacter = false;
    std::vector<engine::Ref<InteractionAbility>> abilities;

    [[nodiscard]] bool IsMainCharacter() const { return isMainCharacter; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
