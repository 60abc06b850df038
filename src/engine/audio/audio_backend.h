#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"

namespace engine {

// Where sounds go: a device, or nowhere. Called on the game thread only; the AudioSystem hands out
// the voice ids.
class AudioBackend {
public:
    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // Starts `clip` (never null) from its beginning as voice `id`; false when the sound was dropped.
    virtual bool Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId id) = 0;
    // New settings for a voice that is playing; nothing for one that has ended.
    virtual void Change(VoiceId id, const VoiceSettings& settings) = 0;
    [[nodiscard]] virtual bool IsPlaying(VoiceId id) const = 0;
    // Once per frame, with the real time that passed since the last frame.
    virtual void Update(float unscaledSeconds) = 0;
};

} // namespace engine
