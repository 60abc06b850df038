/*
 * Keeps the parent and child links and derives world poses from local values on demand. Changes
 * push a stale mark down the tree, and a world query pulls fresh poses from the ancestors.
 * Separate branch stamps climb towards the root, so that caches can tell when something below them
 * changed. Reparenting uses both paths, and tells the owner, the scenes and the parents once the
 * links and local values are settled.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// One counter for every transform, so that a version is also a "changed since" stamp.
std::uint64_t worldVersionCounter = 0;

// Branch stamps, and the newest stamp that existed when a SubtreeVersion was last read. A transform
// stamped after that read has had all its ancestors stamped after it too, so a change climbs only
// until it meets one: a frame of many moves in one branch climbs each step of it once.
std::uint64_t subtreeStampCounter = 0;
std::uint64_t subtreeStampSeen = 0;

// Equals translation times rotation times scale without the full products: scaling a column of the
// rotation scales that local axis, and the last column holds the position.
glm::mat4 LocalMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = glm::vec4(position, 1.0f);
    return matrix;
}

} // namespace

void Transform::MarkWorldStale() {
    // A stale transform's subtree is already stale: stop there.
    if (worldStale) {
        return;
    }
    worldStale = true;
    for (Transform* child : children) {
        child->MarkWorldStale();
    }
}

void Transform::RebuildWorldIfStale() const {
    if (!worldStale) {
        return;
    }
    const glm::mat4 local = LocalMatrix(localPosition, localRotation, localScale);
    if (parent != nullptr) {
        // The parent goes first, recursively up to the nearest fresh ancestor. This keeps the rule
        // MarkWorldStale relies on: a fresh transform never sits below a stale one, so its early
        // stop misses nothing.
        parent->RebuildWorldIfStale();
        localToWorld = parent->localToWorld * local;
        worldRotation = parent->worldRotation * localRotation;
        lossyScale = parent->lossyScale * localScale;
    } else {
        localToWorld = local;
        worldRotation = localRotation;
        lossyScale = localScale;
    }
    worldVersion = ++worldVersionCounter;
    worldStale = false;
}

// Example: a read leaves the seen mark at 5. The next change stamps its node and ancestors with 6;
// a second change at that node returns at once, and one in a sibling stamps the sibling 7 and
// stops at the shared parent, whose 6 already differs from what was read.
void Transform::NoteSubtreeChange() {
    if (subtreeVersion > subtreeStampSeen) {
        return;
    }
    const std::uint64_t stamp = ++subtreeStampCounter;
    for (Transform* t = this; t != nullptr && t->subtreeVersion <= subtreeStampSeen; t = t->parent) {
        t->subtreeVersion = stamp;
    }
}

std::uint64_t Transform::SubtreeVersion() const {
    // The mark is shared by all transforms, so reading one branch makes later changes in every
    // branch climb again. Without it, a change after this read could stop early and leave the
    // returned value looking current.
    subtreeStampSeen = subtreeStampCounter;
    return subtreeVersion;
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    RebuildWorldIfStale();
    return localToWorld;
}

std::uint64_t Transform::WorldVersion() const {
    RebuildWorldIfStale();
    return worldVersion;
}

Vector3 Transform::Position() const {
    // A root's local position is its world position, so no rebuild is needed.
    if (parent == nullptr) {
        return localPosition;
    }
    return Vector3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    RebuildWorldIfStale();
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse on the left leaves the local
    // part.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vector3 Transform::LossyScale() const {
    RebuildWorldIfStale();
    return lossyScale;
}

void Transform::LookAt(const Vector3& worldTarget) {
    const Vector3 direction = worldTarget - Position();
    // A target at the transform's own position gives no direction; the rotation then stays as it
    // is.
    if (glm::length(direction) > 1e-6f) {
        SetRotation(Quaternions::LookRotation(direction));
    }
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Undoes each level from the root down: position, then rotation, then scale. With local position x
// = 1, no rotation and scale 2, a parent-space x of 5 becomes 2. An axis scaled to zero yields 0
// instead of a division by zero.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::inverse(localRotation) * (inParent - localPosition);
    auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDivide(unrotated.x, localScale.x), safeDivide(unrotated.y, localScale.y),
            safeDivide(unrotated.z, localScale.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would close a loop, and the walks up the parent chain
    // would not end.
    if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(*this))) {
        return;
    }
    // Read before the links change, because afterwards these queries would answer for the new
    // parent.
    const Vector3 worldPosition = Position();
    const Quaternion oldWorldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    Transform* oldParent = parent;
    if (oldParent) {
        std::erase(oldParent->children, this);
        oldParent->NoteSubtreeChange();
    }
    parent = newParent;
    // Whatever the local values do below: the chain above has changed.
    MarkWorldStale();
    if (parent) {
        parent->children.push_back(this);
        parent->NoteSubtreeChange();
        // A tree lives in one scene: a child follows its new parent.
        if (&parent->owner->GetScene() != &owner->GetScene()) {
            Runtime::Current().Scenes().MoveTreeToScene(*owner, parent->owner->GetScene());
        }
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(oldWorldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // World scale 2 under a parent scale of 4 becomes local 0.5; under a zero parent scale no
        // quotient exists, so the world value is kept as the local one.
        auto safeDivide = [](float v, float s) { return s != 0.0f ? v / s : v; };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    owner->RefreshActiveInHierarchy();
    Runtime::Current().Scenes().NotifyParentChanged(*owner);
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
    // The index counts positions with this transform already taken out: moving A to 1 in A, B, C
    // gives B, A, C. Larger values mean the end, which SetAsLastSibling relies on when it passes
    // the full count.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
    parent->NoteSubtreeChange();
    parent->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent) {
        SetSiblingIndex(parent->children.size());
    }
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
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

void Transform::DetachFromParent() {
    if (parent != nullptr) {
        std::erase(parent->children, this);
        // Stamped while the link still exists, since the old branch is reached through it. The
        // local values stay, so the world pose may jump.
        parent->NoteSubtreeChange();
        parent = nullptr;
        MarkWorldStale();
    }
}

} // namespace engine
