/*
 * Reads a tween's start value from what it animates and writes the blended values back, choosing
 * the property by the tween's kind. ApplyAt blends from what CaptureStart stored in the slot, so
 * the capture has to come first. Both go straight to the target, so IsTargetAlive must be asked
 * beforehand.
 */
#include "engine/tween/tween_properties.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/shake.h"

namespace engine {

namespace {

// Exact at both ends (a * 0 + b * 1 is b), unlike a + (b - a) * t.
float Lerp(float a, float b, float t) { return a * (1.0f - t) + b * t; }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a * (1.0f - t) + b * t; }

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    // At a negative dot product glm::slerp negates b to take the shorter way, so at 1 it could
    // give -b or a rounded value; this gives b exactly.
    if (t == 1.0f) {
        return b;
    }
    // Beyond 1 (the Back eases) slerp carries on past the end, as the overshoot should.
    return glm::slerp(a, b, t);
}

// Bit n of the mask selects axis n: with 0b010, current (1, 2, 3) and value (7, 8, 9) give (1, 8,
// 3).
Vector3 Masked(Vector3 current, const Vector3& value, std::uint8_t mask) {
    for (int axis = 0; axis < 3; ++axis) {
        if ((mask & (1u << axis)) != 0) {
            current[axis] = value[axis];
        }
    }
    return current;
}

float JumpArc(const TweenSlot& slot, float eased) {
    const float hops = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(slot.jumpCount);
    const float within = hops - std::floor(hops);
    return slot.jumpHeight * 4.0f * within * (1.0f - within);
}

} // namespace

bool IsTargetAlive(const TweenSlot& slot) {
    if (slot.kind == TweenKind::Fade) {
        return static_cast<bool>(slot.group);
    }
    // An empty target alone can't tell a tween that never had an object from one whose object is
    // gone; needsTarget does.
    return !slot.needsTarget || static_cast<bool>(slot.target);
}

void CaptureStart(TweenSlot& slot) {
    GameObject* object = slot.target.Get();
    switch (slot.kind) {
    case TweenKind::Move:
    case TweenKind::Jump:
        slot.from = object->GetTransform().Position();
        break;
    case TweenKind::LocalMove:
        slot.from = object->GetTransform().LocalPosition();
        break;
    case TweenKind::Scale:
    case TweenKind::ShakeScale:
        slot.from = object->GetTransform().LocalScale();
        break;
    case TweenKind::Rotate:
        slot.fromRotation = object->GetTransform().Rotation();
        break;
    case TweenKind::LocalRotate:
    case TweenKind::ShakeRotation:
        slot.fromRotation = object->GetTransform().LocalRotation();
        break;
    case TweenKind::Fade:
        // Single-number kinds keep their value in the x of `from` and `to`.
        slot.from.x = slot.group->Alpha();
        break;
    case TweenKind::Float:
        slot.from.x = slot.getter();
        break;
    case TweenKind::Sequence:
    case TweenKind::Callback:
        break;
    }
}

void ApplyAt(TweenSlot& slot, float fraction) {
    const float eased = Evaluate(slot.ease, fraction);
    GameObject* object = slot.target.Get();
    switch (slot.kind) {
    case TweenKind::Move: {
        Transform& transform = object->GetTransform();
        // The position is read afresh on every call, so axes outside the mask keep what others
        // wrote, and a MoveX and a MoveY can run on one object together.
        transform.SetPosition(Masked(transform.Position(), Lerp(slot.from, slot.to, eased), slot.axisMask));
        break;
    }
    case TweenKind::LocalMove: {
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(
            Masked(transform.LocalPosition(), Lerp(slot.from, slot.to, eased), slot.axisMask));
        break;
    }
    case TweenKind::Jump: {
        Vector3 position = Lerp(slot.from, slot.to, eased);
        position.y += JumpArc(slot, eased);
        object->GetTransform().SetPosition(position);
        break;
    }
    case TweenKind::Scale:
        object->GetTransform().SetLocalScale(Lerp(slot.from, slot.to, eased));
        break;
    case TweenKind::Rotate:
        object->GetTransform().SetRotation(Slerp(slot.fromRotation, slot.toRotation, eased));
        break;
    case TweenKind::LocalRotate:
        object->GetTransform().SetLocalRotation(Slerp(slot.fromRotation, slot.toRotation, eased));
        break;
    case TweenKind::ShakeRotation:
        // Built on the captured rotation, not the current one, which already holds the last
        // offset; otherwise the shakes would pile up. Multiplying on the right turns about the
        // object's own axes.
        object->GetTransform().SetLocalRotation(
            slot.fromRotation * Quaternions::Euler(ShakeOffset(slot.shake, slot.duration, eased)));
        break;
    case TweenKind::ShakeScale:
        object->GetTransform().SetLocalScale(slot.from + ShakeOffset(slot.shake, slot.duration, eased));
        break;
    case TweenKind::Fade:
        slot.group->SetAlpha(Lerp(slot.from.x, slot.to.x, eased));
        break;
    case TweenKind::Float:
        slot.setter(Lerp(slot.from.x, slot.to.x, eased));
        break;
    case TweenKind::Sequence:
    case TweenKind::Callback:
        break;
    }
}

} // namespace engine
