#include "framework/pooling/pool_object.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Quillon {

bool PoolObject::Return() {
    if (isReturned) {
        return false;
    }
    isReturned = true;
    onReturnEvent.Invoke();
    OnReturn();
    GetGameObject().SetActive(false);
    if (SceneObjectPool::Pool* home = Pool()) {
        return home->GiveBack(*this);
    }
    engine::Log::Warning("pooled object \"" + GetGameObject().Name() +
                         "\" was returned after its pool was destroyed; the object is destroyed instead");
    engine::Object::Destroy(GetGameObject());
    return false;
}

void PoolObject::BindTo(SceneObjectPool::Pool& home, const engine::Ref<SceneObjectPool>& homeOwner) {
    pool = &home;
    owner = homeOwner;
    // A fresh copy is idle in the pool; returning it again would put it on the stack twice.
    isReturned = true;
}

void PoolObject::Spawn(engine::Transform* parent) {
    isReturned = false;
    // At the root a copy keeps where it lay; under a parent, the local placement it was built with.
    GetTransform().SetParent(parent, parent == nullptr);
    onSpawnEvent.Invoke();
    OnSpawn();
    GetGameObject().SetActive(true);
}

} // namespace Quillon
