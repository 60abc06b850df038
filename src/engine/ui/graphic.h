#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/canvas_change.h"

namespace engine {

class RectTransform;

// Something drawn in a UI rectangle: the base of images and texts. A graphic that is a raycast
// target catches the pointer over its rectangle, for its own object's handlers and their ancestors'.
// Every change to what a graphic shows is counted in its canvases (Canvas::ContentVersion), which is
// how the renderer and the raycaster know to look at the canvas again.
class Graphic : public Behaviour {
public:
    [[nodiscard]] const engine::Color& Color() const { return color; }
    void SetColor(const engine::Color& value) { Change(color, value); }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { Change(raycastTarget, value, CanvasChange::Layout); }
    // A multiplier kept apart from the colour, so that a button's pressed or disabled look never
    // overwrites the colour a designer chose.
    [[nodiscard]] const engine::Color& Tint() const { return tint; }
    void SetTint(const engine::Color& value) { Change(tint, value); }

    // Colour × tint, with the alpha of the enclosing canvas groups: what the renderer draws.
    [[nodiscard]] engine::Color ColorForRendering() const;
    [[nodiscard]] RectTransform& GetRectTransform() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Sets a field that the graphic shows and, when it really changes, counts the change.
    template <typename T>
    void Change(T& field, const T& value, CanvasChange kind = CanvasChange::Look) {
        if (!(field == value)) {
            field = value;
            NoteChange(kind);
        }
    }
    void NoteChange(CanvasChange kind) const;

    // `base` as the renderer draws it: × tint, and faded by the canvas groups.
    [[nodiscard]] engine::Color ForRendering(const engine::Color& base) const;

private:
    engine::Color color = engine::Color::White();
    engine::Color tint = engine::Color::White();
    bool raycastTarget = true;
};

} // namespace engine
