/*
 * Checks track sampling, time wrapping and event windows on bare clips, with no animator or scene.
 * The event test is table-driven: a Window row gives the loop flag and the playhead span, and the
 * names gathered by the callback must match the row in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace {

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::TrackProperty;
using engine::Vector3;

TEST(AnimationTrack, InterpolatesBetweenKeysAndHoldsBeyondThem) {
    const AnimationTrack track{"", TrackProperty::LocalPosition,
                               {{0.5f, {0.0f, 0.0f, 0.0f}}, {1.0f, {2.0f, 4.0f, 0.0f}}, {2.0f, {2.0f, 0.0f, 0.0f}}},
                               {}};
    EXPECT_EQ(track.Sample(0.0f, 0.0f), Vector3(0.0f));
    // Halfway between the keys at 0.5 and 1.0, so half of (2, 4, 0).
    EXPECT_EQ(track.Sample(0.75f, 0.0f), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(track.Sample(1.5f, 0.0f), Vector3(2.0f, 2.0f, 0.0f));
    EXPECT_EQ(track.Sample(5.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f));
}

TEST(AnimationClip, PassTimeWrapsLoopsAndHoldsTheEndsOfOthers) {
    AnimationClip clip;
    clip.Loop = true;
    // Relies on a default clip length of 1 second: 2.25 is two passes plus 0.25.
    EXPECT_FLOAT_EQ(clip.PassTime(2.25f), 0.25f);
    clip.Loop = false;
    EXPECT_EQ(clip.PassTime(2.25f), 1.0f);
    EXPECT_EQ(clip.PassTime(-0.5f), 0.0f);
}

struct Window {
    bool loop;
    float from;
    float to;
    // Decides whether an event exactly on `from` fires. One exactly on `to` does, so back-to-back
    // windows neither repeat nor miss an event.
    bool includeFrom;
    std::vector<std::string> fired;
};

class AnimationEventWindows : public ::testing::TestWithParam<Window> {};

TEST_P(AnimationEventWindows, FireWhatThePlayheadPasses) {
    const Window& window = GetParam();
    AnimationClip clip;
    clip.Loop = window.loop;
    clip.Events = {{0.0f, "start"}, {0.5f, "middle"}, {1.0f, "end"}};
    std::vector<std::string> fired;
    clip.ForEachEventPassed(window.from, window.to, window.includeFrom,
                            [&](const engine::AnimationClipEvent& event) { fired.push_back(event.Name); });
    EXPECT_EQ(fired, window.fired);
}

// In the long looping row, 0.9 to 2.6 crosses the seams at 1.0 and 2.0, and at both "end" fires
// before the "start" of the next pass.
INSTANTIATE_TEST_SUITE_P(
    AnimationEventWindowTable, AnimationEventWindows,
    ::testing::Values(Window{false, 0.0f, 0.1f, true, {"start"}}, Window{false, 0.0f, 0.1f, false, {}},
                      Window{false, 0.4f, 0.5f, false, {"middle"}}, Window{false, 0.5f, 0.6f, false, {}},
                      Window{false, 0.9f, 3.0f, false, {"end"}},
                      Window{true, 0.9f, 2.6f, false, {"end", "start", "middle", "end", "start", "middle"}},
                      Window{true, 1.2f, 1.2f, false, {}}));

} // namespace
