/*
 * Plays a clip twenty times through RandomPitchAudioPlay and checks that each pitch lies within
 * the configured limits and that the pitches vary. The random stream is seeded first, so a run
 * repeats the same draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/effects/random_pitch_audio_play.h"

namespace {

TEST(RandomPitchAudioPlay, PlaysAtAPitchDrawnFromTheRange) {
    engine::Random::InitState(99u);
    engine::Runtime runtime;
    engine::GameObject& speaker = runtime.Scenes().CreateScene("Game").CreateGameObject("Speaker");
    engine::AudioSource& source = speaker.AddComponent<engine::AudioSource>();
    source.SetClip(std::make_shared<const engine::AudioClip>("pop", std::vector<float>(4410, 0.1f)));
    game::RandomPitchAudioPlay& player = speaker.AddComponent<game::RandomPitchAudioPlay>();
    player.source = source.SelfRef<engine::AudioSource>();
    player.minPitch = 0.8f;
    player.maxPitch = 1.2f;

    // The set drops repeats: a pitch drawn once and reused would leave a size of 1, while more
    // than 10 shows fresh draws.
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        player.Play();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_GE(source.Pitch(), 0.8f);
        EXPECT_LE(source.Pitch(), 1.2f);
        pitches.insert(source.Pitch());
    }
    EXPECT_GT(pitches.size(), 10u);
}

} // namespace
