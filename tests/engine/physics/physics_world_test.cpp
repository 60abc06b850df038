/*
 * Steps small trigger scenes and checks which enter and exit notices arrive, for whom and in what
 * order. Every test builds its own TriggerScene, changes a collider, transform, layer or object,
 * steps the world and compares the shared journal with the exact lines expected. Balls have radius
 * 1 unless a test resizes them, so two of them overlap when their centres are less than 2 apart:
 * 1.5 touches, 5 does not. The journal grows until it is cleared, so a test clears it between
 * phases, and a further step before a comparison shows that a notice is not repeated.
 */
#include "engine/physics/physics_world.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/trigger_scene.h"

namespace {

using engine::Vector3;
using physics_test::Journal;
using physics_test::TriggerRecorder;
using physics_test::TriggerScene;

// Destroys `victim` at once when its own object first touches anything.
class ImmediateDestroyer : public engine::Behaviour {
public:
    // Holds a Ref instead of a pointer, because the notices can go on after the victim is gone.
    // OnTriggerEnter looks the target up each time and does nothing when the lookup gives null, so
    // a second enter does not destroy twice.
    explicit ImmediateDestroyer(engine::GameObject& victim) : victim(victim.SelfRef()) {}
    void OnTriggerEnter(engine::Collider&) override {
        if (engine::GameObject* target = victim.Get()) {
            engine::Runtime::Current().Scenes().DestroyImmediate(*target);
        }
    }

private:
    engine::Ref<engine::GameObject> victim;
};

TEST(PhysicsTriggers, MovingInAndOutTellsBothObjectsOnce) {
    TriggerScene s;
    s.Ball("A", 0.0f);
    // B is a plain collider here. One trigger in the pair is enough for both objects to be told.
    auto& b = s.Ball("B", 5.0f, false);
    s.Step();
    EXPECT_TRUE(s.journal.empty());

    s.MoveTo(b, 1.5f);
    s.Step();
    // The second step changes nothing. A contact that merely continues must add no line, so the
    // journal still holds one enter for each side.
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
    // Afterwards D is at 0, A at 1.5, B at 50 and C at 51.5, so both old pairs part and A-D and
    // B-C meet within a single step. All exits come first, then the enters. Within each group the
    // pairs follow the creation order of their earlier member, and that member is told first.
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
    // The box is 2 by 1 by 2 and is turned about two axes, so the ball meets slanted faces and
    // edges instead of one flat side.
    auto& box = s.world.Place<engine::BoxCollider>("B", Vector3(0.0f), Vector3(2.0f, 1.0f, 2.0f));
    box.GetTransform().SetEulerAngles(Vector3(0.0f, 30.0f, 10.0f));
    auto& physics = s.world.runtime.Service<engine::PhysicsWorld>();
    bool touching = false;
    int touchingSteps = 0;
    for (int step = 0; step < 400; ++step) {
        // The centre goes from x = -2 to 1.99 in steps of 0.01. At a height of 1.45 the unit ball
        // dips just below 1.5, where it would rest on the box if the box were level. The contact
        // is therefore shallow, and small disagreements between the two answers would show.
        const Vector3 centre(-2.0f + 0.01f * static_cast<float>(step), 1.45f, 0.0f);
        ball.GetTransform().SetPosition(centre);
        s.Step();
        for (const std::string& notice : s.journal) {
            // Replays the journal into one flag: A's enter sets it, A's exit clears it, and B's
            // own lines leave it as it was. Without a new line the last state carries over to the
            // next step.
            touching = notice == "A.Enter(B)" || (touching && notice != "A.Exit(B)");
        }
        s.journal.clear();
        engine::Collider* hits[2] = {};
        // The query uses the ball's own centre and radius, so it finds the ball itself as well.
        // Two hits therefore mean ball and box, and one hit means the ball alone.
        ASSERT_EQ(touching, physics.OverlapSphereNonAlloc(centre, 1.0f, hits) == 2) << "step " << step;
        touchingSteps += touching ? 1 : 0;
    }
    // Without this check the loop would also pass if both sides agreed on no contact at all. More
    // than 100 touching steps mean over one unit of travel in contact.
    EXPECT_GT(touchingSteps, 100) << "the ball must cross the box";
    // The ball must have left the box by the last step, so the comparison has covered an exit too.
    EXPECT_FALSE(touching);
}

TEST(PhysicsTriggers, OnlyPairsWithATriggerAreTold) {
    TriggerScene s;
    s.Ball("A", 0.0f, false);
    auto& b = s.Ball("B", 1.5f, false);
    s.Step();
    EXPECT_TRUE(s.journal.empty());

    // Neither ball moves here. The overlap at distance 1.5 already existed, and making one side a
    // trigger is enough to start the notices on the next step.
    b.SetIsTrigger(true);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST(PhysicsTriggers, VolumesOfOneObjectDoNotTouchEachOther) {
    TriggerScene s;
    auto& a = s.Ball("A", 0.0f);
    // Puts a second trigger volume on the object that already carries the ball. If the two were
    // paired, A's recorder would write A.Enter(A).
    a.GetGameObject().AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    s.Step();
    EXPECT_TRUE(s.journal.empty());
}

TEST(PhysicsTriggers, EveryComponentThatIsSwitchedOnIsTold) {
    TriggerScene s;
    s.Ball("A", 0.0f);
    auto& b = s.Ball("B", 1.5f);
    // B ends up with three recorders: the one from Ball, this disabled one and the enabled one
    // below. Two of them are on, so B.Enter(A) is expected twice, while A has a single recorder
    // and writes one line.
    b.GetGameObject().AddComponent<TriggerRecorder>(s.journal).SetEnabled(false);
    b.GetGameObject().AddComponent<TriggerRecorder>(s.journal);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)", "B.Enter(A)"}));
}

// How B, a ball under a parent that touches the trigger ball A, is switched off and on again.
struct SwitchCase {
    const char* Name;
    std::function<void(engine::Collider& b, bool on)> Switch;
    // The whole journal expected over two steps after switching off, so a repeated exit would fail
    // the comparison as well.
    Journal ToldWhenOff;
};

TEST(PhysicsTriggers, SwitchingOffEndsTheContactAndSwitchingOnInsideStartsItAgain) {
    // Disabling the collider leaves B's object active, so its recorder still hears the exit.
    // Deactivating the object or its parent silences B's recorder too, and only A is told.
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
        // Drops the enters of the first contact, which are only the starting point for every case.
        s.journal.clear();

        switchCase.Switch(b, false);
        s.Step();
        s.Step();
        EXPECT_EQ(s.journal, switchCase.ToldWhenOff);

        s.journal.clear();
        // B has not moved, so it comes back already overlapping A. That counts as a new contact:
        // both sides get an enter, even in the cases where B was not told of the exit.
        switchCase.Switch(b, true);
        s.Step();
        EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));
    }
}

// Switching colliders off and destroying them reorders what the world watches; the ones left must
// still be seen when they move.
TEST(PhysicsTriggers, CollidersLeftAfterOthersGoStillSeeTheirMoves) {
    TriggerScene s;
    s.Ball("A", 0.0f);
    auto& b = s.Ball("B", 10.0f);
    auto& c = s.Ball("C", 20.0f);
    auto& d = s.Ball("D", 30.0f);
    auto& e = s.Ball("E", 40.0f);
    s.Step();
    // No two balls touch yet, so disabling B and destroying C must produce no notices. The step
    // after it lets the world take both changes in before anything moves.
    b.SetEnabled(false);
    engine::Object::Destroy(c.GetGameObject());
    s.Step();
    EXPECT_TRUE(s.journal.empty());

    TriggerScene::MoveTo(e, 1.5f);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(E)", "E.Enter(A)"}));

    s.journal.clear();
    // The centres become D -1.2, A 0, B 0.5 and E 1.5. B-D are 1.7 apart and B-E 1.0, so they
    // touch along with A-B and A-D, while D-E at 2.7 do not. A-E were in contact before and stay
    // silent. B is switched on and moved in the same frame, and is seen at its new place.
    TriggerScene::MoveTo(d, -1.2f);
    b.SetEnabled(true);
    TriggerScene::MoveTo(b, 0.5f);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)", "A.Enter(D)", "D.Enter(A)", "B.Enter(D)",
                                  "D.Enter(B)", "B.Enter(E)", "E.Enter(B)"}));
}

// What is destroyed of B, a trigger ball under a parent that touches A.
struct DestroyCase {
    const char* Name;
    std::function<void(engine::Collider& b)> Destroy;
    Journal Told;
};

TEST(PhysicsTriggers, DestructionTellsTheSurvivorWhileTheColliderIsStillAlive) {
    // Destroying B's object, or the parent above it, takes B's recorder along, so the survivor A
    // is the only one left to be told.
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
        // A is the plain collider and B the trigger, so the side that goes away is the one that
        // made the pair worth reporting.
        s.Ball("A", 0.0f, false);
        auto& b = s.Ball("B", 1.5f);
        b.GetTransform().SetParent(&parent.GetTransform());
        s.Step();
        s.journal.clear();

        destroyCase.Destroy(b);
        s.Step();
        EXPECT_EQ(s.journal, destroyCase.Told);
        s.journal.clear();
        // The contact has been ended once. A further step must not find remains of the destroyed
        // collider and report them again.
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
        // B and C lie on opposite sides of A and are 3 apart, so the step has two contacts to
        // report, A-B and then A-C. The first notice to A therefore arrives while the second
        // contact is still waiting.
        auto& c = s.Ball("C", -1.5f, false);
        // Victim is a char pointer, and comparing it with a plain literal would compare addresses.
        // Making one side a std::string compares the text.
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
             // The box has side 1, so its near face lies half a unit before its centre, at 1.5 +
             // gap - 0.5 = 1 + gap. The ball's surface is at 1, which leaves exactly the gap.
             s.Place<engine::BoxCollider>("B", Vector3(1.5f + gap, 0.0f, 0.0f), Vector3(1.0f));
         }},
        {"capsule", [](physics_test::PhysicsScene& s, float gap) {
             // The capsule's radius of 0.5 puts its near side at 1 + gap too, so both shapes are
             // tested at the same distance.
             s.Place<engine::CapsuleCollider>("B", Vector3(1.5f + gap, 0.0f, 0.0f), 0.5f, 3.0f);
         }},
    };
    for (const MarginCase& marginCase : cases) {
        // At 0.005 the shapes are apart and nothing may be told. At -0.01 they overlap by a
        // hundredth, which must be told, so a check that is too strict fails as well.
        for (const float gap : {0.005f, -0.01f}) {
            SCOPED_TRACE(std::string(marginCase.Name) + " at " + std::to_string(gap));
            TriggerScene s;
            s.Ball("A", 0.0f);
            marginCase.PlaceOther(s.world, gap);
            s.Step();
            // Place adds no recorder to B, unlike Ball, so a real overlap leaves just A's line.
            EXPECT_EQ(s.journal, gap > 0.0f ? Journal{} : Journal{"A.Enter(B)"});
        }
    }
}

// A change that brings the resting ball B, at x = 4 under a parent at the origin, into the resting
// trigger ball A at the origin without setting B's own position; `on` false undoes it.
struct RestingChangeCase {
    const char* Name;
    std::function<void(engine::SphereCollider& b, bool on)> Change;
};

TEST(PhysicsTriggers, ARestingColliderStillSeesChangesThatMoveIt) {
    // Each change brings B within reach of A. For the radius case, B stays at 4 and grows to 3.5,
    // so it reaches back to 0.5, inside A. Moving the collider's centre by -2.5 puts it at 1.5.
    const std::vector<RestingChangeCase> cases{
        {"parent moves",
         [](engine::SphereCollider& b, bool on) {
             // B keeps its local offset of 4, so a parent at -2.5 puts it at 1.5.
             b.GetTransform().Parent()->SetPosition(Vector3(on ? -2.5f : 0.0f, 0.0f, 0.0f));
         }},
        {"turns with its centre off its origin",
         [](engine::SphereCollider& b, bool on) {
             b.SetCenter(Vector3(0.0f, 0.0f, 2.5f));
             // Turning by -90 degrees about Y swings the centre offset from +Z to -X. The sphere's
             // centre goes from (4, 0, 2.5) to (1.5, 0, 0), although the object itself stays at x
             // = 4.
             b.GetTransform().SetEulerAngles(Vector3(0.0f, on ? -90.0f : 0.0f, 0.0f));
         }},
        {"parent scales", [](engine::SphereCollider& b, bool on) {
             // The scale shortens B's offset from 4 to 4 * 0.3 = 1.2. The balls touch even with
             // B's radius shrunk to 0.3, since 1.2 is less than 1.3.
             b.GetTransform().Parent()->SetLocalScale(Vector3(on ? 0.3f : 1.0f));
         }},
        {"radius grows", [](engine::SphereCollider& b, bool on) { b.SetRadius(on ? 3.5f : 1.0f); }},
        {"centre moves",
         [](engine::SphereCollider& b, bool on) { b.SetCenter(Vector3(on ? -2.5f : 0.0f, 0.0f, 0.0f)); }},
        {"layer changes to one that may touch",
         [](engine::SphereCollider& b, bool on) {
             engine::Physics::IgnoreLayerCollision(0, 5);
             b.GetGameObject().SetLayer(on ? 0 : 5);
             // Both states set the same parent position, so B overlaps A at 1.5 all along and the
             // layer alone decides whether the pair counts.
             b.GetTransform().Parent()->SetPosition(Vector3(-2.5f, 0.0f, 0.0f));
         }},
        {"only its layer changes, in place",
         [](engine::SphereCollider& b, bool on) {
             engine::Physics::IgnoreLayerCollision(0, 5);
             b.GetGameObject().SetLayer(on ? 0 : 5);
             // The parent is placed while switching off and left alone while switching on. The
             // layer is then the sole thing that changes, with no transform write that could wake
             // the collider.
             if (!on) {
                 b.GetTransform().Parent()->SetPosition(Vector3(-2.5f, 0.0f, 0.0f));
             }
         }},
    };
    for (const RestingChangeCase& changeCase : cases) {
        SCOPED_TRACE(changeCase.Name);
        TriggerScene s;
        engine::GameObject& parent = s.world.scene.CreateGameObject("Parent");
        s.Ball("A", 0.0f);
        auto& b = s.Ball("B", 4.0f);
        b.GetTransform().SetParent(&parent.GetTransform());
        // Puts B into the state that must not touch. For the layer cases this also sets layers 0
        // and 5 apart and moves B over A.
        changeCase.Change(b, false);
        // Several quiet steps let both colliders come to rest, so the change that follows has to
        // be noticed on a collider that has stopped moving.
        for (int i = 0; i < 5; ++i) {
            s.Step();
        }
        EXPECT_TRUE(s.journal.empty());

        changeCase.Change(b, true);
        s.Step();
        s.Step();
        EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));

        s.journal.clear();
        changeCase.Change(b, false);
        s.Step();
        s.Step();
        EXPECT_EQ(s.journal, (Journal{"A.Exit(B)", "B.Exit(A)"}));
    }
}

TEST(PhysicsTriggers, RestingCollidersStayInContactWhileAnotherPassesThrough) {
    TriggerScene s;
    s.Ball("A", 0.0f);
    auto& b = s.Ball("B", 1.5f);
    auto& mover = s.Ball("M", -10.0f);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));

    // Two passes over both resting balls, in steps small enough to catch every contact.
    for (int pass = 0; pass < 2; ++pass) {
        s.journal.clear();
        // A step of 0.25 is exact in binary, so x reaches 12 without rounding drift.
        for (float x = -10.0f; x <= 12.0f; x += 0.25f) {
            // The second pass runs 2 - x, from 12 down to -10. It starts where the first pass
            // ended, so the mover does not jump.
            TriggerScene::MoveTo(mover, pass == 0 ? x : 2.0f - x);
            s.Step();
        }
        SCOPED_TRACE(pass);
        // Going right, M reaches A before B and leaves A, near 2, before it leaves B, near 3.5.
        // Going left the pairs come in the opposite order. Within a pair the earlier-created ball
        // is told first in both passes, and no line about A and B may appear, as they stay in
        // contact.
        const Journal acrossLeftToRight{"A.Enter(M)", "M.Enter(A)", "B.Enter(M)", "M.Enter(B)",
                                        "A.Exit(M)",  "M.Exit(A)",  "B.Exit(M)",  "M.Exit(B)"};
        const Journal acrossRightToLeft{"B.Enter(M)", "M.Enter(B)", "A.Enter(M)", "M.Enter(A)",
                                        "B.Exit(M)",  "M.Exit(B)",  "A.Exit(M)",  "M.Exit(A)"};
        EXPECT_EQ(s.journal, pass == 0 ? acrossLeftToRight : acrossRightToLeft);
    }
    // The resting pair still touches: a step that moves nothing tells nothing, and parting it tells.
    s.journal.clear();
    s.Step();
    EXPECT_TRUE(s.journal.empty());
    TriggerScene::MoveTo(b, 5.0f);
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Exit(B)", "B.Exit(A)"}));
}

// How B, a ball touching the trigger ball A, is switched off and what follows before the last steps.
struct SwitchOffCase {
    const char* Name;
    std::function<void(TriggerScene& s, engine::Collider& b)> Run;
    // Everything told from the start of Run to the end of the five steps after it.
    Journal Told;
};

// Switches B off for a step, moves it to `x` and switches it on again.
std::function<void(TriggerScene&, engine::Collider&)> MovedWhileOff(float x) {
    // Captures x by value, because the returned function is called after MovedWhileOff has
    // returned. The step while B is off lets the exit be told, and the step that sees B switched
    // on again is left to the caller.
    return [x](TriggerScene& s, engine::Collider& b) {
        b.SetEnabled(false);
        s.Step();
        TriggerScene::MoveTo(b, x);
        b.SetEnabled(true);
    };
}

TEST(PhysicsTriggers, SwitchingOffWhileTouchingTellsTheExitOnce) {
    // A is at 0 and C at 20. Moving B to 10 leaves it clear of both, while 21.5 puts it 1.5 from
    // C, so the exit from A is followed by an enter with C.
    const std::vector<SwitchOffCase> cases{
        {"left off", [](TriggerScene&, engine::Collider& b) { b.SetEnabled(false); }, {"A.Exit(B)", "B.Exit(A)"}},
        {"back on within the frame",
         [](TriggerScene&, engine::Collider& b) {
             // No step runs between the two calls, so the world finds B on and in place as before,
             // and the contact goes on without a notice.
             b.SetEnabled(false);
             b.SetEnabled(true);
         },
         {}},
        {"moved away while off, then on", MovedWhileOff(10.0f), {"A.Exit(B)", "B.Exit(A)"}},
        {"moved onto another while off, then on", MovedWhileOff(21.5f),
         {"A.Exit(B)", "B.Exit(A)", "B.Enter(C)", "C.Enter(B)"}},
        {"its object switched off and on, then off",
         [](TriggerScene& s, engine::Collider& b) {
             // B's recorder is inactive whenever its object is, so each of the two exits reaches A
             // alone. The enter in between reaches both.
             b.GetGameObject().SetActive(false);
             s.Step();
             b.GetGameObject().SetActive(true);
             s.Step();
             b.GetGameObject().SetActive(false);
         },
         {"A.Exit(B)", "A.Enter(B)", "B.Enter(A)", "A.Exit(B)"}},
    };
    for (const SwitchOffCase& switchCase : cases) {
        SCOPED_TRACE(switchCase.Name);
        TriggerScene s;
        s.Ball("A", 0.0f);
        auto& b = s.Ball("B", 1.5f);
        s.Ball("C", 20.0f);
        for (int i = 0; i < 3; ++i) {
            s.Step();
        }
        s.journal.clear();

        switchCase.Run(s, b);
        for (int i = 0; i < 5; ++i) {
            s.Step();
        }
        EXPECT_EQ(s.journal, switchCase.Told);
    }
}

// Trigger balls A (layer 1) touching B (layer 2) and C (layer 1); B and C do not touch.
struct LayerCase {
    const char* Name;
    std::function<void()> Configure;
    Journal Told;
};

TEST(PhysicsTriggers, TheLayerCollisionMatrixKeepsLayersApart) {
    const Journal all{"A.Enter(B)", "B.Enter(A)", "A.Enter(C)", "C.Enter(A)"};
    // A and C share layer 1 and B is on layer 2. Setting 1 and 2 apart therefore removes the A-B
    // contact, and setting 1 apart from itself removes A-C. The expected lines also need each new
    // scene to start with every pair of layers allowed, whatever the case before it set.
    const std::vector<LayerCase> cases{
        {"every pair touches by default", [] {}, all},
        {"one pair of layers apart", [] { engine::Physics::IgnoreLayerCollision(1, 2); },
         {"A.Enter(C)", "C.Enter(A)"}},
        {"the same, named the other way round", [] { engine::Physics::IgnoreLayerCollision(2, 1); },
         {"A.Enter(C)", "C.Enter(A)"}},
        {"a layer apart from itself", [] { engine::Physics::IgnoreLayerCollision(1, 1); },
         {"A.Enter(B)", "B.Enter(A)"}},
        {"apart and back together",
         [] {
             engine::Physics::IgnoreLayerCollision(1, 2);
             engine::Physics::IgnoreLayerCollision(1, 2, false);
         },
         all},
        {"other layers apart", [] { engine::Physics::IgnoreLayerCollision(0, 2); }, all},
        {"layers that do not exist are ignored", [] { engine::Physics::IgnoreLayerCollision(1, 32); }, all},
    };
    for (const LayerCase& layerCase : cases) {
        SCOPED_TRACE(layerCase.Name);
        TriggerScene s;
        s.Ball("A", 0.0f).GetGameObject().SetLayer(1);
        s.Ball("B", 1.5f).GetGameObject().SetLayer(2);
        s.Ball("C", -1.5f).GetGameObject().SetLayer(1);
        // Runs before the first step, so a pair kept apart gets no enter at all instead of an
        // enter and then an exit.
        layerCase.Configure();
        s.Step();
        EXPECT_EQ(s.journal, layerCase.Told);
    }
}

TEST(PhysicsTriggers, KeepingLayersApartEndsTheirContactsAndQueriesStillSeeThem) {
    TriggerScene s;
    s.Ball("A", 0.0f).GetGameObject().SetLayer(1);
    s.Ball("B", 1.5f).GetGameObject().SetLayer(2);
    s.Step();
    s.journal.clear();

    engine::Physics::IgnoreLayerCollision(1, 2);
    // Set as (1, 2) and read as (2, 1): the order of the two layers makes no difference.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(2, 1));
    s.Step();
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Exit(B)", "B.Exit(A)"}));
    engine::Collider* hits[2] = {};
    // The point 0.75 lies inside both balls. The query still returns both, since the matrix
    // governs contacts between colliders and not what an overlap query finds.
    EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc(Vector3(0.75f, 0.0f, 0.0f), 0.1f, hits), 2);

    s.journal.clear();
    // Neither ball has moved since the exit. Allowing the layers again must by itself make the
    // overlapping pair a new contact.
    engine::Physics::IgnoreLayerCollision(1, 2, false);
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(1, 2));
    s.Step();
    EXPECT_EQ(s.journal, (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

} // namespace
