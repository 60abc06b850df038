/*
 * Keeps each pool's idle copies on a stack and moves them between that stack and the scene. A pool
 * can make copies only after Initialize has set its owner and container. From then on Take pops a
 * copy and passes it to PoolObject::Spawn, while PoolObject::Return comes back through GiveBack,
 * which pushes the copy or destroys it. Both paths first drop entries whose object is gone.
 */
#include "framework/pooling/scene_object_pool.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "framework/pooling/pool_object.h"

namespace Quillon {

SceneObjectPool::Pool::Pool(std::string poolName, engine::Template resource, int instanceCount,
                            bool allowNewInstance)
    : PoolName(std::move(poolName)), Resource(std::move(resource)), InstanceCount(instanceCount),
      AllowNewInstance(allowNewInstance) {}

void SceneObjectPool::Pool::Initialize(SceneObjectPool& poolOwner) {
    stack.clear();
    // Owner and container must both be set before the loop below: MakeCopy hands the owner to each
    // copy and places the copy under the container.
    owner = poolOwner.SelfRef<SceneObjectPool>();
    engine::GameObject& self = poolOwner.GetGameObject();
    transform = self.GetScene().CreateGameObject(PoolName, &self.GetTransform()).SelfRef();
    for (int i = 0; i < InstanceCount; ++i) {
        MakeCopy();
    }
}

PoolObject* SceneObjectPool::Pool::Take(engine::Transform* parent) {
    DropDestroyed();
    if (stack.empty()) {
        // MakeCopy pushes what it makes, so the code below pops a new copy just as it would an
        // idle one.
        if (!AllowNewInstance || MakeCopy() == nullptr) {
            return nullptr;
        }
        // Counted only once the copy exists: an exhausted pool with a count of 5 goes to 6, and a
        // failed MakeCopy leaves it at 5.
        ++InstanceCount;
    }
    PoolObject* copy = stack.back().Get();
    stack.pop_back();
    copy->Spawn(parent);
    return copy;
}

PoolObject* SceneObjectPool::Pool::MakeCopy() {
    engine::GameObject* container = transform.Get();
    if (container == nullptr) {
        engine::Log::Error("pool \"" + PoolName + "\" cannot make a copy: its container object was destroyed");
        return nullptr;
    }
    engine::GameObject& copy = engine::Object::Instantiate(Resource, &container->GetTransform());
    PoolObject* pooled = copy.GetComponent<PoolObject>();
    if (pooled == nullptr) {
        engine::Log::Warning("pool \"" + PoolName + "\": template \"" + Resource.Name +
                             "\" has no PoolObject; one was added to the copy");
        pooled = &copy.AddComponent<PoolObject>();
    }
    pooled->BindTo(*this, owner);
    copy.SetActive(false);
    copy.SetName(PoolName + " " + std::to_string(instanceIndex));
    // Runs on through copies made on demand: a pool that starts with 3 names them 0, 1 and 2, and
    // the next one 3.
    ++instanceIndex;
    stack.push_back(pooled->SelfRef<PoolObject>());
    return pooled;
}

bool SceneObjectPool::Pool::GiveBack(PoolObject& copy) {
    DropDestroyed();
    engine::GameObject* container = transform.Get();
    // Without a container the copy has nowhere to lie idle. A pool that may grow sets no limit on
    // the idle copies it keeps.
    if (container == nullptr || (static_cast<int>(stack.size()) > InstanceCount && !AllowNewInstance)) {
        engine::Object::Destroy(copy.GetGameObject());
        return false;
    }
    copy.GetTransform().SetParent(&container->GetTransform());
    stack.push_back(copy.SelfRef<PoolObject>());
    return true;
}

void SceneObjectPool::Pool::DropDestroyed() {
    std::erase_if(stack, [](const engine::Ref<PoolObject>& copy) { return !copy; });
}

SceneObjectPool::SceneObjectPool(std::vector<Pool> authored) {
    pools.reserve(authored.size());
    for (Pool& pool : authored) {
        pools.push_back(std::make_unique<Pool>(std::move(pool)));
    }
}

void SceneObjectPool::Awake() {
    awoken = true;
    // By index: a copy's own Awake may add a pool.
    for (std::size_t i = 0; i < pools.size(); ++i) {
        pools[i]->Initialize(*this);
    }
}

SceneObjectPool::Pool* SceneObjectPool::GetPool(std::string_view poolName) const {
    const auto found = std::find_if(pools.begin(), pools.end(),
                                    [poolName](const std::unique_ptr<Pool>& pool) { return pool->PoolName == poolName; });
    return found != pools.end() ? found->get() : nullptr;
}

SceneObjectPool::Pool& SceneObjectPool::AddPool(Pool pool) {
    // The reference stays valid when later pools are appended, since growing the list moves only
    // the pointers.
    Pool& added = *pools.emplace_back(std::make_unique<Pool>(std::move(pool)));
    if (awoken) {
        added.Initialize(*this);
    }
    return added;
}

// Takes with no parent, so the copy wakes at the scene root. Only an unknown name is warned about
// here; an exhausted pool just gives null.
PoolObject* SceneObjectPool::Take(std::string_view poolName) {
    Pool* pool = GetPool(poolName);
    if (pool == nullptr) {
        engine::Log::Warning("object pool on \"" + GetGameObject().Name() + "\" has no pool named \"" +
                             std::string(poolName) + "\"");
        return nullptr;
    }
    return pool->Take();
}

PoolObject* SceneObjectPool::TakeRandom() {
    if (pools.empty()) {
        return nullptr;
    }
    const int chosen = engine::Random::Range(0, static_cast<int>(pools.size()));
    // Tries the chosen pool only, so the answer can be null while other pools still hold idle
    // copies.
    return pools[static_cast<std::size_t>(chosen)]->Take();
}

} // namespace Quillon
