#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// One sound being played by a backend. Ids are never reused, so a stale id simply reads as stopped.
using VoiceId = std::uint32_t;
inline constexpr VoiceId NoVoice = 0;

// How a voice plays; a source sends new settings whenever its volume, pitch or loop flag changes.
struct VoiceSettings {
    // The source's volume; the global volume is applied on top by the backend.
    float volume = 1.0f;
    // Playback rate: 2 plays an octave higher and in half the time.
    float pitch = 1.0f;
    bool loop = false;
};

// The rate a voice really reads its clip at. Clips are not played backwards: a pitch at or below zero
// (or not a number) holds the voice where it is, which also keeps the read position inside the clip.
[[nodiscard]] inline float PlaybackRate(const VoiceSettings& settings) {
    return settings.pitch > 0.0f ? settings.pitch : 0.0f;
}

} // namespace engine
