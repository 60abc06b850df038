#pragma once

// Internal to the physics folder, like physics_body.h.

#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/layer_collision_matrix.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/steady_broadphase.h"

namespace engine {

// Bullet's collision world, set up for trigger volumes that mostly rest: sphere-box pairs take their
// closed form, bounds are refreshed only for bodies that moved and contacts only for pairs with a
// live body (PhysicsBody::Live), and the broadphase filter of each body comes from its layer through
// the layer collision matrix, so that a pair of layers that may not touch never reaches the
// narrowphase.
class BulletWorld {
public:
    // Bullet keeps up to `pooledContacts` touching pairs (their manifolds and algorithms) in pools
    // made up front; pairs beyond that are allocated one by one.
    explicit BulletWorld(int pooledContacts);
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    // A body's first switch-on; it stays in the world until Remove.
    void Add(PhysicsBody& body, const LayerCollisionMatrix& matrix);
    void Remove(PhysicsBody& body);
    // Drops the body's pairs and keeps it out of new ones, allocating nothing.
    void SwitchOff(PhysicsBody& body);
    // Sets the filter from the body's layer and finds its pairs anew, allocating nothing once warm
    // unless it `moved`: when switched on again, or moved to another layer.
    void Reconnect(PhysicsBody& body, const LayerCollisionMatrix& matrix, bool moved);
    // After the body moved or changed size.
    void UpdateBounds(PhysicsBody& body);
    // Every switched-on body, after the matrix changed; the world makes them live at the next step.
    void RefilterAll(const LayerCollisionMatrix& matrix);

    [[nodiscard]] btCollisionObjectArray& Objects() { return world.getCollisionObjectArray(); }
    // Finds the contacts of the pairs with a live body; the manifolds of other pairs are left empty.
    // Bullet's manifolds keep points from earlier steps: whoever reads a manifold's contacts must
    // empty it, so that the next step that finds this pair's contacts holds only its own.
    void Detect();
    [[nodiscard]] int ManifoldCount() { return dispatcher.getNumManifolds(); }
    [[nodiscard]] btPersistentManifold& Manifold(int index) { return *dispatcher.getManifoldByIndexInternal(index); }

    // Appends to `hits` the owners of the switched-on bodies on a layer of `layerMask` that overlap
    // the sphere, possibly more than once each.
    void Overlap(const btVector3& centre, float radius, int layerMask, std::vector<Collider*>& hits);

private:
    void SetFilter(PhysicsBody& body, const LayerCollisionMatrix& matrix);
    // Adds the pairs the broadphase holds for the body's bounds.
    void FindPairs(PhysicsBody& body);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    SteadyBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    // The default configuration leaves sphere-box pairs to the general convex solver.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    // The probe of overlap queries, resized for each one; never added to the world.
    btSphereShape queryShape{0.0f};
    btCollisionObject queryObject;
};

} // namespace engine
