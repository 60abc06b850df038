/*
 * Covers single tweens from creation to their end: landing, looping, delays, killing, rewinding,
 * time scale and the different kinds of animated value. A test creates a tween through the
 * fixture's service, sets it up by chained calls and then steps a known number of frames. Linear
 * easing is set where a value partway is predicted, so that it follows from the frame count. End
 * values are mostly compared exactly, since a finished tween should write its target and not a
 * rounded neighbour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vector3;
using tween_test::Frame;
using tween_test::TweenTest;

struct FrameRate {
    int framesPerSecond;
    float duration;
};

class TweenEndsOnLastFrame : public TweenTest, public ::testing::WithParamInterface<FrameRate> {};

// Summed frame times fall a little short of the duration at some rates; the tween still lands on
// its end value, exactly, on the frame where the duration is used up, and completes once.
TEST_P(TweenEndsOnLastFrame, MoveLandsExactlyAndCompletesOnce) {
    const auto [fps, duration] = GetParam();
    const float frame = 1.0f / static_cast<float>(fps);
    // Adding 0.5 before the truncating cast rounds to the nearest frame, so a product just below a
    // whole number does not lose one. 0.4 s at 30 frames per second gives 12.
    const int frames = static_cast<int>(duration * static_cast<float>(fps) + 0.5f);
    engine::Transform& box = Make("Box", {1.0f, 1.0f, 1.0f});
    const Vector3 end{3.3f, -2.7f, 5.1f};
    int completions = 0;
    const Tween move = tweens.Move(box, end, duration).OnComplete([&] { ++completions; });

    // One frame early the box must not be at the end yet, which catches a tween that finishes too
    // soon.
    Steps(frames - 1, frame);
    EXPECT_NE(box.Position(), end);
    EXPECT_TRUE(move.IsActive());
    Steps(1, frame);
    EXPECT_EQ(box.Position(), end);
    EXPECT_FALSE(move.IsActive());
    // The extra frames would show a second completion.
    Steps(10, frame);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(TweenFrameRates, TweenEndsOnLastFrame,
                         ::testing::Values(FrameRate{60, 1.0f}, FrameRate{50, 1.0f}, FrameRate{30, 0.4f},
                                           FrameRate{144, 0.25f}));

TEST_F(TweenTest, EasedMoveOnOneAxisLeavesTheOthers) {
    engine::Transform& box = Make("Box", {1.0f, 4.0f, 2.0f});
    const Tween fall = tweens.MoveY(box, 0.0f, 1.0f).SetEase(Ease::InQuad);
    Steps(30);
    // x and z are changed in the middle of the fall and must survive it. Passing back the current
    // y leaves the tween's own axis alone: InQuad at half time gives 4 - 4 * 0.25 = 3.
    box.SetPosition({7.0f, box.Position().y, 8.0f});
    EXPECT_NEAR(box.Position().y, 3.0f, 1e-4f);
    Steps(30);
    EXPECT_EQ(box.Position(), Vector3(7.0f, 0.0f, 8.0f));
    EXPECT_FALSE(fall.IsActive());
}

// Scale 1 -> 2 over 0.25 s, linear, four loops: the value at the end of each loop tells the direction.
struct LoopCase {
    LoopType type;
    std::vector<float> atLoopMiddles;
    float atEnd;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayEachLoopInTheirDirection) {
    const LoopCase& loops = GetParam();
    engine::Transform& box = Make("Box");
    int completions = 0;
    const Tween pulse = tweens.Scale(box, 2.0f, 0.25f)
                            .SetEase(Ease::Linear)
                            .SetLoops(4, loops.type)
                            .OnComplete([&] { ++completions; });
    std::vector<float> middles;
    for (int loop = 0; loop < 4; ++loop) {
        // 15 frames per loop; sample at three quarters of each.
        Steps(loop == 0 ? 11 : 15);
        // The samples fall on frames 11, 26, 41 and 56, each 11/15 into its loop. Forward that is
        // 1 + 0.7333 = 1.7333, backward 2 - 0.7333 = 1.2667. The 4 steps after the loop complete
        // the 60 frames.
        middles.push_back(box.LocalScale().x);
    }
    Steps(4);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(middles.size(), loops.atLoopMiddles.size());
    for (std::size_t i = 0; i < middles.size(); ++i) {
        EXPECT_NEAR(middles[i], loops.atLoopMiddles[i], 1e-4f) << "loop " << i;
    }
    EXPECT_EQ(box.LocalScale(), Vector3(loops.atEnd));
}

// Four Yoyo loops end on a backward pass, back at scale 1, while Restart ends at 2.
INSTANTIATE_TEST_SUITE_P(TweenLoopTypes, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Yoyo, {1.7333333f, 1.2666667f, 1.7333333f, 1.2666667f}, 1.0f},
                                           LoopCase{LoopType::Restart, {1.7333333f, 1.7333333f, 1.7333333f, 1.7333333f}, 2.0f}));

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
    engine::Transform& box = Make("Box");
    Tween pulse = tweens.Scale(box, 3.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 600 frames are 20 whole loops of 30 frames, and 15 more stand halfway between 1 and 3. The
    // looser tolerance leaves room for rounding summed over so many frames.
    Steps(600 + 15);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_NEAR(box.LocalScale().x, 2.0f, 1e-3f);
    pulse.Kill();
    Steps(1);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_NEAR(box.LocalScale().x, 2.0f, 1e-3f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    engine::Transform& box = Make("Box");
    const Tween move = tweens.Move(box, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Steps(15);
    EXPECT_EQ(box.Position(), Vector3(0.0f));
    // A tween that is waiting out its delay already counts as playing.
    EXPECT_TRUE(move.IsPlaying());
    // The box is moved while the delay still runs. The start must be read when the delay ends, so
    // half of the way from 4 to 10 gives 7; a start read on creation would give 5.
    box.SetPosition({4.0f, 0.0f, 0.0f});
    Steps(15 + 30);
    EXPECT_NEAR(box.Position().x, 7.0f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
    engine::Transform& a = Make("A");
    engine::Transform& b = Make("B");
    std::vector<std::string> completed;
    Tween stopped = tweens.Move(a, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { completed.push_back("a"); });
    Tween finished = tweens.Move(b, {10.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { completed.push_back("b"); });
    Steps(30);
    // The ease is left at its default, so the position is recorded instead of being worked out.
    const Vector3 halfway = a.Position();
    stopped.Kill();
    finished.Kill(true);
    Steps(60);
    EXPECT_EQ(a.Position(), halfway);
    EXPECT_EQ(b.Position(), Vector3(10.0f, 0.0f, 0.0f));
    // Completion is reported for the tween killed with true; a plain kill stays silent.
    EXPECT_EQ(completed, std::vector<std::string>{"b"});
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(finished.IsActive());
    // Calls on ended tweens do nothing.
    finished.Kill(true);
    stopped.Rewind();
    EXPECT_EQ(a.Position(), halfway);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(TweenTest, RewindRestoresTheStartAndPausesUntilPlayed) {
    engine::Transform& box = Make("Box");
    box.SetLocalScale(Vector3(0.5f));
    Tween grow = tweens.Scale(box, 1.5f, 1.0f).SetEase(Ease::Linear);
    Steps(30);
    grow.Rewind();
    EXPECT_EQ(box.LocalScale(), Vector3(0.5f));
    EXPECT_TRUE(grow.IsActive());
    EXPECT_FALSE(grow.IsPlaying());
    // The tween is paused, so these frames must not move it.
    Steps(30);
    EXPECT_EQ(box.LocalScale(), Vector3(0.5f));
    grow.Play();
    // Playing resumes from time zero: 30 frames bring the scale from 0.5 to 1.0. If the rewind had
    // kept the elapsed time, it would reach 1.5.
    Steps(30);
    EXPECT_NEAR(box.LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(TweenTest, HandleOfAnEndedTweenNeverReachesTheTweenThatReusesItsSlot) {
    engine::Transform& box = Make("Box");
    Tween old = tweens.Move(box, {1.0f, 0.0f, 0.0f}, 0.1f);
    old.Kill();
    const Tween fresh = tweens.Move(box, {5.0f, 0.0f, 0.0f}, 0.5f);
    // Both calls go through the ended handle and must miss the new tween. A kill would stop it,
    // and a delay of 10 s would keep it from arriving within the 30 frames below.
    old.Kill();
    old.SetDelay(10.0f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_NE(old, fresh);
    Steps(30);
    EXPECT_EQ(box.Position(), Vector3(5.0f, 0.0f, 0.0f));
    // A default-made handle refers to no tween and can be queried like an ended one.
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    engine::Transform& scaled = Make("Scaled");
    engine::Transform& unscaled = Make("Unscaled");
    engine::Time::SetTimeScale(0.5f);
    const Tween slow = tweens.Move(scaled, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow unscaled time, so it finishes in 60 frames while the
    // other, at half speed, gets to 0.5.
    const Tween real = tweens.Move(unscaled, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Steps(60);
    EXPECT_EQ(unscaled.Position().x, 1.0f);
    EXPECT_NEAR(scaled.Position().x, 0.5f, 1e-4f);
    // With a time scale of zero the scaled tween stands still but stays active.
    engine::Time::SetTimeScale(0.0f);
    Steps(60);
    EXPECT_NEAR(scaled.Position().x, 0.5f, 1e-4f);
    EXPECT_TRUE(slow.IsActive());
    EXPECT_FALSE(real.IsActive());
}

TEST_F(TweenTest, JumpHopsAboveThePathAndLands) {
    engine::Transform& item = Make("Item", {0.0f, 1.0f, 0.0f});
    const Vector3 end{4.0f, 1.0f, 0.0f};
    const Tween jump = tweens.Jump(item, end, 2.0f, 1, 0.5f).SetEase(Ease::Linear);
    // Half of the 0.5 s is the top of the single hop: x is halfway at 2, and y is the path's 1
    // plus the height of 2.
    Steps(15);
    EXPECT_NEAR(item.Position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(item.Position().y, 3.0f, 1e-3f);
    Steps(15);
    EXPECT_EQ(item.Position(), end);
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(TweenTest, RotationTakesTheShortWayToItsAngles) {
    engine::Transform& door = Make("Door");
    door.SetLocalEulerAngles({0.0f, 170.0f, 0.0f});
    const Tween turn = tweens.LocalRotate(door, {0.0f, -170.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Steps(30);
    // From 170 to -170 the short way is 20 degrees through 180, the long way 340 degrees through
    // 0. The halfway point tells them apart, and measuring the angle between rotations avoids
    // comparing Euler angles, which are not unique.
    EXPECT_NEAR(engine::Quaternions::Angle(door.LocalRotation(), engine::Quaternions::Euler(0.0f, 180.0f, 0.0f)),
                0.0f, 0.05f);
    Steps(30);
    EXPECT_NEAR(engine::Quaternions::Angle(door.LocalRotation(), engine::Quaternions::Euler(0.0f, -170.0f, 0.0f)),
                0.0f, 0.01f);
    EXPECT_FALSE(turn.IsActive());
}

TEST_F(TweenTest, FadeAndFloatTweensReachTheirValues) {
    engine::GameObject& panel = scene.CreateGameObject("Panel");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    float volume = 1.0f;
    const Tween fade = tweens.Fade(group, 1.0f, 0.5f).SetEase(Ease::Linear);
    // The getter and setter capture volume by reference, so it must outlive the tween. This one
    // keeps the default ease, so its end value alone is checked.
    const Tween quiet = tweens.To([&] { return volume; }, [&](float v) { volume = v; }, 0.25f, 0.5f);
    Steps(15);
    EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
    Steps(15);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(volume, 0.25f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(quiet.IsActive());
}

} // namespace
