#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace Quillon::UI {

// The centre of a UI rectangle in world space; snapping compares children by it.
[[nodiscard]] inline engine::Vector3 WorldCentre(const engine::RectTransform& rect) {
    return rect.GetTransform().TransformPoint(engine::Vector3(rect.GetRect().Center(), 0.0f));
}

} // namespace Quillon::UI
