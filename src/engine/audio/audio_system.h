#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"

namespace engine {

class Runtime;

// The engine's audio service (runtime.Service<AudioSystem>()): owns the backend that sources play
// through and moves it along once per frame. It starts silent; the windowed app gives it a device.
class AudioSystem {
public:
    explicit AudioSystem(Runtime& runtime);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Replaces the backend; whatever the old one was playing ends with it.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    [[nodiscard]] AudioBackend& Backend() { return *backend; }

    // A fresh voice, or NoVoice when the backend dropped the sound.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceId id) { backend->Stop(id); }
    void Change(VoiceId id, const VoiceSettings& settings) { backend->Change(id, settings); }
    [[nodiscard]] bool IsPlaying(VoiceId id) const { return backend->IsPlaying(id); }

private:
    Runtime& runtime;
    int hookId;
    std::unique_ptr<AudioBackend> backend;
    // Ids come from here rather than from the backend, so that they stay unique across a change of
    // backend and a source's old id can never name someone else's sound.
    VoiceId nextId = 1;
};

} // namespace engine
