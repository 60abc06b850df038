/*
 * Stands in for a device by moving voices along with the frame time instead of mixing them, and
 * records each start the table accepts.
 */
#include "engine/audio/silent_audio_backend.h"


#include "engine/audio/audio_settings.h"
#include "engine/core/time.h"

namespace engine {

bool SilentAudioBackend::Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // The clip is copied, not moved, because its name is read below.
    if (!voices.Start(id, clip, settings)) {
        return false;
    }
    played.Add(clip->Name(), settings.volume * AudioSettings::GlobalVolume(), settings.pitch, Time::UnscaledTime());
    return true;
}

void SilentAudioBackend::Update(float unscaledSeconds) {
    for (Voice& voice : voices.Voices()) {
        if (voice.IsLive()) {
            // Seconds become clip frames: 0.5 s at pitch 2 and 44100 Hz moves on 44100 frames.
            AdvanceVoice(voice, static_cast<double>(unscaledSeconds) * PlaybackRate(voice.settings) *
                                    voice.clip->SampleRate());
        }
    }
    voices.ReleaseFinished();
}

} // namespace engine
