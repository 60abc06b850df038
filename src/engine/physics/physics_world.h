#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/layer_mask.h"

namespace engine {

class Collider;
class Runtime;

// The engine's collision world (Bullet's collision module, no dynamics), a runtime service. It holds
// every collider that is switched on. Each physics phase it follows the transforms, finds the
// overlapping volumes and tells both objects of every pair with a trigger in it that began or ended
// touching: exits first, then enters, each in collider creation order. Every component that is
// switched on, on either object, is told, and handed the other collider. A pair also ends when one
// of its colliders is switched off (told at the next step) or destroyed (told while it is being
// destroyed, so the collider handed over is still alive; destroyed components are not told).
// Volumes of one object never touch each other.
//
// Once warmed up, a step and a query allocate nothing.
class PhysicsWorld {
public:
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

private:
    friend class Collider;
    struct Bullet;

    // Two touching colliders, the one created first in front. The world drops a collider from its
    // pairs when the collider is destroyed, so the pointers never dangle.
    struct Pair {
        std::uint64_t FirstKey;
        std::uint64_t SecondKey;
        Collider* First;
        Collider* Second;
        friend auto operator<=>(const Pair&, const Pair&) = default;
    };
    enum class NoticeKind { Enter, Exit };
    struct Notice {
        NoticeKind Kind;
        Pair Colliders;
        bool Cancelled = false;
    };

    // Collider lifecycle.
    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Unregister(Collider& collider);

    void FindTouchingPairs();
    void QueueDifference(const std::vector<Pair>& from, const std::vector<Pair>& without, NoticeKind kind);
    bool CancelPendingEnter(const Pair& pair);
    void DeliverNotices();

    Runtime* runtime;
    int hookId;
    std::unique_ptr<Bullet> bullet;
    // Touching pairs of the last step, sorted; `current` is the scratch of the step under way.
    std::vector<Pair> previous;
    std::vector<Pair> current;
    // Notices of the step (or destruction) under way. Callbacks may add to them, or cancel an enter
    // not yet told, while they are delivered.
    std::vector<Notice> notices;
    std::size_t nextNotice = 0;
    bool delivering = false;
    std::vector<Collider*> queryHits;
};

} // namespace engine
