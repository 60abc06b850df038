/*
 * Drives sequences through simulated frames and checks which callbacks ran, in what order, and
 * where the animated objects ended up. Parts are placed on a shared timeline by inserting,
 * appending or joining, and the fixture's runtime then advances that timeline. Callbacks write
 * into a local journal captured by reference, so comparing the journal checks order and count
 * together. Frame counts are chosen against part durations at 60 frames per second, so changing a
 * duration means changing the steps too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "support/test_support.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;
using tween_test::TweenTest;
using Journal = std::vector<std::string>;

TEST_F(TweenTest, SequencePlaysPartsByTheirTimeNotTheOrderTheyWereAdded) {
    engine::Transform& box = Make("Box");
    Journal journal;
    Sequence sequence = tweens.CreateSequence();
    // The later move is inserted first on purpose. The timeline is first move 0 to 0.25, callback
    // at 0.3, second move 0.5 to 0.75, and the appended callback at the end, 0.75.
    sequence.Insert(0.5f, tweens.MoveX(box, 2.0f, 0.25f).OnComplete([&] { journal.push_back("second"); }))
        .Insert(0.0f, tweens.MoveX(box, 1.0f, 0.25f).OnComplete([&] { journal.push_back("first"); }))
        .InsertCallback(0.3f, [&] { journal.push_back("between"); })
        .AppendCallback([&] { journal.push_back("end"); });
    sequence.OnComplete([&] { journal.push_back("complete"); });

    runtime.Step(0.6f);
    // One long frame crossed everything so far, in time order; the later move took over from the first.
    EXPECT_EQ(journal, (Journal{"first", "between"}));
    // The total is now 0.8 s, past the end at 0.75, so the second move, the end callback and the
    // sequence's own completion all fall into this one step.
    runtime.Step(0.2f);
    EXPECT_EQ(journal, (Journal{"first", "between", "second", "end", "complete"}));
    EXPECT_EQ(box.Position().x, 2.0f);
    EXPECT_FALSE(sequence.IsActive());
}

// A hop: up while moving across, then down on y alone, starting from the top the first move reached.
TEST_F(TweenTest, SequencedMovesPickUpWhereTheEarlierOneEnded) {
    engine::Transform& item = Make("Item", {0.0f, 1.0f, 0.0f});
    int completions = 0;
    Sequence jump = tweens.CreateSequence();
    // The fall animates y alone and has to read its start when it begins, at 0.6 s. Had it read y
    // on creation it would start from 1, and there would be no fall from 4.
    jump.Insert(0.0f, tweens.Move(item, {2.0f, 4.0f, 1.0f}, 0.6f).SetEase(Ease::OutQuad))
        .Insert(0.6f, tweens.MoveY(item, 1.0f, 0.6f).SetEase(Ease::InQuad))
        .OnComplete([&] { ++completions; });
    Steps(36);
    EXPECT_EQ(item.Position(), Vector3(2.0f, 4.0f, 1.0f));
    Steps(18);
    // 18 frames are half of the 0.6 s fall. InQuad has covered 0.5 * 0.5 = 0.25 of the 3 units by
    // then, so y is 3.25.
    EXPECT_NEAR(item.Position().y, 4.0f - 3.0f * 0.25f, 1e-3f);
    Steps(18);
    EXPECT_EQ(item.Position(), Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_EQ(completions, 1);
}

// Fade in, hold, fade out.
TEST_F(TweenTest, SequenceWithIntervalHoldsBetweenItsParts) {
    engine::GameObject& label = scene.CreateGameObject("Label");
    auto& group = label.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    Sequence show = tweens.CreateSequence();
    // Three parts of one second make 180 frames. The checks fall at 1.0 s, 1.5 s in the middle of
    // the hold, and 3.0 s.
    show.Append(tweens.Fade(group, 1.0f, 1.0f)).AppendInterval(1.0f).Append(tweens.Fade(group, 0.0f, 1.0f));
    Steps(60);
    EXPECT_EQ(group.Alpha(), 1.0f);
    Steps(30);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(show.IsActive());
    Steps(90);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(show.IsActive());
}

TEST_F(TweenTest, JoinedTweensPlayTogether) {
    engine::Transform& box = Make("Box");
    Sequence sequence = tweens.CreateSequence();
    // Join gives the scale the start time of the move appended just before it, so both run from
    // 0.5 to 1.0 s.
    sequence.AppendInterval(0.5f)
        .Append(tweens.MoveX(box, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Join(tweens.Scale(box, 3.0f, 0.5f).SetEase(Ease::Linear));
    // 45 frames are 0.75 s, halfway through both parts: x is 0.5 and the scale, going from 1 to 3,
    // is 2.
    Steps(45);
    EXPECT_NEAR(box.Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(box.LocalScale().x, 2.0f, 1e-4f);
}

struct SequenceLoopCase {
    LoopType type;
    Journal journal;
    float endX;
};

class TweenSequenceLoops : public TweenTest, public ::testing::WithParamInterface<SequenceLoopCase> {};

// Events fire on every pass that plays forward; Yoyo passes backward fire none.
TEST_P(TweenSequenceLoops, FireEventsOnEachForwardPass) {
    const SequenceLoopCase& loops = GetParam();
    engine::Transform& box = Make("Box");
    Journal journal;
    // The move's callback raises this after use, so the number in an entry counts forward passes,
    // not loops. With Yoyo the third loop is the second forward pass and logs start1 and moved1.
    int pass = 0;
    Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback([&] { journal.push_back("start" + std::to_string(pass)); })
        .Append(tweens.MoveX(box, 1.0f, 0.5f).OnComplete([&] { journal.push_back("moved" + std::to_string(pass++)); }))
        .SetLoops(3, loops.type);
    // Three loops of 0.5 s take 90 frames.
    Steps(90);
    EXPECT_EQ(journal, loops.journal);
    EXPECT_EQ(box.Position().x, loops.endX);
    EXPECT_FALSE(sequence.IsActive());
}

// An odd number of Yoyo loops ends on a forward pass, so both types leave x at 1 and the journals
// tell them apart.
INSTANTIATE_TEST_SUITE_P(
    TweenSequenceLoopTypes, TweenSequenceLoops,
    ::testing::Values(SequenceLoopCase{LoopType::Restart, {"start0", "moved0", "start1", "moved1", "start2", "moved2"}, 1.0f},
                      SequenceLoopCase{LoopType::Yoyo, {"start0", "moved0", "start1", "moved1"}, 1.0f}));

TEST_F(TweenTest, NestedSequencePlaysAsOnePartOfEveryLoop) {
    engine::Transform& box = Make("Box");
    Journal journal;
    Sequence inner = tweens.CreateSequence();
    inner.AppendCallback([&] { journal.push_back("inner"); }).Append(tweens.MoveX(box, 1.0f, 0.25f));
    Sequence outer = tweens.CreateSequence();
    // A loop is 0.25 s of waiting plus 0.25 s of the inner sequence, so two loops fill the 60
    // frames. The inner callback has to fire again in the second loop.
    outer.AppendInterval(0.25f).Append(inner).AppendCallback([&] { journal.push_back("outer"); }).SetLoops(2);
    Steps(60);
    EXPECT_EQ(journal, (Journal{"inner", "outer", "inner", "outer"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, KillingASequenceWithCompleteRunsItsRemainingEventsInOrder) {
    engine::Transform& box = Make("Box");
    Journal journal;
    Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback([&] { journal.push_back("a"); })
        .Append(tweens.MoveX(box, 3.0f, 1.0f))
        .AppendCallback([&] { journal.push_back("b"); })
        .Append(tweens.MoveX(box, 5.0f, 1.0f))
        .OnComplete([&] { journal.push_back("done"); });
    // After 10 frames the first move is still under way and "a" alone has fired. Completing must
    // run "b", carry the second move to 5 and then report "done".
    Steps(10);
    sequence.Kill(true);
    EXPECT_EQ(journal, (Journal{"a", "b", "done"}));
    EXPECT_EQ(box.Position().x, 5.0f);
}

TEST_F(TweenTest, RewindingASequenceRestoresTheEarliestStartValues) {
    engine::Transform& box = Make("Box", {1.0f, 0.0f, 0.0f});
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.MoveX(box, 3.0f, 0.5f)).Append(tweens.MoveX(box, 6.0f, 0.5f));
    // At 0.75 s both moves have begun, from x = 1 and x = 3. Rewinding has to end on the first
    // move's start; stopping at the second's would leave x at 3.
    Steps(45);
    sequence.Rewind();
    EXPECT_EQ(box.Position().x, 1.0f);
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Play();
    Steps(60);
    EXPECT_EQ(box.Position().x, 6.0f);
}

TEST_F(TweenTest, SequenceRefusesPartsThatAreNotFresh) {
    test_support::LogCapture log;
    engine::Transform& box = Make("Box");
    const Tween running = tweens.MoveX(box, 1.0f, 1.0f);
    Sequence sequence = tweens.CreateSequence();
    sequence.AppendInterval(1.0f);
    Steps(1);
    // The first warning: the sequence has already been stepped, so it takes no more parts.
    sequence.Append(tweens.MoveX(box, 2.0f, 1.0f));
    Sequence other = tweens.CreateSequence();
    Tween nested = tweens.Scale(box, 2.0f, 1.0f);
    // Two more warnings: one for a tween that already runs by itself, one for adding the same
    // tween twice. The first append of nested is accepted, as no frame has passed since it was
    // made.
    other.Append(running).Append(nested).Append(nested);
    // The last two warnings: once a tween belongs to a sequence, its own handle can neither delay
    // nor kill it. A delay of 3 s would leave the scale at 1 in the check below.
    nested.SetDelay(3.0f).Kill();

    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
    EXPECT_TRUE(running.IsActive());
    EXPECT_TRUE(nested.IsActive());
    // The refused tween still runs on its own; the accepted one runs in its sequence, undelayed.
    Steps(60);
    EXPECT_EQ(box.Position().x, 2.0f);
    EXPECT_EQ(box.LocalScale(), Vector3(2.0f));
}

} // namespace
