#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/ui/animator_trigger_behaviour.h"

namespace engine {
class Toggle;
}

namespace Quillon::UI {

// Gives a toggle an animated look: one trigger when it is switched on, another when switched off,
// and the look of its value when the scene starts.
class ToggleAnimation : public AnimatorTriggerBehaviour {
public:
    // Authored trigger names.
    void SetTriggerOn(std::string value) { triggerOn = std::move(value); }
    void SetTriggerOff(std::string value) { triggerOff = std::move(value); }

    virtual void OnChanged(bool isOn);

    using AnimatorTriggerBehaviour::SetTrigger;
    // The look of a value. Only a bool matches, so that a trigger name given as a literal is never
    // taken for one.
    template <std::same_as<bool> Flag>
    void SetTrigger(Flag isOn) {
        SetTrigger(std::string_view(isOn ? triggerOn : triggerOff));
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> toggle;
    std::string triggerOn;
    std::string triggerOff;
    engine::Event<bool>::ListenerId valueListener = 0;
};

} // namespace Quillon::UI
