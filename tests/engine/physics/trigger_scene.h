#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using Journal = std::vector<std::string>;

// Writes "<own object>.Enter(<other object>)" or ".Exit(...)" for every notice. Reading the other
// object's name also proves, under the address sanitizer, that the collider handed over is alive.
class TriggerRecorder : public engine::Behaviour {
public:
    explicit TriggerRecorder(Journal& journal) : journal(&journal) {}
    void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* what, const engine::Collider& other) {
        journal->push_back(GetGameObject().Name() + "." + what + "(" + other.GetGameObject().Name() + ")");
    }
    Journal* journal;
};

// A scene of balls of radius 1 on the X axis that record their notices into one journal.
struct TriggerScene {
    // Trigger balls unless told otherwise.
    engine::SphereCollider& Ball(const std::string& name, float x, bool trigger = true) {
        auto& collider = world.Place<engine::SphereCollider>(name, engine::Vector3(x, 0.0f, 0.0f), 1.0f);
        collider.SetIsTrigger(trigger);
        collider.GetGameObject().AddComponent<TriggerRecorder>(journal);
        return collider;
    }
    static void MoveTo(engine::Collider& collider, float x) {
        collider.GetTransform().SetPosition(engine::Vector3(x, 0.0f, 0.0f));
    }
    void Step() { world.Step(); }

    // Declared first so that it outlives the runtime, whose teardown may still report exits.
    Journal journal;
    physics_test::PhysicsScene world;
};

} // namespace physics_test
