#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// Keeps an element (a floating label, an icon) facing the same way as the camera, whatever its
// parent does. Turned in LateUpdate, after the camera has been placed for the frame.
class LookToCamera : public engine::Behaviour {
public:
    // Set in the scene, optional: without it the main camera is taken when the scene starts.
    engine::Ref<engine::GameObject> camTransform;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace game
