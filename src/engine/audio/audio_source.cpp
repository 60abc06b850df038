/*
 * Plays clips through the audio service and remembers the voice of the last Play, so that it can
 * be stopped, asked about or given new settings. Volume, pitch, loop and mute are kept here and
 * sent on at once if there is a voice; otherwise the next start picks them up.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    // Setting the same clip again lets it play on; a different one stops the voice but starts
    // nothing.
    if (value != clip) {
        Stop();
        clip = std::move(value);
    }
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    SendSettings();
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    SendSettings();
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    SendSettings();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    SendSettings();
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    Stop();
    voice = System().Play(clip, Settings());
}

void AudioSource::Stop() {
    // Without a voice there is nothing to stop, and no reason to make the audio service (which
    // matters while the runtime tears its scenes down).
    if (voice != NoVoice) {
        System().Stop(voice);
        voice = NoVoice;
    }
}

bool AudioSource::IsPlaying() const { return voice != NoVoice && System().IsPlaying(voice); }

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) {
        return;
    }
    VoiceSettings settings = Settings();
    settings.volume *= volumeScale;
    settings.loop = false;
    // The id of a one-shot is not kept, so Stop and later setting changes do not reach it.
    System().Play(std::move(oneShot), settings);
}

AudioSystem& AudioSource::System() { return Runtime::Current().Service<AudioSystem>(); }

VoiceSettings AudioSource::Settings() const { return VoiceSettings{mute ? 0.0f : volume, pitch, loop}; }

void AudioSource::SendSettings() {
    if (voice != NoVoice) {
        System().Change(voice, Settings());
    }
}

} // namespace engine
