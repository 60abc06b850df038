/*
 * Opens the real SDL backend under driver names chosen through the environment, so the tests need
 * no sound card. One driver cannot open and must lead to the silent fallback, and the other is
 * used to start, change and stop a voice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "support/test_support.h"

namespace {

using test_support::LogCapture;
using test_support::ScopedEnv;

TEST(AudioSdlBackend, FallsBackToSilentAndSaysWhyWhenNoDeviceOpens) {
    // Must be set before the backend opens, as SDL reads the variable when it picks its audio
    // driver.
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    const LogCapture log;
    const std::unique_ptr<engine::AudioBackend> backend = engine::SdlAudioBackend::OpenOrSilent();
    EXPECT_NE(dynamic_cast<engine::SilentAudioBackend*>(backend.get()), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"audio", "silently"}));
}

// SDL's dummy driver: a real device thread that mixes into nothing, no sound card needed.
TEST(AudioSdlBackend, PlaysAndStopsOnTheDummyDevice) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    const std::unique_ptr<engine::AudioBackend> backend = engine::SdlAudioBackend::OpenOrSilent();
    auto* device = dynamic_cast<engine::SdlAudioBackend*>(backend.get());
    // A null pointer here means that opening fell back to the silent backend, and the calls below
    // would have nothing to act on.
    ASSERT_NE(device, nullptr);
    EXPECT_GT(device->OutputRate(), 0);

    const auto clip = std::make_shared<const engine::AudioClip>("hum", std::vector<float>(4410, 0.2f));
    // Looping, so it cannot end by itself however fast the device thread runs.
    ASSERT_TRUE(device->Start(7, clip, engine::VoiceSettings{1.0f, 1.0f, true}));
    EXPECT_TRUE(device->IsPlaying(7));
    device->Change(7, engine::VoiceSettings{0.5f, 2.0f, true});
    EXPECT_TRUE(device->IsPlaying(7));
    device->Stop(7);
    EXPECT_FALSE(device->IsPlaying(7));
    device->Update(0.0f);
    // After the stop and an update, the test holds the last reference: the backend has let go of
    // the clip.
    EXPECT_EQ(clip.use_count(), 1);
}

} // namespace
