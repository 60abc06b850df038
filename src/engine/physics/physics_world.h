#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class BulletWorld;
class Collider;
class Runtime;
class Transform;
struct PhysicsBody;

// The engine's collision world (Bullet's collision module, no dynamics), a runtime service. It holds
// every collider that is switched on. Each physics phase it follows the transforms, finds the
// overlapping volumes and tells both objects of every pair with a trigger in it that began or ended
// touching: exits first, then enters, each in collider creation order. Every component that is
// switched on, on either object, is told, and handed the other collider. A pair also ends when one
// of its colliders is switched off (told at the next step) or destroyed (told while it is being
// destroyed, so the collider handed over is still alive; destroyed components are not told).
// Volumes of one object never touch each other, nor do volumes on layers that the layer collision
// matrix keeps apart.
//
// A step costs little for colliders that do not move: one number per collider, its transform's world
// version, is compared with the one seen last step; their volumes tell the world when they change.
// Once warmed up, a step, a query and switching a collider off and on again allocate nothing.
class PhysicsWorld {
public:
    // Pairs of volumes whose bounds overlap that the world holds without allocating; about twice what
    // an island of 8,000 triggers piled up as items lie needs, at some 8 MB.
    static constexpr int PooledContacts = 8192;

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One physics step; the frame loop runs it in its physics phase.
    void Simulate();

    // Writes into `results` the switched-on colliders on a layer of `layerMask` (triggers too) that
    // overlap the sphere, in creation order, at most `results.size()` of them, and returns how many
    // it wrote. Colliders are where the last step saw them, or where they were when switched on.
    [[nodiscard]] int OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                                            int layerMask = LayerMask::Everything);

    // Whether volumes on layers `a` and `b` are kept apart: they are not, unless told. A change
    // takes effect at the next step, which ends the contacts between layers now kept apart. Queries
    // take no notice of it.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    [[nodiscard]] bool GetIgnoreLayerCollision(int a, int b) const { return !layerCollisions.Collides(a, b); }

private:
    friend class Collider;

    // Two touching colliders, the one created first in front. The world drops a collider from its
    // pairs when the collider is destroyed, so the pointers never dangle.
    struct Pair {
        std::uint64_t FirstKey;
        std::uint64_t SecondKey;
        PhysicsBody* First;
        PhysicsBody* Second;
        friend auto operator<=>(const Pair&, const Pair&) = default;
    };
    enum class NoticeKind { Enter, Exit };
    struct Notice {
        NoticeKind Kind;
        Pair Colliders;
        bool Cancelled = false;
    };

    // A switched-on body's transform, and its world version last seen, side by side in one array so
    // that looking over resting bodies reads little memory.
    struct WatchedTransform {
        const Transform* Watched;
        std::uint64_t SeenVersion;
        PhysicsBody* Body;
    };

    // Collider lifecycle.
    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Unregister(Collider& collider);
    void VolumeChanged(Collider& collider);

    void StartWatching(PhysicsBody& body);
    void StopWatching(PhysicsBody& body);
    // Puts the body in the list looked at next step; `switched` makes it live there whatever its pose.
    void Queue(PhysicsBody& body, bool switched);
    // Queues the bodies whose transform or layer changed, follows the queued ones and says which are
    // live this step.
    void FollowTransforms();
    void QueueMovedBodies();
    // Fills `current` with the touching pairs that have a live body.
    void FindTouchingPairs();
    // Queues a notice for each pair of `from` with a live body that is not in `without`.
    void QueueDifference(const std::vector<Pair>& from, const std::vector<Pair>& without, NoticeKind kind);
    // Makes `previous` the pairs touching now: the resting ones it holds, and `current`.
    void KeepTouchingPairs();
    bool CancelPendingEnter(const Pair& pair);
    void DeliverNotices();

    Runtime* runtime;
    int hookId;
    std::unique_ptr<BulletWorld> bullet;
    LayerCollisionMatrix layerCollisions;
    std::vector<WatchedTransform> watched;
    std::uint64_t seenLayerChanges = 0;
    // Bodies to look at next step, and the ones live in the last step.
    std::vector<PhysicsBody*> queued;
    std::vector<PhysicsBody*> liveBodies;
    // Touching pairs of the last step, sorted; `current` and `merged` are the scratch of the step under way.
    std::vector<Pair> previous;
    std::vector<Pair> current;
    std::vector<Pair> merged;
    // Notices of the step (or destruction) under way. Callbacks may add to them, or cancel an enter
    // not yet told, while they are delivered.
    std::vector<Notice> notices;
    std::size_t nextNotice = 0;
    bool delivering = false;
    std::vector<Collider*> queryHits;
};

} // namespace engine
