/*
 * Combines a graphic's colour with its tint and canvas-group alpha, and passes change notices to
 * Canvas through NoteChange. Enabling and disabling are reported as layout changes.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Component-wise, as colours combine.
Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

engine::Color Graphic::ColorForRendering() const { return ForRendering(color); }

engine::Color Graphic::ForRendering(const engine::Color& base) const {
    engine::Color result = Multiply(base, tint);
    // Groups fade alpha alone: a base alpha of 0.8, tint alpha of 0.5 and group alpha of 0.5 give
    // 0.2.
    result.a *= CanvasGroup::AlphaInHierarchy(GetGameObject());
    return result;
}

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Require(GetGameObject()); }

void Graphic::Awake() { RectTransform::Require(GetGameObject()); }

void Graphic::OnEnable() { NoteChange(CanvasChange::Layout); }

void Graphic::OnDisable() { NoteChange(CanvasChange::Layout); }

void Graphic::NoteChange(CanvasChange kind) const { Canvas::NoteContentChange(GetGameObject(), kind); }

} // namespace engine
