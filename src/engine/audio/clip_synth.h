#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// The game's sounds, made in code so that the repository holds no recorded audio. Each is a few
// enveloped tones over sine, square or filtered noise; every call returns the same samples.
namespace ClipSynth {

// A quick rising blip, for picking things up.
[[nodiscard]] std::shared_ptr<const AudioClip> Pop();
// Bell-like partials ringing out, for coins and upgrades.
[[nodiscard]] std::shared_ptr<const AudioClip> Chime();
// A bright noise crack over a falling square tone, for blows on wood.
[[nodiscard]] std::shared_ptr<const AudioClip> Chop();
// A low sine dropping in pitch, for dull blows on stone and ground.
[[nodiscard]] std::shared_ptr<const AudioClip> Thud();
// A very short tick of muffled noise, one per step.
[[nodiscard]] std::shared_ptr<const AudioClip> Footstep();
// Noise that swells and brightens, for swings.
[[nodiscard]] std::shared_ptr<const AudioClip> Whoosh();

} // namespace ClipSynth

} // namespace engine
