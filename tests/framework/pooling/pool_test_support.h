/*
 * Shared set-up for the pooling tests: an owner object in a fresh scene, a template for pooled
 * copies and a journal of what happens to them. The template's builder adds a tracking component
 * to each copy, and that component writes to the fixture's journal through a pointer. Tests
 * describe pools with CoinPool and hand them to MakePools, which puts the pool component on the
 * owner.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "framework/pooling/pool_object.h"
#include "framework/pooling/scene_object_pool.h"

namespace pool_test {

using Journal = std::vector<std::string>;
using Pool = Quillon::SceneObjectPool::Pool;

// A pooled copy that notes its events and hooks, and whether its object was active at each.
class TrackingPoolObject : public Quillon::PoolObject {
public:
    // Each copy listens to its own events, so events and hook calls land in one journal in the
    // order they occur.
    explicit TrackingPoolObject(Journal& journal) : journal(&journal) {
        onSpawnEvent.AddListener([this] { Note("spawn event"); });
        onReturnEvent.AddListener([this] { Note("return event"); });
    }

    void OnSpawn() override { Note("OnSpawn"); }
    void OnReturn() override { Note("OnReturn"); }

private:
    void Note(const std::string& what) {
        // The active flag is read at the moment of the call, so an entry tells on which side of
        // the activation change it was made.
        journal->push_back(what + (GetGameObject().ActiveSelf() ? " active" : " inactive"));
    }

    Journal* journal;
};

inline Journal ChildNames(const engine::Transform& parent) {
    Journal names;
    for (const engine::Transform* child : parent.Children()) {
        names.push_back(child->GetGameObject().Name());
    }
    return names;
}

class PoolFixture : public testing::Test {
protected:
    [[nodiscard]] Pool CoinPool(int instanceCount, bool allowNewInstance) const {
        return Pool("Coins", coin, instanceCount, allowNewInstance);
    }
    // Must be called with at least one pool before Container(), which takes the owner's first
    // child.
    Quillon::SceneObjectPool& MakePools(std::vector<Pool> pools) {
        return owner.AddComponent<Quillon::SceneObjectPool>(std::move(pools));
    }
    // The container of the first pool made.
    [[nodiscard]] engine::Transform& Container() const { return owner.GetTransform().GetChild(0); }

    // Declared first so that it outlives the copies that write into it.
    Journal journal;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& owner = scene.CreateGameObject("Pools");
    // The builder runs when a copy is made, not here. It captures this, so the template and its
    // copies must not be used after the fixture is gone.
    engine::Template coin{"Coin", [this](engine::GameObject& root) { root.AddComponent<TrackingPoolObject>(journal); }};
};

constexpr float Frame = 1.0f / 60.0f;

} // namespace pool_test
