#pragma once

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace physics_test {

// A runtime with one empty scene, and a shorthand that places a collider in it.
struct PhysicsScene {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Physics");

    // A new object called `name` at `position` with a collider T made from `args`.
    template <typename T, typename... Args>
    T& Place(const std::string& name, const engine::Vector3& position, Args&&... args) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<T>(std::forward<Args>(args)...);
    }

    void Step() { runtime.Step(1.0f / 60.0f); }
};

} // namespace physics_test
