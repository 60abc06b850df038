#pragma once

#include <cstddef>

#include "engine/audio/audio_backend.h"
#include "engine/audio/sound_history.h"
#include "engine/audio/voice_table.h"

namespace engine {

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
    [[nodiscard]] const SoundHistory& Played() const { return played; }
    void ClearPlayed() { played.clear(); }

private:
    VoiceTable voices;
    SoundHistory played{HistoryLimit};
};

} // namespace engine
