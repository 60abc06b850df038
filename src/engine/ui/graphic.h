#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class EventCamera;
class RectTransform;

// Something drawn in a UI rectangle: the base of images and texts. A graphic that is a raycast
// target catches the pointer over its rectangle, for its own object's handlers and their ancestors'.
class Graphic : public Behaviour {
public:
    [[nodiscard]] const engine::Color& Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }
    [[nodiscard]] bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // A multiplier kept apart from the colour, so that a button's pressed or disabled look never
    // overwrites the colour a designer chose.
    [[nodiscard]] const engine::Color& Tint() const { return tint; }
    void SetTint(const engine::Color& value) { tint = value; }

    // Colour × tint, with the alpha of the enclosing canvas groups: what the renderer draws.
    [[nodiscard]] engine::Color ColorForRendering() const;
    [[nodiscard]] RectTransform& GetRectTransform() const;

    // Whether the screen point falls on this graphic; the whole rectangle by default.
    [[nodiscard]] virtual bool Raycast(const Vector2& screenPoint, const EventCamera* camera) const;

    void Awake() override;

protected:
    // `base` as the renderer draws it: × tint, and faded by the canvas groups.
    [[nodiscard]] engine::Color ForRendering(const engine::Color& base) const;

private:
    engine::Color color = engine::Color::White();
    engine::Color tint = engine::Color::White();
    bool raycastTarget = true;
};

} // namespace engine
