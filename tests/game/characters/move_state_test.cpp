/*
 * Tests the movement state on walkers placed on small floors built for each test. It is driven in
 * two ways: Move steers directly and shifts the walker during the call, while GoTargetPos sets a
 * destination that the state then walks to as layer 0 ticks it. Arriving or calling Stop gives
 * layer 0 back to the idle state. The last test covers step events, which reach the state through
 * the walker's listener and set off a sound and a puff of dust.
 */
#include "game/characters/move_state.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/math/quaternion.h"
#include "game/characters/character_scene.h"

namespace {

using character_test::Frame;
using character_test::HorizontalDistance;
using character_test::Walker;
using engine::Vector3;

class MoveStateTest : public character_test::CharacterScene {
protected:
    // Frames until the walker arrives, at most `limit`; fails past it.
    int WalkUntilArrived(const Walker& walker, int limit) {
        int frames = 0;
        // Arrival is tested before the first step, so a flag still set from an earlier walk would
        // end the loop at once; GoTargetPos has to clear it.
        while (!walker.move.IsArrived() && frames < limit) {
            runtime.Step(Frame);
            ++frames;
        }
        EXPECT_TRUE(walker.move.IsArrived()) << "arrived within " << limit << " frames";
        return frames;
    }
};

TEST_F(MoveStateTest, MovingWalksAtFullSpeedInLayerZeroAndStoppingReturnsToTheBaseState) {
    AddFloor("Ground", Vector3(-10.0f, 0.0f, -10.0f), 20.0f, 20.0f);
    // The mesh is built before the walker is made, so that its agent has ground to stand on from
    // the start.
    surface.BuildNavMesh();
    Walker walker = MakeWalker(Vector3(0.0f));
    ASSERT_EQ(walker.Layer0(), &walker.idle);
    std::vector<Quillon::State*> switches;
    // Added after idle has been entered, so the list holds only the switches that the test itself
    // causes.
    walker.machine.OnChangedStateEvent.AddListener([&](Quillon::State* state, int) { switches.push_back(state); });
    // Move is called below without a step of its own, so the time it covers is that of this frame.
    Steps(1);

    // Only the direction counts, never its length.
    for (const float length : {1e-3f, 1.0f, 10.0f}) {
        const Vector3 from = walker.Position();
        walker.move.Move(Vector3(length, 0.0f, 0.0f));
        EXPECT_NEAR(walker.Position().x - from.x, walker.move.moveSpeed * Frame, 1e-5f) << "length " << length;
    }
    EXPECT_TRUE(walker.move.IsMove());
    EXPECT_EQ(walker.Layer0(), &walker.move);
    EXPECT_TRUE(walker.animator.GetBool("IsRun"));
    EXPECT_FLOAT_EQ(walker.animator.GetFloat("RunSpeed"), 0.8f);

    walker.move.Stop();
    // The second call finds the walker already standing and must not add another switch.
    walker.move.Stop();
    EXPECT_FALSE(walker.move.IsMove());
    EXPECT_EQ(walker.Layer0(), &walker.idle);
    EXPECT_FALSE(walker.animator.GetBool("IsRun"));
    // Three Move calls and two Stop calls leave just two entries.
    EXPECT_EQ(switches, (std::vector<Quillon::State*>{&walker.move, &walker.idle})) << "one switch each way";
}

TEST_F(MoveStateTest, ASteeredWalkerIsNotPulledTowardATargetItNeverHad) {
    AddFloor("Ground", Vector3(-10.0f, 0.0f, -10.0f), 20.0f, 20.0f);
    surface.BuildNavMesh();
    // Away from the origin, so that a pull toward a target left at zero would show up as movement.
    Walker walker = MakeWalker(Vector3(5.0f, 0.0f, 5.0f));
    Steps(1);
    walker.move.Move(Vector3(0.0f, 0.0f, 1.0f));
    // Read after Move, which has already shifted the walker; the frames that follow must add
    // nothing to it.
    const Vector3 steered = walker.Position();

    // Layer 0 ticks the state every frame; without a target of its own it leaves the walker be.
    Steps(60);
    EXPECT_EQ(walker.Layer0(), &walker.move);
    EXPECT_EQ(walker.Position(), steered);
    EXPECT_FALSE(walker.move.IsArrived());
}

TEST_F(MoveStateTest, GoTargetPosWalksThePathRoundACornerAndArrivesWithinAThirdOfAUnit) {
    // An L: along the south edge, then up the east side.
    AddFloor("South", Vector3(0.0f), 8.0f, 2.0f);
    // The floors meet along z = 2 between x = 6 and x = 8. A straight line from (1, 1) to (7, 9)
    // leaves the mesh, so the walker has to go round the inner corner at (6, 2).
    AddFloor("East", Vector3(6.0f, 0.0f, 2.0f), 2.0f, 8.0f);
    surface.BuildNavMesh();
    Walker walker = MakeWalker(Vector3(1.0f, 0.0f, 1.0f));
    const Vector3 target{7.0f, 0.0f, 9.0f};

    walker.move.GoTargetPos(target);
    EXPECT_EQ(walker.Layer0(), &walker.move) << "switched at once";
    EXPECT_FALSE(walker.move.IsArrived());
    WalkUntilArrived(walker, 600);

    EXPECT_FALSE(walker.move.IsMove());
    EXPECT_EQ(walker.Layer0(), &walker.idle);
    // Arrival is judged before the last step of the walk.
    EXPECT_LT(HorizontalDistance(walker.Position(), target), 0.3f + walker.move.moveSpeed * Frame);
    // Compared exactly below: after arriving, the walker must not creep on toward the target.
    const Vector3 arrived = walker.Position();
    Steps(30);
    EXPECT_EQ(walker.Position(), arrived);
}

TEST_F(MoveStateTest, ATargetWithNoMeshWithinFiveUnitsKeepsThePreviousOne) {
    AddFloor("Ground", Vector3(0.0f), 10.0f, 10.0f);
    surface.BuildNavMesh();
    Walker walker = MakeWalker(Vector3(1.0f, 0.0f, 1.0f));
    struct Case {
        Vector3 previous;
        Vector3 unreachable;
    };
    // The floor covers 0 to 10 on both axes. The bad targets lie 20 units past its east edge, 5.5
    // past its north edge and 6 above it, all beyond the 5 units searched.
    const Case cases[] = {
        {{8.0f, 0.0f, 8.0f}, {30.0f, 0.0f, 5.0f}},
        {{2.0f, 0.0f, 8.0f}, {5.0f, 0.0f, 15.5f}},
        {{8.0f, 0.0f, 2.0f}, {5.0f, 6.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "unreachable " << c.unreachable.x << ", " << c.unreachable.y << ", "
                                        << c.unreachable.z);
        walker.move.GoTargetPos(c.previous);
        // Follows at once, before any frame runs, so the walk must still lead to the previous
        // target.
        walker.move.GoTargetPos(c.unreachable);
        WalkUntilArrived(walker, 600);
        EXPECT_LT(HorizontalDistance(walker.Position(), c.previous), 0.4f);
    }
}

TEST_F(MoveStateTest, APathEndingShortOfTheTargetNeverArrivesAndIsPlannedAgainEveryHalfSecond) {
    AddFloor("Start", Vector3(0.0f), 4.0f, 4.0f);
    // Two units of empty space, from x = 4 to x = 6, part this floor from the start.
    AddFloor("Goal", Vector3(6.0f, 0.0f, 0.0f), 4.0f, 10.0f);
    surface.BuildNavMesh();
    Walker walker = MakeWalker(Vector3(3.0f, 0.0f, 2.0f));
    // Already facing +X, the walker needs no turn and keeps to z = 2 on its way to the edge.
    walker.root.GetTransform().SetRotation(engine::Quaternions::LookRotation(engine::Vectors::Right));
    const Vector3 target{8.0f, 0.0f, 2.0f};

    // Plans are made in the first tick and then every half second: in frames 1, 31, 61, 91 (give or
    // take a frame for the clock's rounding). The path ends at the edge of the start, facing the goal.
    walker.move.GoTargetPos(target);
    Steps(65);
    EXPECT_FALSE(walker.move.IsArrived());
    EXPECT_TRUE(walker.move.IsMove());
    // The path ends 0.3 inside the floor's edge at x = 4.
    EXPECT_NEAR(walker.Position().x, 3.7f, 0.1f);
    EXPECT_NEAR(walker.Position().z, 2.0f, 0.05f);

    // A way round appears after the third plan; the walker holds at the old path's end until the fourth.
    AddFloor("Link", Vector3(0.0f, 0.0f, 4.0f), 4.0f, 6.0f);
    // Joins the link floor to the goal: the way now leads north to z = 8 or more, east across the
    // bridge and back south.
    AddFloor("Bridge", Vector3(4.0f, 0.0f, 8.0f), 2.0f, 2.0f);
    surface.BuildNavMesh();
    int frame = 65;
    // The detour begins northward, so leaving z = 2 shows that the new path was taken up. The cap
    // of 200 ends the loop if that never happens.
    while (walker.Position().z < 2.1f && frame < 200) {
        runtime.Step(Frame);
        ++frame;
    }
    EXPECT_GE(frame, 91) << "the old path is kept until the next plan";
    // Fourteen frames beyond the plan due in frame 91 leave room to turn and to cover the first
    // tenth of a unit.
    EXPECT_LE(frame, 105) << "the next plan comes half a second after the last";
    WalkUntilArrived(walker, 900);
    EXPECT_LT(HorizontalDistance(walker.Position(), target), 0.4f);
}

TEST_F(MoveStateTest, StepEventsPlayTheSoundAtARandomPitchAndRaiseDustAtTheFoot) {
    AddFloor("Ground", Vector3(0.0f), 10.0f, 10.0f);
    surface.BuildNavMesh();
    Walker walker = MakeWalker(Vector3(2.0f, 0.0f, 3.0f));
    auto& sound = walker.root.AddComponent<engine::AudioSource>();
    sound.SetClip(engine::ClipSynth::Footstep());
    engine::GameObject& leftFoot = scene.CreateGameObject("Left Foot", &walker.states.GetTransform());
    leftFoot.GetTransform().SetLocalPosition({-0.2f, 0.0f, 0.1f});
    engine::GameObject& rightFoot = scene.CreateGameObject("Right Foot", &walker.states.GetTransform());
    rightFoot.GetTransform().SetLocalPosition({0.2f, 0.0f, -0.1f});
    walker.move.footStepSound = sound.SelfRef<engine::AudioSource>();
    walker.move.leftFoot = leftFoot.SelfRef();
    walker.move.rightFoot = rightFoot.SelfRef();
    // Gets one entry for each puff built, so its size counts the builds, and an entry reads as
    // null once its puff is destroyed.
    std::vector<engine::Ref<engine::GameObject>> puffs;
    // Authored switched off: the state switches the puff on.
    walker.move.footStepParticle = {"Dust", [&puffs](engine::GameObject& root) {
                                        root.AddComponent<engine::ParticleSystem>();
                                        root.SetActive(false);
                                        puffs.push_back(root.SelfRef());
                                    }};
    // Sends the event straight through the listener, so no animation has to play.
    const auto raise = [&](const std::string& name) {
        walker.stepEvents.OnAnimationEvent().Invoke(
            Quillon::AnimatorStateEventInfo(name, engine::AnimatorStateInfo{}, 0.5f, 0));
    };

    struct Case {
        std::string event;
        Vector3 puffAt;
    };
    // The walker stands at (2, 0, 3) and the left foot is offset by (-0.2, 0, 0.1), which gives
    // (1.8, 0, 3.1). Events that name no side raise the dust at the walker's own position.
    const Case cases[] = {
        {"foot step left", {1.8f, 0.0f, 3.1f}},
        {"foot step right", {2.2f, 0.0f, 2.9f}},
        {"foot step", {2.0f, 0.0f, 3.0f}},
        {"foot step heavy", {2.0f, 0.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        sound.Stop();
        // Stopped and set to a pitch outside the allowed range, the source can pass the checks
        // only if the event starts it and sets a new pitch.
        sound.SetPitch(2.0f);
        raise(c.event);
        EXPECT_TRUE(sound.IsPlaying());
        EXPECT_GE(sound.Pitch(), 0.4f);
        EXPECT_LE(sound.Pitch(), 1.2f);
        ASSERT_EQ(puffs.size(), 1u) << "one puff, made at the first step and kept";
        engine::GameObject* puff = puffs.front().Get();
        ASSERT_NE(puff, nullptr);
        EXPECT_TRUE(puff->ActiveSelf());
        EXPECT_LT(engine::Distance(puff->GetTransform().Position(), c.puffAt), 1e-4f);
        const auto particles = puff->GetComponent<engine::ParticleSystem>()->Particles();
        ASSERT_FALSE(particles.empty()) << "the puff was played";
        // No frame runs between the cases, so particles of earlier bursts may still be listed; the
        // last one belongs to this step.
        EXPECT_LT(engine::Distance(particles.back().position, c.puffAt), 1e-4f) << "and burst at the foot";
    }

    sound.Stop();
    // Counted before the unrelated event, so that any added particle would show.
    const std::size_t particles = puffs.front()->GetComponent<engine::ParticleSystem>()->Particles().size();
    raise("damage");
    EXPECT_FALSE(sound.IsPlaying()) << "only step events make a sound";
    EXPECT_EQ(puffs.front()->GetComponent<engine::ParticleSystem>()->Particles().size(), particles) << "nor dust";


    // A fixed seed gives the same pitches in every run, so the spread checks below cannot fail by
    // chance.
    engine::Random::InitState(2024);
    // Both start on the far side of the range, so the first pitch replaces them.
    float lowest = 2.0f;
    float highest = 0.0f;
    for (int step = 0; step < 100; ++step) {
        raise("foot step left");
        lowest = std::min(lowest, sound.Pitch());
        highest = std::max(highest, sound.Pitch());
    }
    EXPECT_GE(lowest, 0.4f);
    EXPECT_LE(highest, 1.2f);
    EXPECT_LT(lowest, 0.5f) << "the pitch spreads over the whole range";
    EXPECT_GT(highest, 1.1f);

    engine::Object::Destroy(*puffs.front().Get());
    // The step carries out the destruction, so the next event finds no puff to reuse.
    runtime.Step(Frame);
    raise("foot step");
    ASSERT_EQ(puffs.size(), 2u) << "a puff destroyed from outside is made again";
    ASSERT_NE(puffs.back().Get(), nullptr);
    // The walker's members are references into this object, so from here on only the list of puffs
    // may be used.
    engine::Object::Destroy(walker.root);
    runtime.Step(Frame);
    EXPECT_EQ(puffs.back().Get(), nullptr) << "the puff goes with its walker";
}

} // namespace
