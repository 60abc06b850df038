#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (the view's own rectangle by default),
// and after release it glides on and slows down. The content must be a direct, unscaled child of
// the viewport, since drags measured in the viewport move the content's anchoredPosition.
//
// Positions are normalized as 0 with the content's left or bottom edge at the viewport's, 1 with its
// right or top edge at the viewport's. Content shorter than the viewport counts as viewport-long,
// grown around its pivot, so it rests against the edge its pivot faces.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType {
        // The content may go anywhere.
        Unrestricted,
        // The content may be dragged past the edges, against a growing pull, and springs back.
        Elastic,
        // The content stops at the edges.
        Clamped,
    };

    // Raised with the normalized position after a frame in which the content or the view moved or
    // changed size.
    Event<Vector2> onValueChanged;

    [[nodiscard]] const Ref<RectTransform>& Content() const { return content; }
    void SetContent(Ref<RectTransform> value);
    [[nodiscard]] const Ref<RectTransform>& Viewport() const { return viewport; }
    void SetViewport(Ref<RectTransform> value) { viewport = std::move(value); }
    [[nodiscard]] bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    [[nodiscard]] bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    [[nodiscard]] MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    // Seconds an elastic spring takes, roughly, to bring the content back.
    [[nodiscard]] float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    [[nodiscard]] bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    // The share of its speed the content keeps after one second of gliding.
    [[nodiscard]] float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }

    // Content speed in viewport units per second.
    [[nodiscard]] Vector2 Velocity() const { return velocity; }
    void SetVelocity(const Vector2& value) { velocity = value; }
    void StopMovement() { velocity = Vector2(0.0f); }
    [[nodiscard]] bool IsDragging() const { return dragging; }

    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Glides, springs back and reports movement, after the frame's other work has moved things.
    void LateUpdate() override;

protected:
    [[nodiscard]] RectTransform& ViewRect() const;

private:
    struct Bounds {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        [[nodiscard]] Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    [[nodiscard]] bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    [[nodiscard]] Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space, grown to the viewport's size when shorter.
    [[nodiscard]] Bounds ContentBounds() const;
    // How far the content, moved by `delta`, must move back to lie over the whole viewport.
    [[nodiscard]] Vector2 CalculateOffset(const Vector2& delta) const;
    [[nodiscard]] float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float value);
    void Glide(float deltaTime);
    void RememberFrame();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 velocity{0.0f};
    bool dragging = false;
    Vector2 pointerStartLocal{0.0f};
    Vector2 contentStartPosition{0.0f};
    // What the last frame ended with, to tell movement.
    Vector2 previousPosition{0.0f};
    Bounds previousViewBounds;
    Bounds previousContentBounds;
};

} // namespace engine
