#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"

namespace engine {

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    // The probe of overlap queries, resized for each one; never added to the world.
    btSphereShape queryShape{0.0f};
    btCollisionObject queryObject;
};

namespace {

bool Involves(const auto& pair, const Collider& collider) {
    return pair.First == &collider || pair.Second == &collider;
}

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

// Keeps the points of a query that are truly inside the probe. Bullet may also report points within
// its collision margin (distance above zero), which are near misses.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, int layerMask, std::vector<Collider*>& hits)
        : probe(&probe), layerMask(layerMask), hits(&hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return ContactResultCallback::needsCollision(proxy) &&
               LayerMask::Contains(layerMask, PhysicsBody::OwnerOf(*object).GetGameObject().Layer());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() <= 0.0f) {
            const btCollisionObject* hit = a->getCollisionObject() == probe ? b->getCollisionObject()
                                                                            : a->getCollisionObject();
            hits->push_back(&PhysicsBody::OwnerOf(*hit));
        }
        return 0.0f;
    }

private:
    const btCollisionObject* probe;
    int layerMask;
    std::vector<Collider*>* hits;
};

} // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : runtime(&runtime), bullet(std::make_unique<Bullet>()) {
    bullet->queryObject.setCollisionShape(&bullet->queryShape);
    hookId = runtime.AddPhaseHook(FramePhase::Physics, [this] { Simulate(); });
}

PhysicsWorld::~PhysicsWorld() { runtime->RemovePhaseHook(hookId); }

void PhysicsWorld::Simulate() {
    btCollisionObjectArray& objects = bullet->world.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        static_cast<PhysicsBody*>(objects[i]->getUserPointer())->Fit();
    }
    FindTouchingPairs();
    QueueDifference(previous, current, NoticeKind::Exit);
    QueueDifference(current, previous, NoticeKind::Enter);
    previous.swap(current);
    DeliverNotices();
}

void PhysicsWorld::FindTouchingPairs() {
    btCollisionDispatcher& dispatcher = bullet->dispatcher;
    // Manifolds keep points from earlier steps; only this step's contacts may count.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        dispatcher.getManifoldByIndexInternal(i)->clearManifold();
    }
    bullet->world.performDiscreteCollisionDetection();

    current.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        Collider* a = &PhysicsBody::OwnerOf(*manifold.getBody0());
        Collider* b = &PhysicsBody::OwnerOf(*manifold.getBody1());
        // Volumes of one object make up one body: they never touch each other.
        if ((!a->IsTrigger() && !b->IsTrigger()) || &a->GetGameObject() == &b->GetGameObject()) {
            continue;
        }
        // Points at a distance above zero lie within Bullet's collision margin: near misses.
        bool touching = false;
        for (int p = 0; p < manifold.getNumContacts() && !touching; ++p) {
            touching = manifold.getContactPoint(p).getDistance() <= 0.0f;
        }
        if (!touching) {
            continue;
        }
        if (b->CreationIndex() < a->CreationIndex()) {
            std::swap(a, b);
        }
        current.push_back(Pair{a->CreationIndex(), b->CreationIndex(), a, b});
    }
    std::sort(current.begin(), current.end());
}

void PhysicsWorld::QueueDifference(const std::vector<Pair>& from, const std::vector<Pair>& without,
                                   NoticeKind kind) {
    auto search = without.begin();
    for (const Pair& pair : from) {
        search = std::lower_bound(search, without.end(), pair);
        if (search == without.end() || *search != pair) {
            notices.push_back(Notice{kind, pair});
        }
    }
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
        NotifyObject(*notice.Colliders.First, *notice.Colliders.Second, enter);
        NotifyObject(*notice.Colliders.Second, *notice.Colliders.First, enter);
    }
    notices.clear();
    nextNotice = 0;
    delivering = false;
}

void PhysicsWorld::Enable(Collider& collider) {
    if (!collider.body) {
        collider.body = std::make_unique<PhysicsBody>(collider);
    } else {
        collider.body->Fit();
    }
    bullet->world.addCollisionObject(&collider.body->Object);
    collider.body->InWorld = true;
}

void PhysicsWorld::Disable(Collider& collider) {
    bullet->world.removeCollisionObject(&collider.body->Object);
    collider.body->InWorld = false;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.body->InWorld) {
        Disable(collider);
    }
    // The collider is still alive while it is destroyed, so its exits are told now; later it may be
    // gone. An enter of this step not yet told is dropped along with its exit.
    for (const Pair& pair : previous) {
        if (Involves(pair, collider) && !CancelPendingEnter(pair)) {
            notices.push_back(Notice{NoticeKind::Exit, pair});
        }
    }
    std::erase_if(previous, [&collider](const Pair& pair) { return Involves(pair, collider); });
    DeliverNotices();
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& centre, float radius, std::span<Collider*> results,
                                        int layerMask) {
    bullet->queryShape.setUnscaledRadius(radius);
    bullet->queryObject.getWorldTransform().setOrigin(btVector3(centre.x, centre.y, centre.z));
    queryHits.clear();
    OverlapCollector collector(bullet->queryObject, layerMask, queryHits);
    bullet->world.contactTest(&bullet->queryObject, collector);

    // A volume can touch the probe at several points.
    std::sort(queryHits.begin(), queryHits.end(),
              [](const Collider* a, const Collider* b) { return a->CreationIndex() < b->CreationIndex(); });
    queryHits.erase(std::unique(queryHits.begin(), queryHits.end()), queryHits.end());
    const std::size_t count = std::min(queryHits.size(), results.size());
    std::copy_n(queryHits.begin(), count, results.begin());
    return static_cast<int>(count);
}

} // namespace engine
