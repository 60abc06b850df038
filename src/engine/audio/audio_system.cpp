#include "engine/audio/audio_system.h"

#include <utility>

#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

AudioSystem::AudioSystem(Runtime& runtime)
    : runtime(runtime),
      // At the start of the frame, so voices started last frame have run for exactly that frame.
      hookId(runtime.AddPhaseHook(FramePhase::Input, [this] { backend->Update(Time::UnscaledDeltaTime()); })),
      backend(std::make_unique<SilentAudioBackend>()) {}

AudioSystem::~AudioSystem() { runtime.RemovePhaseHook(hookId); }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> value) { backend = std::move(value); }

VoiceId AudioSystem::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    const VoiceId id = nextId++;
    return backend->Start(id, std::move(clip), settings) ? id : NoVoice;
}

} // namespace engine
