#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace engine::ClipSynth {

namespace {

enum class Wave { Sine, Square, Noise };

// One voice of a synthesised sound. Its frequency glides exponentially from start to end; for noise
// the "frequency" is the cut-off of the low-pass that colours it. The envelope rises linearly over
// `attack` seconds, then falls along a cubic to silence at `length`. Low-passed noise keeps little of
// its loudness, so noise tones take amplitudes above one.
struct Tone {
    Wave wave;
    float startHz;
    float endHz;
    float amplitude;
    float attack;
    float length;
};

// A tiny xorshift generator of our own, so the noise is the same on every platform and the game's
// seeded random stream is left untouched.
class Noise {
public:
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state = 0x2545F491u;
};

float Envelope(const Tone& tone, float t) {
    if (t < tone.attack) {
        return t / tone.attack;
    }
    const float fall = 1.0f - (t - tone.attack) / (tone.length - tone.attack);
    return fall * fall * fall;
}

void AddTone(std::vector<float>& out, const Tone& tone) {
    constexpr float rate = static_cast<float>(AudioClip::DefaultSampleRate);
    const auto frames = static_cast<std::size_t>(tone.length * rate);
    if (out.size() < frames) {
        out.resize(frames, 0.0f);
    }
    Noise noise;
    float phase = 0.0f;
    float filtered = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float hz = tone.startHz * std::pow(tone.endHz / tone.startHz, t / tone.length);
        float value = 0.0f;
        switch (tone.wave) {
        case Wave::Sine:
            value = std::sin(phase);
            break;
        case Wave::Square:
            value = phase < std::numbers::pi_v<float> ? 1.0f : -1.0f;
            break;
        case Wave::Noise:
            // One-pole low-pass: its coefficient for a cut-off of `hz`.
            filtered += (1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / rate)) * (noise.Next() - filtered);
            value = filtered;
            break;
        }
        phase = std::fmod(phase + 2.0f * std::numbers::pi_v<float> * hz / rate, 2.0f * std::numbers::pi_v<float>);
        out[i] += tone.amplitude * Envelope(tone, t) * value;
    }
}

std::shared_ptr<const AudioClip> Make(std::string name, std::initializer_list<Tone> tones) {
    std::vector<float> samples;
    for (const Tone& tone : tones) {
        AddTone(samples, tone);
    }
    for (float& sample : samples) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

} // namespace

std::shared_ptr<const AudioClip> Pop() {
    return Make("Pop", {{Wave::Sine, 600.0f, 1400.0f, 0.6f, 0.003f, 0.08f},
                        {Wave::Sine, 1200.0f, 2800.0f, 0.2f, 0.003f, 0.06f}});
}

std::shared_ptr<const AudioClip> Chime() {
    // E6, B6 and E7: a fifth and an octave, the higher partials dying sooner as a bell's do.
    return Make("Chime", {{Wave::Sine, 1318.5f, 1318.5f, 0.45f, 0.002f, 0.6f},
                          {Wave::Sine, 1975.5f, 1975.5f, 0.25f, 0.002f, 0.45f},
                          {Wave::Sine, 2637.0f, 2637.0f, 0.12f, 0.002f, 0.3f}});
}

std::shared_ptr<const AudioClip> Chop() {
    return Make("Chop", {{Wave::Noise, 4000.0f, 800.0f, 0.7f, 0.001f, 0.09f},
                         {Wave::Square, 220.0f, 110.0f, 0.25f, 0.001f, 0.07f}});
}

std::shared_ptr<const AudioClip> Thud() {
    return Make("Thud", {{Wave::Sine, 140.0f, 50.0f, 0.8f, 0.002f, 0.18f},
                         {Wave::Noise, 900.0f, 200.0f, 0.3f, 0.001f, 0.05f}});
}

std::shared_ptr<const AudioClip> Footstep() {
    return Make("Footstep", {{Wave::Noise, 2500.0f, 600.0f, 1.2f, 0.001f, 0.04f}});
}

std::shared_ptr<const AudioClip> Whoosh() {
    return Make("Whoosh", {{Wave::Noise, 300.0f, 2500.0f, 1.6f, 0.12f, 0.3f}});
}

} // namespace engine::ClipSynth
