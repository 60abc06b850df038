/*
 * Runs the hop of a collectible item over a small walkable floor and checks its height, landing,
 * spin and repeatability. The fixture seeds the random generator, builds the navigation mesh and
 * counts completions, and the tests then advance the runtime in fixed frames. Play starts a hop,
 * and OnCompleted reports its end.
 */
#include "game/effects/collectible_object_jump_animation.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/navigation/navigation_scene.h"

namespace {

using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

// A walkable floor from (-5, -5) to (5, 5) and an item standing on it at `start`.
class JumpAnimationTest : public nav_test::NavigationScene {
protected:
    JumpAnimationTest() {
        // A fixed seed makes the random hop the same on each run.
        engine::Random::InitState(777u);
        AddFloor("Floor", Vector3(-5.0f, 0.0f, -5.0f), 10.0f, 10.0f);
        // The mesh is built after the floor has been added, so that the floor is part of it.
        surface.BuildNavMesh();
        item.GetTransform().SetPosition(start);
        animation.body = body.SelfRef();
        animation.OnCompleted.AddListener([this] { ++completions; });
    }

    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
        // no step: 0.5 seconds give 30 frames.
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
            runtime.Step(Frame);
        }
    }
    [[nodiscard]] Vector3 Position() const { return item.GetTransform().Position(); }

    // Half a unit from the edge at x = 5, so a hop can easily aim beyond the floor.
    Vector3 start{4.5f, 0.0f, 0.0f};
    engine::GameObject& item = scene.CreateGameObject("Item");
    engine::GameObject& body = scene.CreateGameObject("Body", &item.GetTransform());
    game::CollectibleObjectJumpAnimation& animation = item.AddComponent<game::CollectibleObjectJumpAnimation>();
    int completions = 0;
};

TEST_F(JumpAnimationTest, NoJumpCompletesAtOnceWithoutMoving) {
    animation.noJump = true;
    animation.Play();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation.IsAnimated());
    // Time passes after the completion to show that no late movement follows.
    Seconds(0.5f);
    EXPECT_EQ(Position(), start);
}

TEST_F(JumpAnimationTest, HopsOutToTheWalkableFloorAndAnnouncesTheLanding) {
    animation.Play();
    EXPECT_TRUE(animation.IsAnimated());
    // The spin may go either way, so its size is checked without the sign.
    for (const float spin : {animation.RandomRotate().x, animation.RandomRotate().y}) {
        EXPECT_GE(std::abs(spin), 200.0f);
        EXPECT_LE(std::abs(spin), 400.0f);
    }
    EXPECT_EQ(animation.RandomRotate().z, 0.0f);

    // Half the hop brings the item to its highest point, which must lie between minJump and
    // maxJump, less a small tolerance for the frame grid.
    Seconds(game::CollectibleObjectJumpAnimation::HopHalfSeconds);
    EXPECT_GE(Position().y, animation.minJump - 0.05f);
    EXPECT_LE(Position().y, animation.maxJump);
    EXPECT_EQ(completions, 0);

    // The two extra frames allow for rounding, so the landing has surely been reached.
    Seconds(game::CollectibleObjectJumpAnimation::HopHalfSeconds + 2 * Frame);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animation.IsAnimated());
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
    // From the floor's edge a spread of up to 2 may point off it: the nearest floor point is taken.
    EXPECT_LE(std::abs(Position().x), 5.0f + 0.05f);
    EXPECT_LE(std::abs(Position().z), 5.0f + 0.05f);
    EXPECT_GT(engine::Distance(Position(), start), 0.1f);
}

TEST_F(JumpAnimationTest, AtRestTheBodyRightsItselfAndTurnsSlowly) {
    body.GetTransform().SetLocalEulerAngles(Vector3(0.0f));
    animation.Play();
    Seconds(0.3f);
    ASSERT_GT(std::abs(body.GetTransform().LocalEulerAngles().x) + std::abs(body.GetTransform().LocalEulerAngles().z),
              1.0f)
        << "tumbling in the air";
    // Long enough for the hop to end and for the body to turn upright again.
    Seconds(1.5f);

    const Vector3 before = body.GetTransform().LocalEulerAngles();
    Seconds(0.2f);
    const Vector3 after = body.GetTransform().LocalEulerAngles();
    // The remainder folds angles around zero, so 359.995 counts as -0.005 and not as a large tilt.
    EXPECT_NEAR(std::remainder(after.x, 360.0f), 0.0f, 0.01f);
    EXPECT_NEAR(std::remainder(after.z, 360.0f), 0.0f, 0.01f);
    // At 50 degrees per second, 0.2 seconds turn the body by 10 degrees.
    EXPECT_NEAR(std::remainder(after.y - before.y, 360.0f), 0.2f * 50.0f, 0.5f);
}

TEST_F(JumpAnimationTest, TheSameSeedHopsTheSameWay) {
    animation.Play();
    Seconds(1.3f);
    const Vector3 first = Position();

    // Both the seed and the starting position have to be restored, as the landing point depends on
    // each of them.
    engine::Random::InitState(777u);
    item.GetTransform().SetPosition(start);
    animation.Play();
    Seconds(1.3f);

    EXPECT_EQ(Position(), first);
}

} // namespace
