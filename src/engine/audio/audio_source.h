#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_voice.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

// Plays a clip through the runtime's AudioSystem. Sounds are not placed in space: every source is
// heard at its own volume wherever it stands.
class AudioSource : public Behaviour {
public:
    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    // A new clip stops the one that was playing.
    void SetClip(std::shared_ptr<const AudioClip> value);

    // 0 to 1; values outside are clamped.
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);
    // Playback rate: 2 is an octave up and half as long. Takes effect at once, even mid-sound.
    [[nodiscard]] float Pitch() const { return pitch; }
    void SetPitch(float value);
    [[nodiscard]] bool Loop() const { return loop; }
    void SetLoop(bool value);
    // A muted source keeps playing, unheard.
    [[nodiscard]] bool Mute() const { return mute; }
    void SetMute(bool value);

    // Plays the clip from its start, cutting it off first if it was playing. Nothing happens without
    // a clip or while the source is switched off.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    // Plays `oneShot` once at volume × `volumeScale`, over whatever the source is playing. It is left
    // to finish by itself: Stop, a later Play and the end of the source do not cut it off.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

    // A source switched off (or destroyed) falls silent.
    void OnDisable() override { Stop(); }

private:
    [[nodiscard]] static AudioSystem& System();
    [[nodiscard]] VoiceSettings Settings() const;
    void SendSettings();

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    VoiceId voice = NoVoice;
};

} // namespace engine
