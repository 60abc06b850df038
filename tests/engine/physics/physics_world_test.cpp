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

TEST(PhysicsTriggers, MovingInAndOutTellsBothObjectsOnce) {
    TriggerScene s;
    s.Ball("A", 0.0f);
    auto& b = s.Ball("B", 5.0f, false);
    s.Step();
    EXPECT_TRUE(s.journal.empty());

    s.MoveTo(b, 1.5f);
    s.Step();
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));

    s.journal.clear();
    s.MoveTo(b, 5.0f);
    s.Step();
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Exit(B)", "B.Exit(A)"}));
}

TEST(PhysicsTriggers, ExitsComeBeforeEntersEachInCreationOrder) {
    TriggerScene s;
    // Placed so that an order by position differs from creation order.
    auto& a = s.Ball("A", 31.5f);
    auto& b = s.Ball("B", 30.0f);
    auto& c = s.Ball("C", 1.5f);
    s.Ball("D", 0.0f);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)", "C.Enter(D)", "D.Enter(C)"}));

    s.journal.clear();
    s.MoveTo(b, 50.0f);
    s.MoveTo(c, 51.5f);
    s.MoveTo(a, 1.5f);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Exit(B)", "B.Exit(A)", "C.Exit(D)", "D.Exit(C)", "A.Enter(D)", "D.Enter(A)",
                                  "B.Enter(C)", "C.Enter(B)"}));
}

TEST(PhysicsTriggers, ContactAgreesWithAFreshQueryAtEveryStep) {
    // A trigger ball slides slowly onto a turned box, across its top and off the far edge; after
    // each step it touches the box exactly when a stateless overlap query says so.
    TriggerScene s;
    auto& ball = s.Ball("A", 0.0f);
    auto& box = s.world.Place<engine::BoxCollider>("B", Vector3(0.0f), Vector3(2.0f, 1.0f, 2.0f));
    box.GetTransform().SetEulerAngles(Vector3(0.0f, 30.0f, 10.0f));
    auto& physics = s.world.runtime.Service<engine::PhysicsWorld>();
    bool touching = false;
    int touchingSteps = 0;
    for (int step = 0; step < 400; ++step) {
        const Vector3 centre(-2.0f + 0.01f * static_cast<float>(step), 1.45f, 0.0f);
        ball.GetTransform().SetPosition(centre);
        s.Step();
        for (const std::string& notice : s.journal) {
            touching = notice == "A.Enter(B)" || (touching && notice != "A.Exit(B)");
        }
        s.journal.clear();
        engine::Collider* hits[2] = {};
        ASSERT_EQ(touching, physics.OverlapSphereNonAlloc(centre, 1.0f, hits) == 2) << "step " << step;
        touchingSteps += touching ? 1 : 0;
    }
    EXPECT_GT(touchingSteps, 100) << "the ball must cross the box";
    EXPECT_FALSE(touching);
}

TEST(PhysicsTriggers, OnlyPairsWithATriggerAreTold) {
    TriggerScene s;
    s.Ball("A", 0.0f, false);
    auto& b = s.Ball("B", 1.5f, false);
    s.Step();
    EXPECT_TRUE(s.journal.empty());

    b.SetIsTrigger(true);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST(PhysicsTriggers, VolumesOfOneObjectDoNotTouchEachOther) {
    TriggerScene s;
    auto& a = s.Ball("A", 0.0f);
    a.GetGameObject().AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    s.Step();
    EXPECT_TRUE(s.journal.empty());
}

TEST(PhysicsTriggers, EveryComponentThatIsSwitchedOnIsTold) {
    TriggerScene s;
    s.Ball("A", 0.0f);
    auto& b = s.Ball("B", 1.5f);
    b.GetGameObject().AddComponent<TriggerRecorder>(s.journal).SetEnabled(false);
    b.GetGameObject().AddComponent<TriggerRecorder>(s.journal);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)", "B.Enter(A)"}));
}

// How B, a ball under a parent that touches the trigger ball A, is switched off and on again.
struct SwitchCase {
    const char* Name;
    std::function<void(engine::Collider& b, bool on)> Switch;
    Journal ToldWhenOff;
};

TEST(PhysicsTriggers, SwitchingOffEndsTheContactAndSwitchingOnInsideStartsItAgain) {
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
        TriggerScene s;
        engine::GameObject& parent = s.world.scene.CreateGameObject("Parent");
        s.Ball("A", 0.0f);
        auto& b = s.Ball("B", 1.5f, false);
        b.GetTransform().SetParent(&parent.GetTransform());
        s.Step();
        s.journal.clear();

        switchCase.Switch(b, false);
        s.Step();
        s.Step();
        EXPECT_EQ(s.journal, switchCase.ToldWhenOff);

        s.journal.clear();
        switchCase.Switch(b, true);
        s.Step();
        EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));
    }
}

// What is destroyed of B, a trigger ball under a parent that touches A.
struct DestroyCase {
    const char* Name;
    std::function<void(engine::Collider& b)> Destroy;
    Journal Told;
};

TEST(PhysicsTriggers, DestructionTellsTheSurvivorWhileTheColliderIsStillAlive) {
    const std::vector<DestroyCase> cases{
        {"object", [](engine::Collider& b) { engine::Object::Destroy(b.GetGameObject()); }, {"A.Exit(B)"}},
        {"parent", [](engine::Collider& b) { engine::Object::Destroy(b.GetTransform().Parent()->GetGameObject()); },
         {"A.Exit(B)"}},
        // The object lives on, so its other components hear the exit too.
        {"collider", [](engine::Collider& b) { engine::Object::Destroy(b); }, {"A.Exit(B)", "B.Exit(A)"}},
    };
    for (const DestroyCase& destroyCase : cases) {
        SCOPED_TRACE(destroyCase.Name);
        TriggerScene s;
        engine::GameObject& parent = s.world.scene.CreateGameObject("Parent");
        s.Ball("A", 0.0f, false);
        auto& b = s.Ball("B", 1.5f);
        b.GetTransform().SetParent(&parent.GetTransform());
        s.Step();
        s.journal.clear();

        destroyCase.Destroy(b);
        s.Step();
        EXPECT_EQ(s.journal, destroyCase.Told);
        s.journal.clear();
        s.Step();
        EXPECT_TRUE(s.journal.empty());
    }
}

// Trigger ball A touches B and C; on its first enter it destroys one of them at once.
struct ImmediateCase {
    const char* Victim;
    Journal Told;
};

TEST(PhysicsTriggers, ImmediateDestructionInsideANoticeKeepsEntersAndExitsPaired) {
    const std::vector<ImmediateCase> cases{
        // C's enter was still to come: neither side hears of C.
        {"C", {"A.Enter(B)", "B.Enter(A)"}},
        // B's enter was under way: A hears it end, after the notices already due.
        {"B", {"A.Enter(B)", "A.Enter(C)", "C.Enter(A)", "A.Exit(B)"}},
    };
    for (const ImmediateCase& immediateCase : cases) {
        SCOPED_TRACE(immediateCase.Victim);
        TriggerScene s;
        auto& a = s.Ball("A", 0.0f);
        auto& b = s.Ball("B", 1.5f, false);
        auto& c = s.Ball("C", -1.5f, false);
        a.GetGameObject().AddComponent<ImmediateDestroyer>(immediateCase.Victim == std::string("B") ? b.GetGameObject()
                                                                                                  : c.GetGameObject());
        s.Step();
        EXPECT_EQ(s.journal, immediateCase.Told);
    }
}

// A second volume, B, whose nearest side is `gap` away from the trigger ball A of radius 1 at the
// origin. Bullet reports both shapes as touching at a gap of 0.005.
struct MarginCase {
    const char* Name;
    std::function<void(physics_test::PhysicsScene&, float gap)> PlaceOther;
};

TEST(PhysicsTriggers, NearMissesInsideTheCollisionMarginAreNoOverlap) {
    const std::vector<MarginCase> cases{
        {"box", [](physics_test::PhysicsScene& s, float gap) {
             s.Place<engine::BoxCollider>("B", Vector3(1.5f + gap, 0.0f, 0.0f), Vector3(1.0f));
         }},
        {"capsule", [](physics_test::PhysicsScene& s, float gap) {
             s.Place<engine::CapsuleCollider>("B", Vector3(1.5f + gap, 0.0f, 0.0f), 0.5f, 3.0f);
         }},
    };
    for (const MarginCase& marginCase : cases) {
        for (const float gap : {0.005f, -0.01f}) {
            SCOPED_TRACE(std::string(marginCase.Name) + " at " + std::to_string(gap));
            TriggerScene s;
            s.Ball("A", 0.0f);
            marginCase.PlaceOther(s.world, gap);
            s.Step();
            EXPECT_EQ(s.journal, gap > 0.0f ? Journal{} : Journal{"A.Enter(B)"});
        }
    }
}

} // namespace
