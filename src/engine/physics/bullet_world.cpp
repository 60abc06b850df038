#include "engine/physics/bullet_world.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

namespace {

// Keeps the points of a query that are truly inside the probe. Bullet may also report points within
// its collision margin (distance above zero), which are near misses.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, int layerMask, std::vector<Collider*>& hits)
        : probe(&probe), layerMask(layerMask), hits(&hits) {}

    // Queries take no notice of the layer collision matrix, only of their own mask.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody& body = PhysicsBody::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return body.On && LayerMask::Contains(layerMask, body.Owner->GetGameObject().Layer());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() <= 0.0f) {
            const btCollisionObject* hit = a->getCollisionObject() == probe ? b->getCollisionObject()
                                                                            : a->getCollisionObject();
            hits->push_back(PhysicsBody::Of(*hit).Owner);
        }
        return 0.0f;
    }

private:
    const btCollisionObject* probe;
    int layerMask;
    std::vector<Collider*>* hits;
};

// Adds a pair of one body with every proxy whose bounds it overlaps; the pair cache skips those the
// filters keep apart and those it already holds.
class PairFinder : public btBroadphaseAabbCallback {
public:
    PairFinder(btBroadphaseProxy& proxy, btOverlappingPairCache& pairs) : proxy(&proxy), pairs(&pairs) {}

    bool process(const btBroadphaseProxy* other) override {
        if (other != proxy) {
            pairs->addOverlappingPair(proxy, const_cast<btBroadphaseProxy*>(other));
        }
        return true;
    }

private:
    btBroadphaseProxy* proxy;
    btOverlappingPairCache* pairs;
};

// Drops the pairs that the filters now keep apart.
class FilteredPairRemover : public btOverlapCallback {
public:
    explicit FilteredPairRemover(const btOverlappingPairCache& pairs) : pairs(&pairs) {}

    bool processOverlap(btBroadphasePair& pair) override {
        return !pairs->needsBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
    }

private:
    const btOverlappingPairCache* pairs;
};

btDefaultCollisionConstructionInfo PoolSizes(int pooledContacts) {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = pooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = pooledContacts;
    return info;
}

} // namespace

BulletWorld::BulletWorld(int pooledContacts) : configuration(PoolSizes(pooledContacts)) {
    boxSphere.m_swapped = true;
    // Both tables: the step looks for contact points, queries for closest points.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    dispatcher.registerClosestPointsCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
    dispatcher.registerClosestPointsCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
    queryObject.setCollisionShape(&queryShape);
}

void BulletWorld::Add(PhysicsBody& body, const LayerCollisionMatrix& matrix) {
    body.Layer = body.Owner->GetGameObject().Layer();
    world.addCollisionObject(&body.Object, LayerCollisionMatrix::GroupOf(body.Layer), matrix.MaskOf(body.Layer));
}

void BulletWorld::Remove(PhysicsBody& body) { world.removeCollisionObject(&body.Object); }

void BulletWorld::SwitchOff(PhysicsBody& body) {
    btBroadphaseProxy& proxy = *body.Object.getBroadphaseHandle();
    proxy.m_collisionFilterGroup = 0;
    proxy.m_collisionFilterMask = 0;
    broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(&proxy, &dispatcher);
}

void BulletWorld::Reconnect(PhysicsBody& body, const LayerCollisionMatrix& matrix, bool moved) {
    SetFilter(body, matrix);
    broadphase.getOverlappingPairCache()->removeOverlappingPairsContainingProxy(body.Object.getBroadphaseHandle(),
                                                                                &dispatcher);
    if (moved) {
        UpdateBounds(body);
    }
    FindPairs(body);
}

void BulletWorld::UpdateBounds(PhysicsBody& body) { world.updateSingleAabb(&body.Object); }

void BulletWorld::RefilterAll(const LayerCollisionMatrix& matrix) {
    btCollisionObjectArray& objects = Objects();
    for (int i = 0; i < objects.size(); ++i) {
        PhysicsBody& body = PhysicsBody::Of(*objects[i]);
        if (body.On) {
            SetFilter(body, matrix);
        }
    }
    btOverlappingPairCache& pairs = *broadphase.getOverlappingPairCache();
    FilteredPairRemover remover(pairs);
    pairs.processAllOverlappingPairs(&remover, &dispatcher);
    for (int i = 0; i < objects.size(); ++i) {
        PhysicsBody& body = PhysicsBody::Of(*objects[i]);
        if (body.On) {
            FindPairs(body);
        }
    }
}

void BulletWorld::SetFilter(PhysicsBody& body, const LayerCollisionMatrix& matrix) {
    body.Layer = body.Owner->GetGameObject().Layer();
    btBroadphaseProxy& proxy = *body.Object.getBroadphaseHandle();
    proxy.m_collisionFilterGroup = LayerCollisionMatrix::GroupOf(body.Layer);
    proxy.m_collisionFilterMask = matrix.MaskOf(body.Layer);
}

void BulletWorld::FindPairs(PhysicsBody& body) {
    auto& proxy = *static_cast<btDbvtProxy*>(body.Object.getBroadphaseHandle());
    PairFinder finder(proxy, *broadphase.getOverlappingPairCache());
    // The broadphase keeps a pair for every two leaves whose (padded) bounds overlap, and adds none
    // while a body moves inside its padding: the leaf's bounds keep that so.
    broadphase.aabbTest(proxy.leaf->volume.Mins(), proxy.leaf->volume.Maxs(), finder);
}

void BulletWorld::Detect() {
    // Bullet skips the pairs of two resting bodies, whose contact the physics world keeps from
    // earlier steps; their manifolds were emptied when last read, so none is touched here.
    // Bullet's own step would refresh the bounds of every live body; only those that moved need it,
    // and the world has done that through UpdateBounds.
    world.computeOverlappingPairs();
    dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(), &dispatcher);
}

void BulletWorld::Overlap(const btVector3& centre, float radius, int layerMask, std::vector<Collider*>& hits) {
    queryShape.setUnscaledRadius(radius);
    queryObject.getWorldTransform().setOrigin(centre);
    OverlapCollector collector(queryObject, layerMask, hits);
    world.contactTest(&queryObject, collector);
}

} // namespace engine
