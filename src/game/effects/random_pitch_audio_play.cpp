/*
 * Sets a new random pitch before starting the source, so playback begins with it.
 */
#include "game/effects/random_pitch_audio_play.h"

#include "engine/core/random.h"

namespace game {

void RandomPitchAudioPlay::Play() {
    if (engine::AudioSource* played = source.Get()) {
        played->SetPitch(engine::Random::Range(minPitch, maxPitch));
        played->Play();
    }
}

} // namespace game
