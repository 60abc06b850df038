#pragma once

#include <span>

#include "engine/audio/voice_table.h"

namespace engine {

// Writes into `out` (mono frames at `outputRate`) the sum of every live voice at its volume times
// `globalVolume`, each read at its pitch by linear interpolation, and clamps the sum to [-1, 1].
// Meant for a device's mixing thread: it allocates nothing and never lets go of a clip.
void MixVoices(VoiceTable& voices, std::span<float> out, int outputRate, float globalVolume);

} // namespace engine
