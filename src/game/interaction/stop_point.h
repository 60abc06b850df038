#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/interaction/stop_point_type.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace game {

// The spot on the ground where a character stops to deliver, take, sell or open a window. Its object
// carries a trigger volume tagged "StopPoint"; its first child is the marker, which pops up while
// characters with an InteractionController stand inside and shrinks away when the last one leaves.
class StopPoint : public engine::Behaviour {
public:
    static constexpr const char* Tag = "StopPoint";
    static constexpr float MarkerSeconds = 0.25f;

    // Which ability answers the point. Abilities read it when a character enters, so a change counts
    // from the next entry.
    [[nodiscard]] StopPointType PointType() const { return pointType; }
    void SetPointType(StopPointType value) { pointType = value; }
    // Bound in the scene; raised by InvokeEventAbility when a character comes to rest and when it leaves.
    [[nodiscard]] engine::Event<>& OnEnterEvent() { return onEnterEvent; }
    [[nodiscard]] engine::Event<>& OnExitEvent() { return onExitEvent; }

    // Characters with an interaction controller inside the volume now.
    [[nodiscard]] int EnterCount() const { return enterCount; }
    // The marker, or null before the point has started or when its object has no child.
    [[nodiscard]] engine::Transform* Center() const;

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Scales the marker from `from` to `to` on all axes.
    void AnimateMarker(float from, float to, engine::Ease ease);

    StopPointType pointType = StopPointType::ItemRequirement;
    engine::Event<> onEnterEvent;
    engine::Event<> onExitEvent;
    engine::Ref<engine::GameObject> center;
    int enterCount = 0;
    engine::Tween markerTween;
};

} // namespace game
