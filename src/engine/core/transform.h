#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

class GameObject;

// Position, rotation and scale of one scene object relative to its parent, and its ordered children.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *owner; }

    [[nodiscard]] const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value) { localPosition = value; }
    [[nodiscard]] const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value) { localRotation = value; }
    [[nodiscard]] const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value) { localScale = value; }
    [[nodiscard]] Vector3 LocalEulerAngles() const { return Quaternions::ToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = Quaternions::Euler(degrees); }

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(const Vector3& world);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(const Quaternion& world);
    [[nodiscard]] Vector3 EulerAngles() const { return Quaternions::ToEuler(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternions::Euler(degrees)); }
    // Scale of the whole chain, ignoring rotation's shear as is usual for uniform scales.
    [[nodiscard]] Vector3 LossyScale() const;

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
    friend class SceneManager;
    void NotifyChildrenChanged();

    GameObject* owner;
    Vector3 localPosition{0.0f};
    Quaternion localRotation = Quaternions::Identity();
    Vector3 localScale{1.0f};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
};

} // namespace engine
