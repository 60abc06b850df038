/*
 * Copies the reference's size to the children when either that size or the set of children
 * changes. UpdateSize polls from Awake and LateUpdate and compares with tempSize; a change of
 * children goes straight to Calculate, since a new child needs its size even when the reference
 * kept its own.
 */
#include "framework/ui/ui_child_size_sync.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Quillon::UI {

namespace {
// Sizes closer than this (0.00001 apart) count as equal.
constexpr float SameSizeSquared = 9.9999994e-11f;
} // namespace

void UIChildSizeSync::UpdateSize() {
    const engine::RectTransform* reference = Reference.Get();
    if (reference == nullptr || !IsEnabled()) {
        return;
    }
    const engine::Vector2 size = reference->Size();
    const engine::Vector2 change = size - tempSize;
    if (glm::dot(change, change) < SameSizeSquared) {
        return;
    }
    Calculate();
    // Stored only after a resize, so that changes too small to count add up until they pass the
    // limit.
    tempSize = size;
}

void UIChildSizeSync::Calculate() {
    const engine::RectTransform* reference = Reference.Get();
    if (reference == nullptr) {
        return;
    }
    const engine::Vector2 size = reference->Size();
    for (const engine::Transform* child : GetTransform().Children()) {
        engine::RectTransform* rect = child->GetGameObject().GetComponent<engine::RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        // Starts from the child's own value, so a dimension not chosen is written back unchanged.
        engine::Vector2 sizeDelta = rect->SizeDelta();
        if (width) {
            sizeDelta.x = size.x;
        }
        if (height) {
            sizeDelta.y = size.y;
        }
        rect->SetSizeDelta(sizeDelta);
    }
}

void UIChildSizeSync::Awake() { UpdateSize(); }

void UIChildSizeSync::LateUpdate() { UpdateSize(); }

void UIChildSizeSync::OnTransformChildrenChanged() {
    if (IsEnabled()) {
        Calculate();
    }
}

} // namespace Quillon::UI
