/*
 * Tests the backend that plays nothing but keeps time and a history of starts. Time is passed in
 * through Update, so the tests decide exactly how far each voice has read into its clip. The
 * global volume is process-wide state and is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/audio/silent_audio_backend.h"

namespace {

using engine::SilentAudioBackend;
using engine::VoiceSettings;

// A tenth of a second long.
std::shared_ptr<const engine::AudioClip> TenthClip(std::string name = "tenth") {
    return std::make_shared<const engine::AudioClip>(std::move(name), std::vector<float>(4410, 0.1f));
}

class AudioSilentBackend : public ::testing::Test {
protected:
    void SetUp() override { engine::AudioSettings::SetGlobalVolume(1.0f); }
    void TearDown() override { engine::AudioSettings::SetGlobalVolume(1.0f); }
    SilentAudioBackend backend;
};

TEST_F(AudioSilentBackend, RecordsEachStartWithTheGlobalVolumeApplied) {
    engine::AudioSettings::SetGlobalVolume(0.5f);
    ASSERT_TRUE(backend.Start(1, TenthClip("pop"), VoiceSettings{0.8f, 1.5f, false}));
    // Changed after the first start, yet the first record below still shows 0.8 x 0.5 = 0.4: the
    // volume is fixed in the history when the sound starts.
    engine::AudioSettings::SetGlobalVolume(0.0f);
    ASSERT_TRUE(backend.Start(2, TenthClip("chime"), VoiceSettings{}));

    ASSERT_EQ(backend.Played().size(), 2u);
    EXPECT_EQ(backend.Played()[0].clipName, "pop");
    EXPECT_FLOAT_EQ(backend.Played()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(backend.Played()[0].pitch, 1.5f);
    EXPECT_EQ(backend.Played()[1].clipName, "chime");
    EXPECT_FLOAT_EQ(backend.Played()[1].volume, 0.0f);
}

TEST_F(AudioSilentBackend, VoicesLastTheirClipAtTheirPitch) {
    ASSERT_TRUE(backend.Start(1, TenthClip(), VoiceSettings{1.0f, 1.0f, false}));
    ASSERT_TRUE(backend.Start(2, TenthClip(), VoiceSettings{1.0f, 2.0f, false}));
    ASSERT_TRUE(backend.Start(3, TenthClip(), VoiceSettings{1.0f, 1.0f, true}));
    // At 0.07 s the normal voice is inside its 0.1 s clip, while the double-pitch one ended at
    // 0.05 s. The next update brings the total to 0.14 s, past the end for voice 1, but voice 3
    // loops.
    backend.Update(0.07f);
    EXPECT_TRUE(backend.IsPlaying(1));
    EXPECT_FALSE(backend.IsPlaying(2));
    backend.Update(0.07f);
    EXPECT_FALSE(backend.IsPlaying(1));
    EXPECT_TRUE(backend.IsPlaying(3));
}

TEST_F(AudioSilentBackend, PitchChangedMidSoundChangesWhenItEnds) {
    ASSERT_TRUE(backend.Start(1, TenthClip(), VoiceSettings{}));
    backend.Update(0.04f);
    backend.Change(1, VoiceSettings{1.0f, 0.5f, false});
    // 0.04 s read, 0.06 s left at half speed: 0.12 s more.
    backend.Update(0.1f);
    EXPECT_TRUE(backend.IsPlaying(1));
    // The previous update brought the position to 0.04 + 0.05 = 0.09 s. This one adds 0.015 s and
    // passes the end at 0.1 s.
    backend.Update(0.03f);
    EXPECT_FALSE(backend.IsPlaying(1));
}

TEST_F(AudioSilentBackend, KeepsOnlyTheLatestStarts) {
    for (engine::VoiceId id = 1; id <= SilentAudioBackend::HistoryLimit + 5; ++id) {
        ASSERT_TRUE(backend.Start(id, TenthClip(std::to_string(id)), VoiceSettings{}));
        // Stopping and updating before the next start keeps live voices from piling up, so the
        // loop tests the history limit and not a limit on voices.
        backend.Stop(id);
        backend.Update(0.0f);
    }
    ASSERT_EQ(backend.Played().size(), SilentAudioBackend::HistoryLimit);
    // Five more starts than the history holds push out the clips named 1 to 5.
    EXPECT_EQ(backend.Played().front().clipName, "6");
    EXPECT_EQ(backend.Played().back().clipName, std::to_string(SilentAudioBackend::HistoryLimit + 5));
}

} // namespace
