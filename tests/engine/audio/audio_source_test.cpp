/*
 * Tests the audio source component through a whole runtime, with a silent backend that records
 * what would have been heard. Calls on the source go through the audio system to that backend,
 * whose list of played sounds is inspected directly, while stepping the runtime moves the sounds
 * towards their end. The global volume is shared by the whole process, so the fixture sets it to
 * full before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A tenth of a second long.
std::shared_ptr<const engine::AudioClip> TenthClip(std::string name) {
    // 4410 samples at the default rate make 0.1 s, which is 6 frames at normal pitch; the step
    // counts below build on that.
    return std::make_shared<const engine::AudioClip>(std::move(name), std::vector<float>(4410, 0.1f));
}

// The fixture has the same name as the component, so the component must be written with its
// engine:: prefix inside these tests.
class AudioSource : public ::testing::Test {
protected:
    AudioSource() {
        engine::AudioSettings::SetGlobalVolume(1.0f);
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // The pointer is taken before ownership moves to the audio system, and stays usable as
        // long as that system keeps this backend.
        silent = backend.get();
        runtime.Service<engine::AudioSystem>().SetBackend(std::move(backend));
    }
    ~AudioSource() override { engine::AudioSettings::SetGlobalVolume(1.0f); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // The members below are built in this order and each needs the one before it, so they cannot
    // be rearranged.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& object = scene.CreateGameObject("speaker");
    engine::AudioSource& source = object.AddComponent<engine::AudioSource>();
    engine::SilentAudioBackend* silent = nullptr;
};

TEST_F(AudioSource, PlayIsRecordedWithVolumeTimesGlobalVolumeAndPitch) {
    source.SetClip(TenthClip("pop"));
    source.SetVolume(0.8f);
    source.SetPitch(1.2f);
    engine::AudioSettings::SetGlobalVolume(0.5f);
    Steps(3);
    // The record is made during Play itself, so no step is needed before checking it. The volume
    // is 0.8 x 0.5 = 0.4, and the time is that of the three frames already run.
    source.Play();

    ASSERT_EQ(silent->Played().size(), 1u);
    const engine::PlayedSound& played = silent->Played().front();
    EXPECT_EQ(played.clipName, "pop");
    EXPECT_FLOAT_EQ(played.volume, 0.4f);
    EXPECT_FLOAT_EQ(played.pitch, 1.2f);
    EXPECT_FLOAT_EQ(played.time, 3 * Frame);
    EXPECT_TRUE(source.IsPlaying());
}

// A volume of zero does not suppress the play: it is still recorded, so a test can see that a
// sound was asked for.
TEST_F(AudioSource, SoundOffRecordsSilentPlays) {
    engine::AudioSettings::SetGlobalVolume(0.0f);
    source.SetClip(TenthClip("chime"));
    source.Play();
    ASSERT_EQ(silent->Played().size(), 1u);
    EXPECT_FLOAT_EQ(silent->Played().front().volume, 0.0f);
}

TEST_F(AudioSource, PlaysForTheClipLengthAtItsPitch) {
    source.SetClip(TenthClip("step"));
    source.SetPitch(0.5f);
    source.Play();
    // At half pitch the 0.1 s clip lasts 0.2 s, or 12 frames. Checking after 11 and 13 avoids
    // depending on rounding at exactly 12.
    Steps(11);
    EXPECT_TRUE(source.IsPlaying());
    Steps(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSource, PitchSetWhilePlayingTakesEffectAtOnce) {
    source.SetClip(TenthClip("step"));
    source.Play();
    source.SetPitch(2.0f);
    // At double pitch the clip takes 3 frames instead of 6, so being finished after 4 proves that
    // the new pitch reached the running sound.
    Steps(4);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSource, LoopKeepsPlayingUntilStopped) {
    source.SetClip(TenthClip("wind"));
    source.SetLoop(true);
    source.Play();
    // Half a second, five times the clip's length.
    Steps(30);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSource, PlayAgainRestartsAndMuteSilences) {
    source.SetClip(TenthClip("chop"));
    source.SetMute(true);
    source.Play();
    Steps(4);
    source.Play();
    Steps(4);
    // Restarted four frames ago, so not yet at its end.
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(silent->Played().size(), 2u);
    EXPECT_FLOAT_EQ(silent->Played()[1].volume, 0.0f);
}

TEST_F(AudioSource, NewClipStopsTheOldOne) {
    source.SetClip(TenthClip("a"));
    // Looping rules out that the old clip simply ran out.
    source.SetLoop(true);
    source.Play();
    source.SetClip(TenthClip("b"));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSource, SwitchedOffSourceIsSilentAndCannotPlay) {
    source.SetClip(TenthClip("loop"));
    source.SetLoop(true);
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // The refused second Play left no record either.
    EXPECT_EQ(silent->Played().size(), 1u);
}

TEST_F(AudioSource, NoClipPlaysNothing) {
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(silent->Played().empty());
}

TEST_F(AudioSource, OneShotScalesVolumeAndOutlivesStop) {
    source.SetClip(TenthClip("main"));
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(TenthClip("coin"), 0.5f);
    source.Stop();

    ASSERT_EQ(silent->Played().size(), 2u);
    EXPECT_EQ(silent->Played()[1].clipName, "coin");
    // Source volume 0.5 x one-shot scale 0.5, with the global volume at 1.
    EXPECT_FLOAT_EQ(silent->Played()[1].volume, 0.25f);
    // Only the main clip counts as the source playing.
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSource, DestroyedSourceStopsItsSound) {
    source.SetClip(TenthClip("loop"));
    source.SetLoop(true);
    source.Play();
    // Nothing else has played in this runtime, so the source's sound is its first voice.
    const engine::VoiceId voice = 1;
    ASSERT_TRUE(silent->IsPlaying(voice));
    runtime.Scenes().Destroy(object);
    // The sound is checked after a step, which gives the destruction time to be carried out. The
    // clip loops, so it could not have ended by itself in that frame.
    runtime.Step(Frame);
    EXPECT_FALSE(silent->IsPlaying(voice));
}

} // namespace
