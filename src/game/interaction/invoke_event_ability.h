#pragma once

#include "engine/core/ref.h"
#include "game/interaction/stop_point_interaction_ability.h"

namespace game {

// Raises a stop point's enter event when the character first comes to rest on it (opening a window)
// and its exit event when the character leaves. Moving about inside the point neither closes nor
// reopens: the enter event fires at most once per visit.
class InvokeEventAbility : public StopPointInteractionAbility {
public:
    InvokeEventAbility() { stopPointType = StopPointType::InvokeEvent; }

protected:
    void OnEnterIdleState() override;
    void OnExitIdleState() override {}
    void OnEnterStopPoint(StopPoint& entered) override;
    void OnExitStopPoint(StopPoint* left) override;

private:
    engine::Ref<StopPoint> stopPoint;
    // The enter event was raised and the exit event is owed.
    bool isEnter = false;
};

} // namespace game
