#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

Vector3 Transform::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Transform::SetRotation(const Quaternion& world) {
    localRotation = parent ? glm::inverse(parent->Rotation()) * world : world;
}

Vector3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

void Transform::LookAt(const Vector3& worldTarget) {
    const Vector3 direction = worldTarget - Position();
    if (glm::length(direction) > 1e-6f) {
        SetRotation(Quaternions::LookRotation(direction));
    }
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    const Vector3 inParent = localPosition + localRotation * (localScale * local);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation) * (inParent - localPosition);
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(*this))) {
        return;
    }
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = owner->ActiveInHierarchy();

    Transform* oldParent = parent;
    if (oldParent) {
        std::erase(oldParent->children, this);
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        // A tree lives in one scene: a child follows its new parent.
        if (&parent->owner->GetScene() != &owner->GetScene()) {
            Runtime::Current().Scenes().MoveTreeToScene(*owner, parent->owner->GetScene());
        }
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                      safeDivide(worldScale.z, parentScale.z)};
    }
    owner->OnHierarchyActiveMaybeChanged(wasActive);
    if (oldParent) {
        oldParent->NotifyChildrenChanged();
    }
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

std::size_t Transform::GetSiblingIndex() const {
    if (!parent) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent) {
        return;
    }
    auto& siblings = parent->children;
    std::erase(siblings, this);
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    parent->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent) {
        SetSiblingIndex(parent->children.size());
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) {
        t = t->parent;
    }
    return *t;
}

void Transform::NotifyChildrenChanged() { owner->NotifyTransformChildrenChanged(); }

} // namespace engine
