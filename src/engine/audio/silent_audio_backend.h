#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_table.h"

namespace engine {

// A sound as it was started, for tests and headless runs to read back.
struct PlayedSound {
    std::string clipName;
    // The voice's volume times the global volume at the moment it started.
    float volume = 0.0f;
    float pitch = 1.0f;
    // Unscaled game clock when it started, in seconds.
    float time = 0.0f;
};

// Plays nothing but keeps time: each voice runs for its clip's length at its pitch, so IsPlaying
// behaves as with a device, and every start is recorded.
class SilentAudioBackend final : public AudioBackend {
public:
    // Only the latest starts are kept, so a long headless run does not grow without end.
    static constexpr std::size_t HistoryLimit = 1024;

    bool Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId id) override { voices.Stop(id); }
    void Change(VoiceId id, const VoiceSettings& settings) override { voices.Change(id, settings); }
    [[nodiscard]] bool IsPlaying(VoiceId id) const override { return voices.IsPlaying(id); }
    void Update(float unscaledSeconds) override;

    // Oldest first.
    [[nodiscard]] const std::deque<PlayedSound>& Played() const { return played; }
    void ClearPlayed() { played.clear(); }

private:
    VoiceTable voices;
    std::deque<PlayedSound> played;
};

} // namespace engine
