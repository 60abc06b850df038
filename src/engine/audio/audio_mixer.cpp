/*
 * Mixes the live voices into one mono buffer: it clears the buffer, adds each voice on top and
 * clamps once at the end, so voices that partly cancel out are not clipped beforehand. Each voice
 * carries its own position, so the next buffer goes on where this one stopped.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

namespace {

void MixVoice(Voice& voice, std::span<float> out, int outputRate, float globalVolume) {
    const std::vector<float>& samples = voice.clip->Samples();
    const float gain = voice.settings.volume * globalVolume;
    // Clip samples per output frame: with a playback rate of 1, a 22050 Hz clip on a 44100 Hz
    // output moves half a sample each frame.
    const double step = static_cast<double>(PlaybackRate(voice.settings)) * voice.clip->SampleRate() / outputRate;
    for (float& frame : out) {
        if (voice.finished) {
            return;
        }
        const auto index = static_cast<std::size_t>(voice.position);
        const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // A loop reads across its seam into its first sample; a one-shot fades into silence.
        float next = 0.0f;
        if (index + 1 < samples.size()) {
            next = samples[index + 1];
        } else if (voice.settings.loop) {
            next = samples.front();
        }
        frame += gain * (samples[index] + (next - samples[index]) * fraction);
        AdvanceVoice(voice, step);
    }
}

} // namespace

void MixVoices(VoiceTable& voices, std::span<float> out, int outputRate, float globalVolume) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices.Voices()) {
        if (!voice.IsLive()) {
            continue;
        }
        // An empty clip has to end here, as mixing reads a sample before it advances.
        if (voice.clip->Samples().empty()) {
            voice.finished = true;
            continue;
        }
        MixVoice(voice, out, outputRate, globalVolume);
    }
    for (float& frame : out) {
        frame = std::clamp(frame, -1.0f, 1.0f);
    }
}

} // namespace engine
