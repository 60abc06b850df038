#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
}

namespace Quillon::UI {

class AnimatedInfoPanel;

// A floating info (a message, a pick-up note): copied from a template by an AnimatedInfoPanel, it
// plays its one animation and then ends itself. Infos are counted per name, so that a panel can cap
// how many of one kind stand at once.
class AnimatedInfo : public engine::Behaviour {
public:
    [[nodiscard]] const std::string& InfoName() const { return infoName; }

    // Authored settings.
    void SetInfoName(std::string value) { infoName = std::move(value); }
    void SetAnimationTriggerName(std::string value) { animationTriggerName = std::move(value); }
    // The animator's speed while the info plays.
    void SetAnimationSpeed(float value) { animationSpeed = value; }

    // Plays the animation and, once it has ended, has `controller` end this info.
    void Play(AnimatedInfoPanel& controller);

protected:
    void Awake() override;

private:
    engine::Routine IPlay(engine::Ref<AnimatedInfoPanel> controller);

    std::string infoName;
    std::string animationTriggerName;
    float animationSpeed = 1.0f;
    engine::Ref<engine::Animator> animator;
};

} // namespace Quillon::UI
