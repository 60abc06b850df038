#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/pooling/scene_object_pool.h"

namespace Quillon {

// The part of every pooled copy that knows its pool. Taking a copy raises onSpawnEvent, runs OnSpawn and
// activates it; Return raises onReturnEvent, runs OnReturn, deactivates it and gives it back.
class PoolObject : public engine::Behaviour {
public:
    // The pool the copy belongs to; null once that pool's owner has been destroyed.
    [[nodiscard]] SceneObjectPool::Pool* Pool() const { return owner ? pool : nullptr; }

    virtual void OnSpawn() {}
    virtual void OnReturn() {}
    // False, doing nothing, when already returned (idle copies count as returned). Otherwise what the pool
    // answers: true when it keeps the copy, false when it destroys it. A copy whose pool is gone is
    // destroyed too.
    virtual bool Return();

    // Wired by scene builders.
    engine::Event<> onSpawnEvent;
    engine::Event<> onReturnEvent;

private:
    friend class SceneObjectPool::Pool;

    void BindTo(SceneObjectPool::Pool& home, const engine::Ref<SceneObjectPool>& homeOwner);
    void Spawn(engine::Transform* parent);

    SceneObjectPool::Pool* pool = nullptr;
    // Owns `pool`; checked before `pool` is touched, since a taken copy can outlive it.
    engine::Ref<SceneObjectPool> owner;
    bool isReturned = false;
};

} // namespace Quillon
