/*
 * Tests the audio system as a service of a runtime: which backend it starts with, how voices age
 * as frames are stepped, and how voice ids behave when the backend is replaced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::shared_ptr<const engine::AudioClip> TenthClip() {
    return std::make_shared<const engine::AudioClip>("tenth", std::vector<float>(4410, 0.1f));
}

TEST(AudioSystem, StartsSilentAndRunsVoicesOnTheFrameClock) {
    engine::Runtime runtime;
    engine::AudioSystem& audio = runtime.Service<engine::AudioSystem>();
    ASSERT_NE(dynamic_cast<engine::SilentAudioBackend*>(&audio.Backend()), nullptr);

    const engine::VoiceId voice = audio.Play(TenthClip(), engine::VoiceSettings{});
    ASSERT_NE(voice, engine::NoVoice);
    // The 0.1 s clip covers 6 frames. It is checked after 5 and after 7, leaving out the sixth,
    // where rounding could decide either way.
    for (int frame = 0; frame < 5; ++frame) {
        runtime.Step(Frame);
    }
    EXPECT_TRUE(audio.IsPlaying(voice));
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST(AudioSystem, VoiceIdsStayUniqueAcrossABackendChange) {
    engine::Runtime runtime;
    engine::AudioSystem& audio = runtime.Service<engine::AudioSystem>();
    const auto clip = TenthClip();
    // Both sounds loop, so neither can end on its own and blur the result.
    const engine::VoiceId old = audio.Play(clip, engine::VoiceSettings{1.0f, 1.0f, true});

    audio.SetBackend(std::make_unique<engine::SilentAudioBackend>());
    const engine::VoiceId fresh = audio.Play(clip, engine::VoiceSettings{1.0f, 1.0f, true});
    // If numbering started over with the new backend, the old id would equal the fresh one and
    // asking about it would report the wrong sound.
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(audio.IsPlaying(fresh));
    // The old backend's sound ended with it; its id names nothing in the new one.
    EXPECT_FALSE(audio.IsPlaying(old));
}

} // namespace
