#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace Quillon {

class PoolObject;

// Named pools of ready-made scene objects that are taken and given back instead of being created and
// destroyed. Each pool keeps its idle copies, inactive, under a container object of its own name that
// sits under this component's object.
class SceneObjectPool : public engine::Behaviour {
public:
    class Pool {
    public:
        Pool(std::string poolName, engine::Template resource, int instanceCount, bool allowNewInstance);

        // An idle copy, made active at the scene root, or under `parent` keeping the local placement it was
        // built with (so that it never wakes outside its place); none when the pool is empty and may not grow.
        PoolObject* Take(engine::Transform* parent = nullptr);

        // Also the name of the container object.
        std::string PoolName;
        // Copied for every instance; its root should carry a PoolObject.
        engine::Template Resource;
        // Copies made up front; grows by one with every copy made on demand.
        int InstanceCount;
        // Whether an empty pool makes a new copy on demand.
        bool AllowNewInstance;

    private:
        friend class SceneObjectPool;
        friend class PoolObject;

        void Initialize(SceneObjectPool& owner);
        // Null when the container is gone.
        PoolObject* MakeCopy();
        // False, with the copy destroyed, when the pool keeps no more idle copies.
        bool GiveBack(PoolObject& copy);
        // A copy destroyed by other code while idle must not be handed out.
        void DropDestroyed();

        engine::Ref<SceneObjectPool> owner;
        // The container object whose transform holds the idle copies.
        engine::Ref<engine::GameObject> transform;
        // Idle copies, the last one given back on top.
        std::vector<engine::Ref<PoolObject>> stack;
        int instanceIndex = 0;
    };

    explicit SceneObjectPool(std::vector<Pool> pools = {});

    // Every pool is initialised here, in list order.
    void Awake() override;

    // The first pool of that name, or null.
    [[nodiscard]] Pool* GetPool(std::string_view poolName) const;
    // Appends the pool and initialises it (or leaves that to Awake, if it has not run yet).
    Pool& AddPool(Pool pool);
    // None when no pool has that name or the pool is empty.
    PoolObject* Take(std::string_view poolName);
    // From a pool chosen uniformly at random with engine::Random; none when there are no pools.
    PoolObject* TakeRandom();

private:
    // Held by pointer: every copy points back at its pool, so a pool must not move when the list grows.
    std::vector<std::unique_ptr<Pool>> pools;
    bool awoken = false;
};

} // namespace Quillon
