#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace engine {

class Canvas;
class EventCamera;
class Graphic;

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    // The camera the canvas is seen through; empty for an overlay.
    Ref<EventCamera> camera;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};
};

} // namespace engine
