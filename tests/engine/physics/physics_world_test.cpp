#include "engine/physics/physics_world.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Vector3;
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

// Destroys `victim` at once when its own object first touches anything.
class ImmediateDestroyer : public engine::Behaviour {
public:
    explicit ImmediateDestroyer(engine::GameObject& victim) : victim(victim.SelfRef()) {}
    void OnTriggerEnter(engine::Collider&) override {
        if (engine::GameObject* target = victim.Get()) {
            engine::Runtime::Current().Scenes().DestroyImmediate(*target);
        }
    }

private:
    engine::Ref<engine::GameObject> victim;
};

// A scene of balls of radius 1 on the X axis that record their notices into one journal.
struct TriggerScene {
    // Trigger balls unless told otherwise.
    engine::SphereCollider& Ball(const std::string& name, float x, bool trigger = true) {
        auto& collider = world.Place<engine::SphereCollider>(name, Vector3(x, 0.0f, 0.0f), 1.0f);
        collider.SetIsTrigger(trigger);
        collider.GetGameObject().AddComponent<TriggerRecorder>(journal);
        return collider;
    }
    static void MoveTo(engine::Collider& collider, float x) {
        collider.GetTransform().SetPosition(Vector3(x, 0.0f, 0.0f));
    }
    void Step() { world.Step(); }

    // Declared first so that it outlives the runtime, whose teardown may still report exits.
    Journal journal;
    physics_test::PhysicsScene world;
};

TEST_F(PhysicsTriggers, MovingInAndOutTellsBothObjectsOnce) {
    Ball("A", 0.0f);
    auto& b = Ball("B", 5.0f);
    b.SetIsTrigger(false);
    world.Step();
    EXPECT_TRUE(journal.empty());

    MoveTo(b, 1.5f);
    world.Step();
    world.Step();
    EXPECT_EQ(journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));

    journal.clear();
    MoveTo(b, 5.0f);
    world.Step();
    world.Step();
    EXPECT_EQ(journal, (Journal{"A.Exit(B)", "B.Exit(A)"}));
}

TEST_F(PhysicsTriggers, ExitsComeBeforeEntersEachInCreationOrder) {
    // Placed so that Bullet's own order (by position) differs from creation order.
    auto& a = Ball("A", 31.5f);
    auto& b = Ball("B", 30.0f);
    auto& c = Ball("C", 1.5f);
    Ball("D", 0.0f);
    world.Step();
    EXPECT_EQ(journal, (Journal{"A.Enter(B)", "B.Enter(A)", "C.Enter(D)", "D.Enter(C)"}));

    journal.clear();
    MoveTo(b, 50.0f);
    MoveTo(c, 51.5f);
    MoveTo(a, 1.5f);
    world.Step();
    EXPECT_EQ(journal, (Journal{"A.Exit(B)", "B.Exit(A)", "C.Exit(D)", "D.Exit(C)", "A.Enter(D)", "D.Enter(A)",
                                "B.Enter(C)", "C.Enter(B)"}));
}

TEST_F(PhysicsTriggers, OnlyPairsWithATriggerAreTold) {
    auto& a = Ball("A", 0.0f);
    auto& b = Ball("B", 1.5f);
    a.SetIsTrigger(false);
    b.SetIsTrigger(false);
    world.Step();
    EXPECT_TRUE(journal.empty());

    b.SetIsTrigger(true);
    world.Step();
    EXPECT_EQ(journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(PhysicsTriggers, EveryComponentThatIsSwitchedOnIsTold) {
    Ball("A", 0.0f);
    auto& b = Ball("B", 1.5f);
    b.GetGameObject().AddComponent<TriggerRecorder>(journal).SetEnabled(false);
    b.GetGameObject().AddComponent<TriggerRecorder>(journal);
    world.Step();
    EXPECT_EQ(journal, (Journal{"A.Enter(B)", "B.Enter(A)", "B.Enter(A)"}));
}

// How one of two touching balls, B, is switched off and on again.
struct SwitchCase {
    const char* Name;
    std::function<void(engine::Collider&, bool on)> Switch;
    Journal ToldWhenOff;
};

TEST_F(PhysicsTriggers, SwitchingOffEndsTheContactAndSwitchingOnInsideStartsItAgain) {
    const std::vector<SwitchCase> cases{
        {"collider disabled", [](engine::Collider& b, bool on) { b.SetEnabled(on); }, {"A.Exit(B)", "B.Exit(A)"}},
        {"object deactivated", [](engine::Collider& b, bool on) { b.GetGameObject().SetActive(on); },
         {"A.Exit(B)"}},
        {"parent deactivated",
         [](engine::Collider& b, bool on) { b.GetTransform().Parent()->GetGameObject().SetActive(on); },
         {"A.Exit(B)"}},
    };
    for (const SwitchCase& switchCase : cases) {
        SCOPED_TRACE(switchCase.Name);
        Journal told;
        physics_test::PhysicsScene scene;
        engine::GameObject& parent = scene.scene.CreateGameObject("Parent");
        auto& a = scene.Place<engine::SphereCollider>("A", Vector3(0.0f), 1.0f);
        auto& b = scene.Place<engine::SphereCollider>("B", Vector3(1.5f, 0.0f, 0.0f), 1.0f);
        b.GetTransform().SetParent(&parent.GetTransform());
        a.SetIsTrigger(true);
        a.GetGameObject().AddComponent<TriggerRecorder>(told);
        b.GetGameObject().AddComponent<TriggerRecorder>(told);
        scene.Step();
        told.clear();

        switchCase.Switch(b, false);
        scene.Step();
        scene.Step();
        EXPECT_EQ(told, switchCase.ToldWhenOff);

        told.clear();
        switchCase.Switch(b, true);
        scene.Step();
        EXPECT_EQ(told, (Journal{"A.Enter(B)", "B.Enter(A)"}));
    }
}

// What is destroyed of B, which touches A.
struct DestroyCase {
    const char* Name;
    std::function<void(engine::Collider&)> Destroy;
    Journal Told;
};

TEST_F(PhysicsTriggers, DestructionTellsTheSurvivorWhileTheColliderIsStillAlive) {
    const std::vector<DestroyCase> cases{
        {"object", [](engine::Collider& b) { engine::Object::Destroy(b.GetGameObject()); }, {"A.Exit(B)"}},
        {"parent", [](engine::Collider& b) { engine::Object::Destroy(b.GetTransform().Parent()->GetGameObject()); },
         {"A.Exit(B)"}},
        {"collider alone", [](engine::Collider& b) { engine::Object::Destroy(b); }, {"A.Exit(B)", "B.Exit(A)"}},
    };
    for (const DestroyCase& destroyCase : cases) {
        SCOPED_TRACE(destroyCase.Name);
        Journal told;
        physics_test::PhysicsScene scene;
        engine::GameObject& parent = scene.scene.CreateGameObject("Parent");
        auto& a = scene.Place<engine::SphereCollider>("A", Vector3(0.0f), 1.0f);
        auto& b = scene.Place<engine::SphereCollider>("B", Vector3(1.5f, 0.0f, 0.0f), 1.0f);
        b.GetTransform().SetParent(&parent.GetTransform());
        b.SetIsTrigger(true);
        a.GetGameObject().AddComponent<TriggerRecorder>(told);
        b.GetGameObject().AddComponent<TriggerRecorder>(told);
        scene.Step();
        told.clear();

        destroyCase.Destroy(b);
        scene.Step();
        EXPECT_EQ(told, destroyCase.Told);
        told.clear();
        scene.Step();
        EXPECT_TRUE(told.empty());
    }
}

struct ImmediateCase {
    const char* Victim;
    Journal Told;
};

TEST_F(PhysicsTriggers, ImmediateDestructionInsideANoticeKeepsEntersAndExitsPaired) {
    const std::vector<ImmediateCase> cases{
        // C's enter was still to come: neither side hears of C.
        {"C", {"A.Enter(B)", "B.Enter(A)"}},
        // B's enter was under way: A hears it end, then the step goes on.
        {"B", {"A.Enter(B)", "A.Exit(B)", "A.Enter(C)", "C.Enter(A)"}},
    };
    for (const ImmediateCase& immediateCase : cases) {
        SCOPED_TRACE(immediateCase.Victim);
        Journal told;
        physics_test::PhysicsScene scene;
        auto& a = scene.Place<engine::SphereCollider>("A", Vector3(0.0f), 1.0f);
        auto& b = scene.Place<engine::SphereCollider>("B", Vector3(1.5f, 0.0f, 0.0f), 1.0f);
        auto& c = scene.Place<engine::SphereCollider>("C", Vector3(-1.5f, 0.0f, 0.0f), 1.0f);
        a.SetIsTrigger(true);
        for (engine::Collider* collider : {&a, &b, &c}) {
            collider->GetGameObject().AddComponent<TriggerRecorder>(told);
        }
        engine::GameObject& victim = immediateCase.Victim == std::string("B") ? b.GetGameObject() : c.GetGameObject();
        a.GetGameObject().AddComponent<ImmediateDestroyer>(victim);
        scene.Step();
        EXPECT_EQ(told, immediateCase.Told);
    }
}

// A trigger ball of radius 1 at the origin, and a second volume whose nearest side is `gap` away.
struct MarginCase {
    const char* Name;
    std::function<engine::Collider&(physics_test::PhysicsScene&, float gap)> PlaceOther;
};

TEST_F(PhysicsTriggers, NearMissesInsideTheCollisionMarginAreNoOverlap) {
    const std::vector<MarginCase> cases{
        {"ball", [](physics_test::PhysicsScene& s, float gap) -> engine::Collider& {
             return s.Place<engine::SphereCollider>("B", Vector3(2.0f + gap, 0.0f, 0.0f), 1.0f);
         }},
        {"box", [](physics_test::PhysicsScene& s, float gap) -> engine::Collider& {
             return s.Place<engine::BoxCollider>("B", Vector3(1.5f + gap, 0.0f, 0.0f), Vector3(1.0f));
         }},
        {"capsule", [](physics_test::PhysicsScene& s, float gap) -> engine::Collider& {
             return s.Place<engine::CapsuleCollider>("B", Vector3(1.5f + gap, 0.0f, 0.0f), 0.5f, 3.0f);
         }},
    };
    for (const MarginCase& marginCase : cases) {
        for (const float gap : {0.02f, -0.02f}) {
            SCOPED_TRACE(std::string(marginCase.Name) + " at " + std::to_string(gap));
            Journal told;
            physics_test::PhysicsScene scene;
            auto& a = scene.Place<engine::SphereCollider>("A", Vector3(0.0f), 1.0f);
            a.SetIsTrigger(true);
            a.GetGameObject().AddComponent<TriggerRecorder>(told);
            marginCase.PlaceOther(scene, gap);
            scene.Step();
            EXPECT_EQ(told, gap > 0.0f ? Journal{} : Journal{"A.Enter(B)"});
        }
    }
}

} // namespace
