#include "engine/physics/physics_world.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

bool Involves(const auto& pair, const PhysicsBody& body) { return pair.First == &body || pair.Second == &body; }

bool IsLive(const auto& pair) { return pair.First->Live || pair.Second->Live; }

// Tells every component of `self`'s object that is switched on; one switched off by an earlier call
// is skipped, and one added by a call is not told of a contact that began before it existed.
void NotifyObject(Collider& self, Collider& other, bool enter) {
    const auto& components = self.GetGameObject().Components();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        if (enter) {
            component.OnTriggerEnter(other);
        } else {
            component.OnTriggerExit(other);
        }
    }
}

} // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime(&runtime), bullet(std::make_unique<BulletWorld>(PooledContacts)) {
    hookId = runtime.AddPhaseHook(FramePhase::Physics, [this] { Simulate(); });
}

PhysicsWorld::~PhysicsWorld() { runtime->RemovePhaseHook(hookId); }

void PhysicsWorld::Simulate() {
    FollowTransforms();
    bullet->Detect();
    FindTouchingPairs();
    QueueDifference(previous, current, NoticeKind::Exit);
    QueueDifference(current, previous, NoticeKind::Enter);
    KeepTouchingPairs();
    DeliverNotices();
}

void PhysicsWorld::FollowTransforms() {
    QueueMovedBodies();
    for (PhysicsBody* body : liveBodies) {
        body->SetLive(false);
    }
    liveBodies.clear();
    for (PhysicsBody* body : queued) {
        body->Queued = false;
        bool live = std::exchange(body->LiveNextStep, false);
        if (body->On) {
            const bool moved = body->Follow();
            if (moved) {
                bullet->UpdateBounds(*body);
            }
            if (body->Layer != body->Owner->GetGameObject().Layer()) {
                bullet->Reconnect(*body, layerCollisions, false);
                live = true;
            }
            live = live || moved;
        }
        if (live) {
            body->SetLive(true);
            liveBodies.push_back(body);
        }
    }
    queued.clear();
}

void PhysicsWorld::QueueMovedBodies() {
    // The loop over every switched-on body: it reads one number of each transform.
    for (WatchedTransform& watch : watched) {
        const std::uint64_t version = watch.Watched->WorldVersion();
        if (version != watch.SeenVersion) {
            watch.SeenVersion = version;
            Queue(*watch.Body, false);
        }
    }
    if (GameObject::LayerChanges() != seenLayerChanges) {
        seenLayerChanges = GameObject::LayerChanges();
        for (WatchedTransform& watch : watched) {
            if (watch.Body->Layer != watch.Body->Owner->GetGameObject().Layer()) {
                Queue(*watch.Body, false);
            }
        }
    }
}

void PhysicsWorld::Queue(PhysicsBody& body, bool switched) {
    body.LiveNextStep = body.LiveNextStep || switched;
    if (!body.Queued) {
        body.Queued = true;
        queued.push_back(&body);
    }
}

void PhysicsWorld::StartWatching(PhysicsBody& body) {
    const Transform& transform = body.Owner->GetTransform();
    body.WatchIndex = static_cast<int>(watched.size());
    watched.push_back(WatchedTransform{&transform, transform.WorldVersion(), &body});
}

void PhysicsWorld::StopWatching(PhysicsBody& body) {
    if (body.WatchIndex < 0) {
        return;
    }
    // The last one takes its place: the order of watching does not matter.
    WatchedTransform& slot = watched[static_cast<std::size_t>(body.WatchIndex)];
    slot = watched.back();
    slot.Body->WatchIndex = body.WatchIndex;
    watched.pop_back();
    body.WatchIndex = -1;
}

void PhysicsWorld::FindTouchingPairs() {
    current.clear();
    for (int i = 0; i < bullet->ManifoldCount(); ++i) {
        btPersistentManifold& manifold = bullet->Manifold(i);
        PhysicsBody* a = &PhysicsBody::Of(*manifold.getBody0());
        PhysicsBody* b = &PhysicsBody::Of(*manifold.getBody1());
        // Resting pairs touch as they did, and `previous` holds them.
        if (!a->Live && !b->Live) {
            continue;
        }
        // Points at a distance above zero lie within Bullet's collision margin: near misses.
        bool touching = false;
        for (int p = 0; p < manifold.getNumContacts() && !touching; ++p) {
            touching = manifold.getContactPoint(p).getDistance() <= 0.0f;
        }
        manifold.clearManifold();
        // Volumes of one object make up one body: they never touch each other.
        if (!touching || (!a->Owner->IsTrigger() && !b->Owner->IsTrigger()) ||
            &a->Owner->GetGameObject() == &b->Owner->GetGameObject()) {
            continue;
        }
        if (b->Owner->CreationIndex() < a->Owner->CreationIndex()) {
            std::swap(a, b);
        }
        current.push_back(Pair{a->Owner->CreationIndex(), b->Owner->CreationIndex(), a, b});
    }
    std::sort(current.begin(), current.end());
}

void PhysicsWorld::QueueDifference(const std::vector<Pair>& from, const std::vector<Pair>& without,
                                   NoticeKind kind) {
    auto search = without.begin();
    for (const Pair& pair : from) {
        // Only a pair with a live body can have begun or ended touching.
        if (!IsLive(pair)) {
            continue;
        }
        search = std::lower_bound(search, without.end(), pair);
        if (search == without.end() || *search != pair) {
            notices.push_back(Notice{kind, pair});
        }
    }
}

void PhysicsWorld::KeepTouchingPairs() {
    // The live pairs of `previous` are in `current` if they still touch.
    std::erase_if(previous, [](const Pair& pair) { return IsLive(pair); });
    merged.clear();
    std::merge(previous.begin(), previous.end(), current.begin(), current.end(), std::back_inserter(merged));
    previous.swap(merged);
}

bool PhysicsWorld::CancelPendingEnter(const Pair& pair) {
    for (std::size_t i = nextNotice; i < notices.size(); ++i) {
        Notice& notice = notices[i];
        if (notice.Kind == NoticeKind::Enter && notice.Colliders == pair && !notice.Cancelled) {
            notice.Cancelled = true;
            return true;
        }
    }
    return false;
}

void PhysicsWorld::DeliverNotices() {
    // A callback that destroys a collider at once queues its exits here; the delivery under way tells them.
    if (delivering) {
        return;
    }
    delivering = true;
    while (nextNotice < notices.size()) {
        // A copy, since callbacks may add notices and so move the list.
        const Notice notice = notices[nextNotice++];
        if (notice.Cancelled) {
            continue;
        }
        const bool enter = notice.Kind == NoticeKind::Enter;
        Collider& first = *notice.Colliders.First->Owner;
        Collider& second = *notice.Colliders.Second->Owner;
        NotifyObject(first, second, enter);
        NotifyObject(second, first, enter);
    }
    notices.clear();
    nextNotice = 0;
    delivering = false;
}

void PhysicsWorld::Enable(Collider& collider) {
    if (!collider.body) {
        collider.body = std::make_unique<PhysicsBody>(collider);
        bullet->Add(*collider.body, layerCollisions);
    } else {
        const bool moved = collider.body->Follow();
        bullet->Reconnect(*collider.body, layerCollisions, moved);
    }
    collider.body->On = true;
    StartWatching(*collider.body);
    Queue(*collider.body, true);
}

void PhysicsWorld::Disable(Collider& collider) {
    // Its pairs end at the next step, when it is live and in none of them.
    bullet->SwitchOff(*collider.body);
    collider.body->On = false;
    StopWatching(*collider.body);
    Queue(*collider.body, true);
}

void PhysicsWorld::VolumeChanged(Collider& collider) {
    // Switched off, the body is followed anew when it comes on again.
    if (collider.body && collider.body->On) {
        Queue(*collider.body, false);
    }
}

void PhysicsWorld::Unregister(Collider& collider) {
    PhysicsBody& body = *collider.body;
    bullet->Remove(body);
    StopWatching(body);
    std::erase(queued, &body);
    std::erase(liveBodies, &body);
    // The collider is still alive while it is destroyed, so its exits are told now; later it may be
    // gone. An enter of this step not yet told is dropped along with its exit.
    for (const Pair& pair : previous) {
        if (Involves(pair, body) && !CancelPendingEnter(pair)) {
            notices.push_back(Notice{NoticeKind::Exit, pair});
        }
    }
    std::erase_if(previous, [&body](const Pair& pair) { return Involves(pair, body); });
    DeliverNotices();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layerCollisions.SetCollides(a, b, !ignore)) {
        bullet->RefilterAll(layerCollisions);
        for (const WatchedTransform& watch : watched) {
            Queue(*watch.Body, true);
        }
    }
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                                        int layerMask) {
    queryHits.clear();
    bullet->Overlap(btVector3(centre.x, centre.y, centre.z), radius, layerMask, queryHits);

    // A volume can touch the probe at several points.
    std::sort(queryHits.begin(), queryHits.end(),
              [](const Collider* a, const Collider* b) { return a->CreationIndex() < b->CreationIndex(); });
    queryHits.erase(std::unique(queryHits.begin(), queryHits.end()), queryHits.end());
    const std::size_t count = std::min(queryHits.size(), results.size());
    std::copy_n(queryHits.begin(), count, results.begin());
    return static_cast<int>(count);
}

} // namespace engine
