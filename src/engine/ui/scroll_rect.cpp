/*
 * Drag handlers place the content straight from the pointer, and LateUpdate does the rest: it
 * glides or springs when no drag is on, measures speed during one, and raises onValueChanged. Edge
 * limits for both paths come from CalculateOffset, which compares the rectangles of view and
 * content in the view's own space. Velocity links the two: a potential drag clears it, dragging
 * feeds it and Glide spends it. Movement is told by comparison with the snapshot of RememberFrame,
 * so the snapshot may be renewed only after speed and changes have been read from it.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {

// Speeds below this many units per second count as stopped.
constexpr float kRestSpeed = 1.0f;
// A spring this close to its end, and this slow, has arrived: it would otherwise creep on for ever.
constexpr float kRestDistance = 0.01f;

// A critically damped spring towards `target` that takes about `smoothTime` seconds, never passing it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The floor keeps a smoothTime of 0 from dividing by zero. A smoothTime of 0.1 gives 20.
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any step forward in time, so a long frame
    // cannot make the spring blow up. For x = 0.32 it gives about 0.726.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * deltaTime;
    speed = (speed - omega * pull) * decay;
    const float next = target + (change + pull) * decay;
    // Both comparisons agree when the step has crossed the target: going from 0 to 10, a next of
    // 11 makes both true. Pinning the result and dropping the speed prevents swinging back and
    // forth.
    if ((target > current) == (next > target)) {
        speed = 0.0f;
        return target;
    }
    return next;
}

// How far content dragged `overStretch` past an edge shows: less and less as the drag goes on,
// never more than the view's length.
float RubberDelta(float overStretch, float viewLength) {
    // In a view 100 long, a stretch of 100 shows as about 35 and one of 1000 as about 85.
    const float pull = 1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewLength + 1.0f);
    return std::copysign(pull * viewLength, overStretch);
}

} // namespace

void ScrollRect::SetContent(Ref<RectTransform> value) {
    content = std::move(value);
    // A new snapshot, so that swapping the content does not itself count as movement in the next
    // LateUpdate.
    RememberFrame();
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedOn(0, value.x);
    SetNormalizedOn(1, value.y);
}

// Stops a running glide as soon as a drag may begin, so the content does not slide on under the
// pointer.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { velocity = Vector2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* moved = content.Get();
    // The call also fills pointerStartLocal. If it fails, no drag starts and OnDrag ignores the
    // events that follow.
    if (moved == nullptr || !RectTransformUtility::ScreenPointToLocalPointInRectangle(
                                ViewRect(), eventData.position, eventData.PressEventCamera(), pointerStartLocal)) {
        return;
    }
    contentStartPosition = moved->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    Vector2 local;
    if (!dragging || moved == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    const Vector2 current = moved->AnchoredPosition();
    // Measured from the start of the drag, not from the last event, so neither rounding nor the
    // rubber pull adds up. Content that began at 10 with the pointer moved from 50 to 80 goes to
    // 40.
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) {
            position[axis] = current[axis];
        }
    }
    // ContentBounds reflects where the content is now, so the offset is asked for the step from
    // there. Adding it puts the content exactly at the edge, which is all that Clamped needs.
    const Vector2 offset = CalculateOffset(position - current);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The offset points back to the edge, so subtracting its rubber version lets part
                // of the stretch show. Dragged from 0 to 100 past the edge of a view 100 long, the
                // offset is -100 and the content ends near 35.
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    moved->SetAnchoredPosition(position);
}

// Velocity is kept, for Glide to carry on with in the next LateUpdate.
void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { dragging = false; }

void ScrollRect::Awake() { RectTransform::Require(GetGameObject()); }

// Changes made while the view was disabled are thereby not reported as movement.
void ScrollRect::OnEnable() { RememberFrame(); }

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
    const RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    const float deltaTime = Time::UnscaledDeltaTime();
    // Needs the content checked above. It returns at once during a drag, so it never competes with
    // the speed measurement below.
    Glide(deltaTime);
    if (dragging && inertia && deltaTime > 0.0f) {
        // Smoothed, so that the speed at release reflects the last few frames, not just the last.
        const Vector2 frameVelocity = (moved->AnchoredPosition() - previousPosition) / deltaTime;
        // At 0.02 seconds a frame, a fifth of the difference is taken over: from 0 towards 500,
        // velocity becomes 100. The cap keeps frames longer than 0.1 seconds from overshooting the
        // measured speed.
        velocity += (frameVelocity - velocity) * std::min(deltaTime * 10.0f, 1.0f);
    }
    if (ViewBounds() != previousViewBounds || ContentBounds() != previousContentBounds ||
        moved->AnchoredPosition() != previousPosition) {
        onValueChanged.Invoke(NormalizedPosition());
        // Comes after the event, so a position set by a listener during the call joins the
        // snapshot and raises no further event next frame.
        RememberFrame();
    }
}

RectTransform& ScrollRect::ViewRect() const {
    RectTransform* view = viewport.Get();
    return view != nullptr ? *view : RectTransform::Require(GetGameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect rect = ViewRect().GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return {};
    }
    std::array<Vector3, 4> corners;
    moved->GetWorldCorners(corners);
    const Transform& view = ViewRect().GetTransform();
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Starts inside out, so that the first corner replaces both ends. Taking the extremes of all
    // four corners also gives an enclosing box for rotated content.
    Bounds bounds{Vector2(kFar), Vector2(-kFar)};
    for (const Vector3& corner : corners) {
        const Vector3 local = view.InverseTransformPoint(corner);
        bounds.min = glm::min(bounds.min, Vector2(local));
        bounds.max = glm::max(bounds.max, Vector2(local));
    }
    // In a view 100 long, content 60 long has an excess of 40. With pivot 1 all of it goes below
    // min, and with pivot 0.5 each side gets 20.
    const Vector2 excess = ViewBounds().Size() - bounds.Size();
    const Vector2 pivot = moved->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0.0f) {
            bounds.min[axis] -= excess[axis] * pivot[axis];
            bounds.max[axis] += excess[axis] * (1.0f - pivot[axis]);
        }
    }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds view = ViewBounds();
    const Bounds moved = ContentBounds();
    const Vector2 min = moved.min + delta;
    const Vector2 max = moved.max + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) {
            continue;
        }
        // Since ContentBounds is at least as long as the view, closing a gap at one end opens none
        // at the other. With a view from 0 to 100 and moved content from 20 to 220, the offset is
        // -20.
        if (min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - min[axis];
        } else if (max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - max[axis];
        }
    }
    return offset;
}

float ScrollRect::NormalizedOn(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds moved = ContentBounds();
    const float hidden = moved.Size()[axis] - view.Size()[axis];
    // With nothing hidden there is no ratio to form, and dividing could mean dividing by zero.
    if (hidden <= 0.0f) {
        return view.min[axis] > moved.min[axis] ? 1.0f : 0.0f;
    }
    // With a view from 0 to 100 and content from -50 to 250, 200 is hidden and the result is 50 /
    // 200 = 0.25. Content pulled past an edge gives values below 0 or above 1.
    return (view.min[axis] - moved.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds current = ContentBounds();
    const float hidden = current.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's min 50 below the
    // view's. Velocity is left alone, so a running glide goes on from the new place.
    const float wantedMin = view.min[axis] - std::clamp(value, 0.0f, 1.0f) * hidden;
    Vector2 position = moved->AnchoredPosition();
    position[axis] += wantedMin - current.min[axis];
    moved->SetAnchoredPosition(position);
}

void ScrollRect::Glide(float deltaTime) {
    RectTransform& moved = *content.Get();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    // At rest nothing is written, and during a drag OnDrag alone places the content.
    if (dragging || (offset == Vector2(0.0f) && velocity == Vector2(0.0f))) {
        return;
    }
    const Vector2 start = moved.AnchoredPosition();
    Vector2 position = start;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) {
            velocity[axis] = 0.0f;
        } else if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
            const float end = position[axis] + offset[axis];
            // The spring takes over the glide's speed, so content running past an edge slows and
            // turns without a jolt.
            float speed = velocity[axis];
            position[axis] = SmoothDamp(position[axis], end, speed, elasticity, deltaTime);
            if (std::abs(end - position[axis]) < kRestDistance && std::abs(speed) < kRestSpeed) {
                position[axis] = end;
                speed = 0.0f;
            }
            velocity[axis] = speed;
        } else if (inertia) {
            // The power makes the slowdown independent of frame rate: at 0.135, two half seconds
            // keep about 0.367 each, which is 0.135 together.
            velocity[axis] *= std::pow(decelerationRate, deltaTime);
            if (std::abs(velocity[axis]) < kRestSpeed) {
                velocity[axis] = 0.0f;
            }
            position[axis] += velocity[axis] * deltaTime;
        } else {
            velocity[axis] = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) {
        // The content has not been moved yet, so its bounds still belong to start and the whole
        // step is passed as delta. Speed is dropped on an axis that hit an edge, or it would go on
        // pushing there.
        const Vector2 clamp = CalculateOffset(position - start);
        for (int axis = 0; axis < 2; ++axis) {
            if (clamp[axis] != 0.0f) {
                position[axis] += clamp[axis];
                velocity[axis] = 0.0f;
            }
        }
    }
    moved.SetAnchoredPosition(position);
}

// Without content the old snapshot stays as it was.
void ScrollRect::RememberFrame() {
    if (const RectTransform* moved = content.Get()) {
        previousPosition = moved->AnchoredPosition();
        previousViewBounds = ViewBounds();
        previousContentBounds = ContentBounds();
    }
}

} // namespace engine
