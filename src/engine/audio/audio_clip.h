#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A mono sound held in memory: float samples in [-1, 1] at a sample rate. Clips are shared between
// the sources that play them (std::shared_ptr<const AudioClip>) and never change once made.
class AudioClip {
public:
    static constexpr int DefaultSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = DefaultSampleRate)
        : name(std::move(name)), samples(std::move(samples)), sampleRate(sampleRate) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::vector<float>& Samples() const { return samples; }
    [[nodiscard]] int SampleRate() const { return sampleRate; }
    // Seconds the clip lasts when played at pitch 1.
    [[nodiscard]] float Length() const {
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }

private:
    std::string name;
    std::vector<float> samples;
    int sampleRate;
};

} // namespace engine
