#include "engine/physics/steady_broadphase.h"

#include <utility>

namespace engine {

namespace {

// Adds a pair for two touching leaves, as Bullet's own broadphase does when a body moves.
class LeafPairAdder : public btDbvt::ICollide {
public:
    explicit LeafPairAdder(btDbvtBroadphase& broadphase) : broadphase(&broadphase) {}

    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a == b) {
            return;
        }
        auto* first = static_cast<btDbvtProxy*>(a->data);
        auto* second = static_cast<btDbvtProxy*>(b->data);
        if (first > second) {
            std::swap(first, second);
        }
        broadphase->m_paircache->addOverlappingPair(first, second);
        ++broadphase->m_newpairs;
    }

private:
    btDbvtBroadphase* broadphase;
};

} // namespace

void SteadyBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                               btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (proxy->stage != STAGECOUNT) {
        btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    btDbvt& resting = m_sets[FIXED_SET];
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    bool refitted = true;
    if (Intersect(proxy->leaf->volume, volume)) {
        // A small move stays inside the leaf's padded bounds and changes no pair.
        refitted = resting.update(proxy->leaf, volume, gDbvtMargin);
    } else {
        resting.update(proxy->leaf, volume);
    }
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    if (refitted) {
        // Pairs that ended are dropped by the step's cleanup; new ones are added now.
        m_needcleanup = true;
        LeafPairAdder adder(*this);
        resting.collideTTpersistentStack(resting.m_root, proxy->leaf, adder);
        m_sets[DYNAMIC_SET].collideTTpersistentStack(m_sets[DYNAMIC_SET].m_root, proxy->leaf, adder);
    }
}

} // namespace engine
