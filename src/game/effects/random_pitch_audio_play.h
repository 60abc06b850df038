#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

// Plays a sound at a slightly different pitch each time, so that repeated sounds do not drone.
class RandomPitchAudioPlay : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::AudioSource> source;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;

    // Sets the source's pitch to a random value in [minPitch, maxPitch] and plays it; nothing without
    // a source.
    void Play();
};

} // namespace game
