#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one scene object relative to its parent, and its ordered children.
//
// The world pose (matrix, rotation, lossy scale) is cached: a change of a local value or of the parent
// marks this transform and its subtree stale, and the next world query rebuilds it from the parent's
// cached pose. Setting a local value to what it already is changes nothing.
//
// WorldVersion() lets per-frame systems skip objects that have not moved. It is a stamp from one
// counter shared by all transforms, taken each time the world pose is rebuilt, so it grows whenever
// the world pose may have changed: a local value of this transform or of any ancestor was set to a
// new value, or the transform was reparented. Keep the version last seen per object and compare:
//     if (transform.WorldVersion() != seen) { seen = transform.WorldVersion(); refit(transform); }
// Equal versions mean an unchanged world pose; different ones mean a possible change (a value set and
// set back still counts). Reading it rebuilds a stale pose, like any world query. Since the counter is
// shared, a version read from any transform is also a moment: `WorldVersion() > moment` tells whether
// this pose may have changed after it.
//
// SubtreeVersion() does the same for a whole branch, so that a cache of it (the interface's geometry)
// can tell that nothing in it changed without visiting its nodes. It changes whenever a local value,
// the own active flag or the children (added, taken away, reordered) of this transform or of any
// descendant changed; moves from above are not counted (the branch root's WorldVersion tells those).
// Keep the value last read and compare for equality.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *owner; }

    [[nodiscard]] const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value) {
        if (value != localPosition) {
            localPosition = value;
            MarkWorldStale();
            NoteSubtreeChange();
        }
    }
    [[nodiscard]] const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value) {
        if (value != localRotation) {
            localRotation = value;
            MarkWorldStale();
            NoteSubtreeChange();
        }
    }
    [[nodiscard]] const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value) {
        if (value != localScale) {
            localScale = value;
            MarkWorldStale();
            NoteSubtreeChange();
        }
    }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return Quaternions::ToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternions::Euler(degrees)); }

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(const Vector3& world);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    [[nodiscard]] Vector3 EulerAngles() const { return Quaternions::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternions::Euler(degrees)); }
    // Scale of the whole chain, ignoring rotation's shear as is usual for uniform scales.
    [[nodiscard]] Vector3 LossyScale() const;
    // Local space to world space: the parent's matrix times this transform's translation, rotation and scale.
    [[nodiscard]] const glm::mat4& LocalToWorldMatrix() const;
    // See the class comment.
    [[nodiscard]] std::uint64_t WorldVersion() const;
    // See the class comment.
    [[nodiscard]] std::uint64_t SubtreeVersion() const;

    [[nodiscard]] Vector3 Forward() const { return Rotation() * Vectors::Forward; }
    [[nodiscard]] Vector3 Right() const { return Rotation() * Vectors::Right; }
    [[nodiscard]] Vector3 Up() const { return Rotation() * Vectors::Up; }
    void LookAt(const Vector3& worldTarget);
    void Translate(const Vector3& worldDelta) { SetPosition(Position() + worldDelta); }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    [[nodiscard]] Vector3 InverseTransformDirection(const Vector3& world) const {
        return glm::inverse(Rotation()) * world;
    }

    [[nodiscard]] Transform* Parent() const { return parent; }
    // Keeps the world position and rotation when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    [[nodiscard]] std::size_t ChildCount() const { return children.size(); }
    [[nodiscard]] Transform& GetChild(std::size_t index) const { return *children.at(index); }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] Transform& Root();

private:
    friend class GameObject;
    friend class SceneManager;
    void NotifyChildrenChanged();
    // Takes this transform out of its parent's children, leaving it a root; no hooks run.
    void DetachFromParent();
    void MarkWorldStale();
    void RebuildWorldIfStale() const;
    // Stamps this transform and its ancestors for SubtreeVersion.
    void NoteSubtreeChange();

    GameObject* owner;
    Vector3 localPosition{0.0f};
    Quaternion localRotation = Quaternions::Identity();
    Vector3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    // The cached world pose; a stale transform's descendants are all stale too.
    mutable glm::mat4 localToWorld{1.0f};
    mutable Quaternion worldRotation = Quaternions::Identity();
    mutable Vector3 lossyScale{1.0f};
    mutable std::uint64_t worldVersion = 0;
    mutable bool worldStale = true;
    std::uint64_t subtreeVersion = 0;
};

} // namespace engine
