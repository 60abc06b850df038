#include "game/interaction/invoke_event_ability.h"

#include "game/interaction/stop_point.h"

namespace game {

void InvokeEventAbility::OnEnterIdleState() {
    StopPoint* point = stopPoint.Get();
    if (point == nullptr || isEnter) {
        return;
    }
    isEnter = true;
    point->OnEnterEvent().Invoke();
}

void InvokeEventAbility::OnEnterStopPoint(StopPoint& entered) { stopPoint = entered.SelfRef<StopPoint>(); }

void InvokeEventAbility::OnExitStopPoint(StopPoint* left) {
    // A point destroyed while open owes no exit any more; the next visit opens afresh either way.
    const bool owed = isEnter;
    isEnter = false;
    stopPoint.Reset();
    if (left != nullptr && owed) {
        left->OnExitEvent().Invoke();
    }
}

} // namespace game
