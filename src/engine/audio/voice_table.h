#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"

namespace engine {

// A slot of the voice table: a clip and how far into it the voice has read.
struct Voice {
    VoiceId id = NoVoice;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    // Read position in frames of the clip.
    double position = 0.0;
    // Set when the voice ends or is stopped. The slot (and the clip) is let go later on the game
    // thread, so that a mixing thread never frees memory.
    bool finished = false;

    [[nodiscard]] bool IsLive() const { return id != NoVoice && !finished; }
};

// The voices a backend is playing, in a fixed number of slots so that mixing never allocates.
class VoiceTable {
public:
    static constexpr std::size_t Capacity = 32;

    // False when every slot is busy: the new sound is dropped rather than cutting another one off.
    bool Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceId id);
    void Change(VoiceId id, const VoiceSettings& settings);
    [[nodiscard]] bool IsPlaying(VoiceId id) const { return Find(id) != nullptr; }
    // Frees the slots of finished voices. Game thread only.
    void ReleaseFinished();

    [[nodiscard]] std::span<Voice> Voices() { return voices; }

private:
    [[nodiscard]] Voice* Find(VoiceId id);
    [[nodiscard]] const Voice* Find(VoiceId id) const;

    std::array<Voice, Capacity> voices;
};

// Moves a voice on by `clipFrames` frames of its clip (pitch already applied): a loop wraps, a
// one-shot that runs past its last frame is finished.
void AdvanceVoice(Voice& voice, double clipFrames);

} // namespace engine
