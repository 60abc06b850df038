/*
 * Feeds small hand-made clips through MixVoices and checks the samples that come out, without any
 * audio device. Each test starts voices in a VoiceTable, mixes a number of output frames and then
 * asks the table whether the voices are still playing, since mixing also moves them along and ends
 * them. The settings are given as volume, pitch and loop, in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_mixer.h"

namespace {

using engine::AudioClip;
using engine::VoiceSettings;
using engine::VoiceTable;

constexpr int Rate = AudioClip::DefaultSampleRate;

std::shared_ptr<const AudioClip> ClipOf(std::vector<float> samples, int rate = Rate) {
    return std::make_shared<const AudioClip>("test", std::move(samples), rate);
}

// The buffer starts at 123, far outside the sample range, so a frame the mixer left unwritten or
// merely added to would show up in the comparison.
std::vector<float> Mix(VoiceTable& voices, std::size_t frames, float globalVolume = 1.0f, int outputRate = Rate) {
    std::vector<float> out(frames, 123.0f);
    engine::MixVoices(voices, out, outputRate, globalVolume);
    return out;
}

// 0.5 sample x 0.5 voice x 0.5 global = 0.125. These are powers of two, so exact comparison holds.
// Frames past the clip's end must be written as silence.
TEST(AudioMixer, AppliesVoiceAndGlobalVolumeThenEnds) {
    VoiceTable voices;
    ASSERT_TRUE(voices.Start(1, ClipOf(std::vector<float>(4, 0.5f)), VoiceSettings{0.5f, 1.0f, false}));
    const std::vector<float> out = Mix(voices, 6, 0.5f);
    EXPECT_EQ(out, (std::vector<float>{0.125f, 0.125f, 0.125f, 0.125f, 0.0f, 0.0f}));
    EXPECT_FALSE(voices.IsPlaying(1));
}

// Each output frame moves half a sample, so 4 samples last 8 frames. Frame 7 reads position 3.5,
// halfway between 0.6 and silence.
TEST(AudioMixer, HalfPitchInterpolatesBetweenSamples) {
    VoiceTable voices;
    ASSERT_TRUE(voices.Start(1, ClipOf({0.0f, 0.2f, 0.4f, 0.6f}), VoiceSettings{1.0f, 0.5f, false}));
    const std::vector<float> out = Mix(voices, 10);
    // The last sample fades toward silence rather than stopping dead.
    const std::vector<float> expected{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6f) << i;
    }
    EXPECT_FALSE(voices.IsPlaying(1));
}

TEST(AudioMixer, DoublePitchAndClipRateSetTheLength) {
    VoiceTable voices;
    ASSERT_TRUE(voices.Start(1, ClipOf(std::vector<float>(10, 0.5f)), VoiceSettings{1.0f, 2.0f, false}));
    // A clip recorded at half the device rate plays each of its samples twice as long.
    ASSERT_TRUE(voices.Start(2, ClipOf(std::vector<float>(10, 0.25f), Rate / 2), VoiceSettings{}));
    const std::vector<float> out = Mix(voices, 24);
    // Voice 1 reads position 8 here, its last frame, so both voices add up: 0.5 + 0.25. At double
    // pitch its 10 samples last 5 frames.
    EXPECT_FLOAT_EQ(out[4], 0.75f);
    EXPECT_FLOAT_EQ(out[5], 0.25f);
    // Position 9, the last whole sample of voice 2. Frame 19 would already be fading, and from
    // frame 20 on the voice is over.
    EXPECT_FLOAT_EQ(out[18], 0.25f);
    EXPECT_FLOAT_EQ(out[20], 0.0f);
    EXPECT_FALSE(voices.IsPlaying(1));
    EXPECT_FALSE(voices.IsPlaying(2));
}

TEST(AudioMixer, LoopWrapsAcrossItsSeam) {
    VoiceTable voices;
    ASSERT_TRUE(voices.Start(1, ClipOf({0.0f, 0.2f, 0.4f, 0.6f}), VoiceSettings{1.0f, 0.5f, true}));
    const std::vector<float> out = Mix(voices, 12);
    EXPECT_NEAR(out[7], 0.3f, 1e-6f);  // halfway from the last sample back to the first
    EXPECT_NEAR(out[8], 0.0f, 1e-6f);
    EXPECT_NEAR(out[11], 0.3f, 1e-6f);
    EXPECT_TRUE(voices.IsPlaying(1));
}

// Three voices sum to 2.4, -2.4 and 0.6: the first two are cut to the limits, and the third shows
// that a sum within range is not scaled down.
TEST(AudioMixer, ClampsTheSum) {
    VoiceTable voices;
    for (engine::VoiceId id = 1; id <= 3; ++id) {
        ASSERT_TRUE(voices.Start(id, ClipOf({0.8f, -0.8f, 0.2f}), VoiceSettings{}));
    }
    const std::vector<float> out = Mix(voices, 3);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_EQ(out[1], -1.0f);
    EXPECT_NEAR(out[2], 0.6f, 1e-6f);
}

// The position stays at 0, so the first sample repeats and the voice neither runs backwards nor
// ends.
TEST(AudioMixer, PitchAtOrBelowZeroHoldsTheVoiceInsideItsClip) {
    VoiceTable voices;
    ASSERT_TRUE(voices.Start(1, ClipOf({0.5f, 0.1f}), VoiceSettings{1.0f, -2.0f, false}));
    const std::vector<float> out = Mix(voices, 4);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(voices.IsPlaying(1));
}

TEST(AudioMixer, StoppedVoicesAreNotHeard) {
    VoiceTable voices;
    ASSERT_TRUE(voices.Start(1, ClipOf({0.5f, 0.5f}), VoiceSettings{}));
    voices.Stop(1);
    EXPECT_EQ(Mix(voices, 2), (std::vector<float>{0.0f, 0.0f}));
}

} // namespace
