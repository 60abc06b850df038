#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/voice_table.h"

namespace engine {

// Plays through an SDL2 audio device: mono float samples, mixed on SDL's audio thread from the
// voice table, which the game thread changes only while the device is locked.
class SdlAudioBackend final : public AudioBackend {
public:
    // The device backend, or, when no device can be opened, a silent one after logging why; the
    // game goes on without sound either way.
    [[nodiscard]] static std::unique_ptr<AudioBackend> OpenOrSilent();
    ~SdlAudioBackend() override;

    bool Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Stop(VoiceId id) override;
    void Change(VoiceId id, const VoiceSettings& settings) override;
    [[nodiscard]] bool IsPlaying(VoiceId id) const override;
    // Frees the slots of voices that ended, here on the game thread rather than in the mixer.
    void Update(float unscaledSeconds) override;

    [[nodiscard]] int OutputRate() const { return outputRate; }

private:
    SdlAudioBackend() = default;
    // Logs and returns false on failure, leaving nothing open.
    bool Open();
    // SDL's audio callback.
    static void Mix(void* backend, std::uint8_t* stream, int bytes);

    // SDL_AudioDeviceID; 0 while none is open.
    std::uint32_t device = 0;
    int outputRate = 0;
    VoiceTable voices;
};

} // namespace engine
