/*
 * Counts the characters inside the trigger volume and scales the marker child to match: up when
 * the count leaves 0, down when it returns there. Until Start has found a marker, entering and
 * leaving only change the count and give the haptic tap.
 */
#include "game/interaction/stop_point.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/platform/haptics.h"
#include "engine/tween/tween_manager.h"
#include "game/interaction/interaction_controller.h"

namespace game {

engine::Transform* StopPoint::Center() const {
    engine::GameObject* marker = center.Get();
    return marker != nullptr ? &marker->GetTransform() : nullptr;
}

void StopPoint::Start() {
    const engine::Transform& self = GetTransform();
    if (self.ChildCount() == 0) {
        return;
    }
    center = self.GetChild(0).GetGameObject().SelfRef();
    // Zero scale keeps the marker out of sight until the first character enters.
    self.GetChild(0).SetLocalScale(engine::Vector3(0.0f));
}

void StopPoint::OnTriggerEnter(engine::Collider& other) {
    const auto* character = other.GetGameObject().GetComponent<InteractionController>();
    if (character == nullptr) {
        return;
    }
    // Tested before the increment: going from 0 to 1 pops the marker up, going from 1 to 2 leaves
    // it alone.
    if (enterCount == 0) {
        AnimateMarker(0.0f, 1.0f, engine::Ease::OutBack);
    }
    ++enterCount;
    if (character->IsMainCharacter()) {
        engine::Haptics::Current().LightTap();
    }
}

void StopPoint::OnTriggerExit(engine::Collider& other) {
    const auto* character = other.GetGameObject().GetComponent<InteractionController>();
    if (character == nullptr) {
        return;
    }
    --enterCount;
    if (character->IsMainCharacter()) {
        engine::Haptics::Current().LightTap();
    }
    // Tested after the decrement: going from 2 to 1 keeps the marker up, going from 1 to 0 shrinks
    // it.
    if (enterCount == 0) {
        AnimateMarker(1.0f, 0.0f, engine::Ease::InBack);
    }
}

void StopPoint::AnimateMarker(float from, float to, engine::Ease ease) {
    engine::Transform* marker = Center();
    if (marker == nullptr) {
        return;
    }
    // A new pop-up or shrink replaces one still under way, which would otherwise fight it.
    markerTween.Kill();
    // The scale jumps to the starting value, so a shrink that interrupts a half-grown marker
    // begins at 1, not at 0.5.
    marker->SetLocalScale(engine::Vector3(from));
    markerTween = engine::TweenManager::Get().Scale(*marker, to, MarkerSeconds);
    markerTween.SetEase(ease);
}

} // namespace game
