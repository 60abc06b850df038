/*
 * Steps a GameCamera through a runtime at a fixed frame time and checks how its look point follows
 * a target, travels to a focus and back, and how its distance is zoomed and first chosen. The
 * focus tests set the player as target first, because that is what the camera returns to. RunFocus
 * and RunUntilLookingAt step until a state is reached and return the frames taken, with a limit
 * that turns a stuck camera into a failure. PlayDistance builds its own runtime so that it decides
 * what exists before the camera.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/camera/game_camera.h"
#include "game/services/game_controller.h"
#include "support/test_support.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
// Units per second, so a frame covers 40 / 60, about 0.667 units. It differs from the camera's
// usual 10, which lets tests tell which speed is in force.
constexpr float FocusSpeed = 40.0f;

class GameCameraTest : public ::testing::Test {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    engine::GameObject& Make(const char* name, const engine::Vector3& position) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    [[nodiscard]] bool LookingAt(const engine::GameObject& object) const {
        // Following closes only a share of the gap per frame and may not land exactly, so within
        // 0.1 units counts as there.
        return engine::Distance(camera.TargetPos(), object.GetTransform().Position()) < 0.1f;
    }

    // Frames until the focus is over; fails past `limit`.
    int RunFocus(int limit = 600) {
        int frames = 0;
        // The default limit of 600 frames is 10 s, well above the 2.5 s of a whole focus: 0.5 s
        // out, 1.5 s pause and 0.5 s back.
        while (camera.IsFocused() && frames < limit) {
            runtime.Step(Frame);
            ++frames;
        }
        EXPECT_FALSE(camera.IsFocused()) << "the focus never ended";
        return frames;
    }

    // Frames until the look point is on `object`; fails past `limit`.
    int RunUntilLookingAt(const engine::GameObject& object, int limit = 600) {
        int frames = 0;
        while (!LookingAt(object) && frames < limit) {
            runtime.Step(Frame);
            ++frames;
        }
        EXPECT_TRUE(LookingAt(object)) << "the look point never reached " << object.Name();
        return frames;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    // Make uses `scene`, which comes from `runtime`, so these members have to stay in this order.
    engine::GameObject& player = Make("Player", engine::Vector3(0.0f));
    engine::GameObject& chest = Make("Chest", engine::Vector3(20.0f, 0.0f, 0.0f));
    game::GameCamera& camera = scene.CreateGameObject("Camera").AddComponent<game::GameCamera>();
};

TEST_F(GameCameraTest, PlacesItselfAboveAndBehindTheLookPoint) {
    // Moved before SetTarget, which puts the look point on the player at once; the single step
    // then has no gap to close and the offset is exact.
    player.GetTransform().SetPosition(engine::Vector3(2.0f, 0.0f, 5.0f));
    camera.SetTarget(player.GetTransform());
    Steps(1);

    const engine::Transform& placed = camera.GetTransform();
    const engine::Vector3 offset = placed.Position() - engine::Vector3(2.0f, 0.0f, 5.0f);
    EXPECT_EQ(game::GameCamera::Instance(), &camera);
    EXPECT_FLOAT_EQ(camera.distance, 30.0f);
    EXPECT_NEAR(offset.x, -15.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 21.2132f, 1e-3f);
    EXPECT_NEAR(offset.z, -15.0f, 1e-3f);
    // The dot product of two unit vectors is 1 only when they point the same way, so the camera
    // looks straight back along its offset.
    EXPECT_NEAR(glm::dot(placed.Forward(), engine::Normalized(-offset)), 1.0f, 1e-5f);
}

TEST_F(GameCameraTest, DoesNotMoveWithoutATarget) {
    camera.GetTransform().SetPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    Steps(10);
    EXPECT_EQ(camera.GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 3.0f));

    // A destroyed target reads as none: the camera stays where it was last placed.
    camera.SetTarget(player.GetTransform());
    Steps(1);
    const engine::Vector3 placed = camera.GetTransform().Position();
    engine::Object::Destroy(player);
    Steps(10);
    EXPECT_EQ(camera.GetTransform().Position(), placed);
    // A direct call has to cope with the lost target just as the frame update does.
    camera.UpdatePosition(1.0f);
    EXPECT_EQ(camera.GetTransform().Position(), placed);
}

TEST_F(GameCameraTest, FollowsBySpeedTimesFrameTimeOfTheGap) {
    camera.SetTarget(player.GetTransform());
    // Moved after SetTarget on purpose: the other way round the look point would start on the
    // player and there would be no gap to follow.
    player.GetTransform().SetPosition(engine::Vector3(6.0f, 0.0f, 0.0f));
    Steps(1);
    // 10 × 1/60 of the 6 units between them.
    EXPECT_NEAR(camera.TargetPos().x, 1.0f, 1e-5f);
}

TEST_F(GameCameraTest, SetTargetMovesTheLookPointAtOnce) {
    camera.SetTarget(player.GetTransform());
    Steps(3);
    // Disabled so that the check below shows SetTarget switching the camera back on.
    camera.SetEnabled(false);

    camera.SetTarget(chest.GetTransform());

    EXPECT_TRUE(camera.IsEnabled());
    EXPECT_EQ(camera.TargetPos(), chest.GetTransform().Position());
    Steps(1);
    EXPECT_EQ(camera.TargetPos(), chest.GetTransform().Position());
}

TEST_F(GameCameraTest, TargetWiredInTheSceneIsTakenWhenCreated) {
    // The batch lets the target be assigned before the camera is set up, so no SetTarget call is
    // needed.
    runtime.Scenes().BeginBatch();
    game::GameCamera& wired = scene.CreateGameObject("Wired camera").AddComponent<game::GameCamera>();
    wired.target = chest.SelfRef();
    runtime.Scenes().EndBatch();

    // The newer camera takes over from the fixture's own, which still exists.
    EXPECT_EQ(game::GameCamera::Instance(), &wired);
    EXPECT_EQ(wired.TargetPos(), chest.GetTransform().Position());
}

TEST_F(GameCameraTest, ALongFrameLandsExactlyOnTheTarget) {
    camera.SetTarget(player.GetTransform());
    const engine::Vector3 moved(4.5f, 0.25f, -3.0f);
    player.GetTransform().SetPosition(moved);
    // Speed 10 for 0.5 s gives a factor of 5, which has to be cut to 1; otherwise the look point
    // would shoot past the player.
    runtime.Step(0.5f);
    EXPECT_EQ(camera.TargetPos(), moved);

    // Focus travel moves at most speed × frame time and lands exactly as well.
    camera.FocusTarget(chest.GetTransform(), FocusSpeed);
    // One second at 40 allows 40 units, but the chest is only about 15.8 away, so the travel has
    // to stop on it.
    runtime.Step(1.0f);
    EXPECT_EQ(camera.TargetPos(), chest.GetTransform().Position());
}

TEST_F(GameCameraTest, FocusTravelsAtFocusSpeedPausesAndComesBack) {
    camera.SetTarget(player.GetTransform());
    // Not the usual 10, so that bringing back the earlier speed cannot be confused with a reset to
    // the default.
    camera.speed = 7.0f;

    camera.FocusTarget(chest.GetTransform(), FocusSpeed);
    EXPECT_TRUE(camera.IsFocused());
    EXPECT_EQ(camera.target.Get(), &chest);
    EXPECT_FLOAT_EQ(camera.speed, FocusSpeed);
    // One of the 30 frames the way out takes, which is why about 29 remain in the count below. The
    // move is a fixed 0.667 units; a share of the 20-unit gap, as in following, would be about
    // 13.3.
    Steps(1);
    EXPECT_NEAR(camera.TargetPos().x, FocusSpeed * Frame, 1e-4f);

    // 20 units at 40 per second.
    EXPECT_NEAR(RunUntilLookingAt(chest), 29, 1);
    const int pause = RunUntilLookingAt(player);
    // 1.5 s at the chest before the way back starts, and the way back takes another 0.5 s.
    EXPECT_NEAR(pause, 90 + 30, 2);
    // Coming within 0.1 of the player does not end the focus yet; the old target and speed are
    // checked only once it is over.
    EXPECT_TRUE(camera.IsFocused());
    RunFocus();
    EXPECT_EQ(camera.target.Get(), &player);
    EXPECT_EQ(camera.speed, 7.0f);
}

TEST_F(GameCameraTest, FocusWhileFocusingIsIgnored) {
    // Player and chest both lie at z = 0, so a look point with negative z can only be heading for
    // the well.
    engine::GameObject& well = Make("Well", engine::Vector3(0.0f, 0.0f, -30.0f));
    camera.SetTarget(player.GetTransform());
    camera.FocusTarget(chest.GetTransform(), FocusSpeed);
    Steps(5);

    camera.FocusTarget(well.GetTransform(), 100.0f);

    EXPECT_EQ(camera.target.Get(), &chest);
    EXPECT_FLOAT_EQ(camera.speed, FocusSpeed);
    bool sawChest = false;
    while (camera.IsFocused()) {
        runtime.Step(Frame);
        sawChest = sawChest || LookingAt(chest);
        ASSERT_GE(camera.TargetPos().z, 0.0f) << "headed for the second focus";
    }
    EXPECT_TRUE(sawChest);
    // The speed from before the first focus, neither its 40 nor the 100 of the ignored call.
    EXPECT_EQ(camera.speed, 10.0f);
}

TEST_F(GameCameraTest, SetTargetDuringAFocusHoldsOnlyUntilTheWayBack) {
    engine::GameObject& boat = Make("Boat", engine::Vector3(-10.0f, 0.0f, 0.0f));
    camera.SetTarget(player.GetTransform());
    camera.FocusTarget(chest.GetTransform(), FocusSpeed);
    RunUntilLookingAt(chest);
    // A third of the 90-frame pause at the chest.
    Steps(30);

    camera.SetTarget(boat.GetTransform());
    EXPECT_EQ(camera.TargetPos(), boat.GetTransform().Position());
    // Now 60 of the 90 pause frames are used, so the way back has not begun and the look point
    // still rests on the boat.
    Steps(30);
    EXPECT_TRUE(LookingAt(boat));

    RunFocus();
    // The way back goes to the target remembered when the focus began, so the boat is dropped.
    EXPECT_EQ(camera.target.Get(), &player);
    EXPECT_TRUE(LookingAt(player));
    EXPECT_EQ(camera.speed, 10.0f);
}

// A focus waits for the look point to reach an object; these would leave it waiting forever (and the
// player unable to move) if the wait did not also end when the object can no longer be reached.
struct Interruption {
    const char* name;
    // Frames into the focus at which it happens: on the way out, or on the way back.
    int atFrame;
    bool destroyChest;
    bool setTargetToBoat;
    // A target set before the way back starts gives way to the player; one set during the way back
    // is kept.
    const char* followedAfter;
};

class FocusInterruptions : public GameCameraTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(FocusInterruptions, StillEndTheFocus) {
    const Interruption& c = GetParam();
    engine::GameObject& boat = Make("Boat", engine::Vector3(-10.0f, 0.0f, 0.0f));
    camera.SetTarget(player.GetTransform());
    camera.FocusTarget(chest.GetTransform(), FocusSpeed);
    // With 30 frames out and 90 of pause, frame 10 is on the way out and frame 125 is 5 frames
    // into the way back.
    Steps(c.atFrame);

    if (c.destroyChest) {
        engine::Object::Destroy(chest);
    }
    if (c.setTargetToBoat) {
        camera.SetTarget(boat.GetTransform());
    }

    // An undisturbed focus takes 30 + 90 + 30 = 150 frames from its start, so an interrupted one
    // has to end sooner, not merely before RunFocus gives up.
    EXPECT_LT(RunFocus(), 150);
    ASSERT_NE(camera.target.Get(), nullptr);
    EXPECT_EQ(camera.target->Name(), c.followedAfter);
    EXPECT_EQ(camera.speed, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(
    GameCameraTest, FocusInterruptions,
    ::testing::Values(Interruption{"SetTargetOnTheWayOut", 10, false, true, "Player"},
                      Interruption{"FocusTargetDestroyedOnTheWayOut", 10, true, false, "Player"},
                      Interruption{"SetTargetOnTheWayBack", 125, false, true, "Boat"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameCameraTest, ZoomToTheCurrentDistanceEndsAtOnce) {
    // No frame is stepped before the check, so the routine has to finish within StartRoutine
    // itself.
    const engine::RoutineHandle zoom = camera.StartRoutine(camera.Zoom(camera.distance));
    EXPECT_FALSE(runtime.Routines().IsRunning(zoom));
    EXPECT_FLOAT_EQ(camera.distance, 30.0f);
}

TEST_F(GameCameraTest, ZoomMovesFiveUnitsPerSecondAndANewZoomStopsTheOld) {
    Steps(1);
    camera.ZoomTo(10.0f);
    // The expected drop from 30 to 25 is 60 moves of 5 / 60, but only 59 frames are stepped here:
    // the first move comes with ZoomTo itself.
    Steps(59);
    EXPECT_NEAR(camera.distance, 25.0f, 1e-3f);

    camera.ZoomTo(40.0f);
    // Had the zoom toward 10 kept running, it would pull against this one and the change per frame
    // would no longer be 5 / 60.
    for (int i = 0; i < 60; ++i) {
        const float before = camera.distance;
        runtime.Step(Frame);
        ASSERT_NEAR(camera.distance - before, 5.0f * Frame, 1e-4f) << "two zooms at once";
    }
    // About 9.9 units remain, some 119 frames, so 130 are enough to arrive; the distance must then
    // be exactly 40, with no overshoot.
    Steps(130);
    EXPECT_EQ(camera.distance, 40.0f);
}

struct DistanceCase {
    const char* name;
    bool controller;
    bool creativeFlag;
    std::optional<std::string> creativeSetting;
    float distance;
};

class PlayDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(PlayDistance, DependsOnCreativeMode) {
    const DistanceCase& c = GetParam();
    // Declared before the runtime, so the setting stays in place until the runtime is gone.
    const test_support::ScopedEnv creative("ISLEWRIGHT_CREATIVE", c.creativeSetting);
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    // The controller has to exist before the camera, which picks its distance as it is created; no
    // frame is stepped here.
    if (c.controller) {
        scene.CreateGameObject("GameController").AddComponent<game::GameController>().isCreativeMode = c.creativeFlag;
    }
    const game::GameCamera& camera = scene.CreateGameObject("Camera").AddComponent<game::GameCamera>();
    EXPECT_FLOAT_EQ(camera.distance, c.distance);
}

// Only the row with a controller, its flag and the setting together gives 24; each other row lacks
// at least one of them and stays at 30.
INSTANTIATE_TEST_SUITE_P(GameCameraTest, PlayDistance,
                         ::testing::Values(DistanceCase{"NoGameController", false, false, "1", 30.0f},
                                           DistanceCase{"CreativeMode", true, true, "1", 24.0f},
                                           DistanceCase{"CreativeFlagInAPlayersBuild", true, true, std::nullopt, 30.0f},
                                           DistanceCase{"CreativeModeOff", true, false, "1", 30.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
