#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace game {

// A marker that hangs at a fixed offset from a target object while shown, and is hidden (its object
// switched off) otherwise. The arrow over mission targets and the tutorial hand are both this.
// Nothing is ever shown in creative mode, so filmed or authored scenes stay clean.
class GuidanceMarker : public engine::Behaviour {
public:
    void Hide();

protected:
    // Hidden from the start: a mission shows it when it has something to point at.
    void Awake() override;
    void Update() override;

    void ShowAt(engine::Transform& newTarget, const engine::Vector3& newOffset);

private:
    // Returns false, and hides the marker, once the target has been destroyed: a marker pointing at
    // nothing would mislead.
    bool Place();

    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset{0.0f};
};

} // namespace game
