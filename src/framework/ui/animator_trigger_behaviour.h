#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
}

namespace Quillon::UI {

// A widget that animates through named triggers of its animator, one at a time. The animator is
// switched on for each trigger and off again once the triggered animation has played to its end, so
// that an idle widget costs nothing per frame. A new trigger cuts the wait of the previous one short.
class AnimatorTriggerBehaviour : public engine::Behaviour {
public:
    void SetTrigger(std::string_view triggerName);

protected:
    // Taken by the derived widget from its element.
    engine::Ref<engine::Animator> animator;

private:
    engine::Routine ITrigger(std::string triggerName);

    engine::RoutineHandle triggerRoutine;
};

} // namespace Quillon::UI
