/*
 * Keeps a canvas in its place in the shared registry and fits its rectangle to the screen. Setters
 * store the value first and then let the registry re-sort or Refit recompute, since both read the
 * fields back. The registry calls Refit again when the screen size changes. Changes inside the
 * tree climb from the changed object through its ancestors and raise the version counts that
 * caches compare.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

CanvasRegistry& Registry() { return Runtime::Current().Service<CanvasRegistry>(); }

} // namespace

void Canvas::SetRenderMode(CanvasRenderMode value) {
    renderMode = value;
    // The mode is the first sorting key, so a switch can move the canvas past others.
    Registry().Reorder(*this);
    Refit();
}

void Canvas::SetSortingOrder(int value) {
    sortingOrder = value;
    Registry().Reorder(*this);
}

void Canvas::SetScaler(const CanvasScaler& value) {
    scaler = value;
    Refit();
}

void Canvas::SetPixelsPerUnit(float value) {
    pixelsPerUnit = value;
    Refit();
}

EventCamera* Canvas::GetEventCamera() const {
    return renderMode == CanvasRenderMode::WorldSpace ? worldCamera.Get() : nullptr;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not count itself; a disabled outer canvas leaves
    // this one a root.
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* outer = t->GetGameObject().GetComponent<Canvas>(); outer && outer->IsActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

void Canvas::NoteContentChange(const GameObject& object, CanvasChange kind) {
    // Goes on past the nearest canvas, because what lies in a nested canvas also belongs to the
    // outer one.
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetGameObject().Components()) {
            if (auto* canvas = dynamic_cast<Canvas*>(component.get())) {
                ++canvas->lookVersion;
                canvas->layoutVersion += kind == CanvasChange::Layout ? 1 : 0;
            }
        }
    }
}

RectTransform& Canvas::GetRectTransform() const { return RectTransform::Require(GetGameObject()); }

void Canvas::Refit() {
    if (!IsActiveAndEnabled() || !IsRootCanvas()) {
        return;
    }
    Transform& transform = GetTransform();
    RectTransform& rect = GetRectTransform();
    if (renderMode == CanvasRenderMode::WorldSpace) {
        scaleFactor = 1.0f;
        if (pixelsPerUnit > 0.0f) {
            transform.SetLocalScale(Vector3(1.0f / pixelsPerUnit));
        }
        return;
    }
    const Vector2 screen = Registry().ScreenSize();
    // With the default scaler a 540 × 1200 screen gives 0.5: the size becomes 1080 × 2400 units
    // and the centre lands at (270, 600).
    scaleFactor = scaler.ScaleFactorFor(screen);
    transform.SetLocalRotation(Quaternions::Identity());
    transform.SetLocalScale({scaleFactor, scaleFactor, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scaleFactor);
    transform.SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::Awake() { RectTransform::Require(GetGameObject()); }

void Canvas::OnEnable() {
    Registry().Add(*this);
    Refit();
}

void Canvas::OnDisable() { Registry().Remove(*this); }

} // namespace engine
