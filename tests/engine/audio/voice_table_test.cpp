/*
 * Tests the fixed-size table of voices and the life of a slot: a start fills it, stopping or
 * reaching the clip's end makes the voice finished, and a separate release empties it for the next
 * sound.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/voice_table.h"

namespace {

using engine::VoiceSettings;
using engine::VoiceTable;

std::shared_ptr<const engine::AudioClip> Clip() {
    return std::make_shared<const engine::AudioClip>("clip", std::vector<float>(100, 0.1f));
}

TEST(AudioVoiceTable, DropsNewSoundsWhenFullUntilSlotsAreReleased) {
    VoiceTable voices;
    for (engine::VoiceId id = 1; id <= VoiceTable::Capacity; ++id) {
        ASSERT_TRUE(voices.Start(id, Clip(), VoiceSettings{}));
    }
    // Id 100 has to be one that the loop did not use, so this relies on the capacity being below
    // 100. The refused sound does not push out an older one.
    EXPECT_FALSE(voices.Start(100, Clip(), VoiceSettings{}));
    EXPECT_TRUE(voices.IsPlaying(1));

    voices.Stop(1);
    EXPECT_FALSE(voices.IsPlaying(1));
    // A stopped voice still holds its slot (and clip) until the game thread releases it.
    EXPECT_FALSE(voices.Start(100, Clip(), VoiceSettings{}));
    voices.ReleaseFinished();
    EXPECT_TRUE(voices.Start(100, Clip(), VoiceSettings{}));
}

TEST(AudioVoiceTable, ReleasingLetsGoOfTheClip) {
    VoiceTable voices;
    auto clip = Clip();
    ASSERT_TRUE(voices.Start(1, clip, VoiceSettings{}));
    voices.Stop(1);
    // One reference is the test's own and the other is still held by the stopped voice's slot.
    EXPECT_EQ(clip.use_count(), 2);
    voices.ReleaseFinished();
    EXPECT_EQ(clip.use_count(), 1);
}

TEST(AudioVoiceTable, AdvanceEndsOneShotsAndWrapsLoops) {
    VoiceTable voices;
    ASSERT_TRUE(voices.Start(1, Clip(), VoiceSettings{1.0f, 1.0f, false}));
    ASSERT_TRUE(voices.Start(2, Clip(), VoiceSettings{1.0f, 1.0f, true}));
    for (engine::Voice& voice : voices.Voices()) {
        // The table also yields its empty slots, which carry NoVoice and have no clip to advance.
        if (voice.id != engine::NoVoice) {
            engine::AdvanceVoice(voice, 250.0);
            if (voice.id == 2) {
                // 250 positions through a 100-sample clip wrap twice, leaving 50.
                EXPECT_DOUBLE_EQ(voice.position, 50.0);
            }
        }
    }
    EXPECT_FALSE(voices.IsPlaying(1));
    EXPECT_TRUE(voices.IsPlaying(2));
}

} // namespace
