#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"
#include "framework/ui/animator_trigger_behaviour.h"

namespace Quillon::UI {

// A button that plays one animation as the pointer goes down on it and another as it comes up, and
// announces clicks (a press and release on it). Its element needs a raycast-target graphic.
class AnimatedButton : public AnimatorTriggerBehaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    // Authored trigger names.
    std::string DownTrigger;
    std::string UpTrigger;

    [[nodiscard]] engine::Event<>& OnClick() { return onClick; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Event<> onClick;
};

} // namespace Quillon::UI
