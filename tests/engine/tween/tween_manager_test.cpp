/*
 * Tests what the tween service does when targets, tweens or whole runtimes go away, sometimes in
 * the middle of a callback. Tweens are held through handles, which may outlive what they refer to
 * and must then report inactive and ignore calls. Completion counters and the service's active
 * count show whether a tween finished, was dropped or is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "tween_fixture.h"

namespace {

using engine::Sequence;
using engine::Tween;
using engine::Vector3;
using tween_test::TweenTest;

// Run under the address sanitizer: a tween must not touch its target once the target is gone.
TEST_F(TweenTest, TweensOfADestroyedObjectAreDroppedQuietly) {
    engine::GameObject& doomed = scene.CreateGameObject("Doomed");
    auto& group = doomed.AddComponent<engine::CanvasGroup>();
    engine::Transform& survivor = Make("Survivor");
    int completions = 0;
    const Tween move = tweens.Move(doomed.GetTransform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    const Tween fade = tweens.Fade(group, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    // The part that uses the doomed object begins at 0.5 s, long after the destruction at frame
    // 10. The sequence must still go as a whole, including its part on the survivor.
    Sequence both = tweens.CreateSequence();
    both.Append(tweens.MoveX(survivor, 1.0f, 0.5f))
        .Append(tweens.Scale(doomed.GetTransform(), 2.0f, 0.5f))
        .OnComplete([&] { ++completions; });
    Steps(10);
    engine::Object::Destroy(doomed);
    // Two seconds outlast all the tweens, so one that had merely kept running would have completed
    // and raised the counter.
    Steps(120);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(both.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbackThatDestroysAnAnimatedObjectAtOnceEndsItsSequence) {
    engine::Transform& box = Make("Box");
    engine::GameObject& doomed = scene.CreateGameObject("Doomed");
    Sequence sequence = tweens.CreateSequence();
    // The move ends after 0.1 s and destroys the joined scale's target while the sequence itself
    // is being played. The doomed reference must not be used after that.
    sequence.Append(tweens.MoveX(box, 1.0f, 0.1f).OnComplete([&] { runtime.Scenes().DestroyImmediate(doomed); }))
        .Join(tweens.Scale(doomed.GetTransform(), 2.0f, 0.5f));
    Steps(30);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(box.Position().x, 1.0f);
}

TEST_F(TweenTest, KillTweensOfEndsOnlyThatObjectsTweensAndSequences) {
    engine::Transform& target = Make("Target");
    engine::Transform& other = Make("Other");
    int completions = 0;
    const Tween move = tweens.Move(target, {2.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
    const Tween scale = tweens.Scale(target, 3.0f, 1.0f);
    const Tween elsewhere = tweens.Move(other, {2.0f, 0.0f, 0.0f}, 1.0f);
    Sequence mixed = tweens.CreateSequence();
    mixed.Append(tweens.Scale(other, 2.0f, 0.5f)).Append(tweens.MoveY(target, 1.0f, 0.5f));
    Steps(6);

    // The three are the move, the scale and the mixed sequence, which counts once although one of
    // its parts belongs to the other object.
    EXPECT_EQ(tweens.KillTweensOf(target.GetGameObject(), true), 3);
    // x = 2 comes from the move and y = 1 from the sequence's second part, which had not begun
    // after 6 frames but is completed as well.
    EXPECT_EQ(target.Position(), Vector3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(target.LocalScale(), Vector3(3.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(mixed.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_EQ(tweens.KillTweensOf(target.GetGameObject()), 0);
}

TEST_F(TweenTest, TweensMadeInACallbackStartOnTheNextFrame) {
    engine::Transform& box = Make("Box");
    std::vector<float> seen;
    Tween follow;
    // The lambda captures first by reference before it is initialised. That works because the
    // callback runs during a later step, when the handle has been assigned.
    const Tween first = tweens.MoveX(box, 1.0f, 0.5f).OnComplete([&] {
        follow = tweens.MoveX(box, 2.0f, 0.5f).SetEase(engine::Ease::Linear);
        // A callback may end its own tween again, or any other, without harm.
        first.Kill(true);
    });
    Steps(30);
    EXPECT_EQ(box.Position().x, 1.0f);
    EXPECT_TRUE(follow.IsActive());
    // The follow-up was made during frame 30 and starts on frame 31, so 15 frames are half of its
    // way from 1 to 2.
    Steps(15);
    EXPECT_NEAR(box.Position().x, 1.5f, 1e-4f);
    Steps(15);
    EXPECT_EQ(box.Position().x, 2.0f);
}

TEST(TweenHandles, NeverReachATweenOfAnotherRuntime) {
    Tween kept;
    {
        engine::Runtime runtime;
        engine::Transform& box = runtime.Scenes().CreateScene("First").CreateGameObject("Box").GetTransform();
        kept = engine::TweenManager::Get().Scale(box, 2.0f, 1.0f);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    // The box and its runtime are gone here, so completing through the old handle must do nothing
    // rather than write an end value.
    kept.Kill(true);
    engine::Runtime next;
    engine::Transform& box = next.Scenes().CreateScene("Second").CreateGameObject("Box").GetTransform();
    // It is made just like the kept one, as the first tween of its runtime, so the handles must
    // differ by more than their place in the service.
    const Tween fresh = engine::TweenManager::Get().Scale(box, 2.0f, 1.0f);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_TRUE(fresh.IsActive());
}

} // namespace
