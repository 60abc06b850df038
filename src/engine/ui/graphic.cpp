#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// Component-wise, as colours combine.
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

engine::Color Graphic::ColorForRendering() const { return ForRendering(color); }

engine::Color Graphic::ForRendering(const engine::Color& base) const {
    engine::Color result = Multiply(base, tint);
    result.a *= CanvasGroup::AlphaInHierarchy(GetGameObject());
    return result;
}

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Require(GetGameObject()); }

bool Graphic::Raycast(const Vector2& screenPoint, const EventCamera* camera) const {
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, camera);
}

void Graphic::Awake() { RectTransform::Require(GetGameObject()); }

} // namespace engine
