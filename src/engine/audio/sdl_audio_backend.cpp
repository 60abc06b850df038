/*
 * Mixes the playing voices into one mono float stream that SDL pulls from its own audio thread.
 * The game thread starts, stops and changes voices through a shared table, holding the device lock
 * for each access; the callback reads the same table to fill its buffer. A voice that ends keeps
 * its slot until the next Update frees it on the game thread.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <span>
#include <string>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Holds the device's lock, keeping the mixing thread out of the voice table.
class DeviceLock {
public:
    // SDL does not run the callback while this lock is held, so a method's whole access, including
    // working out its return value, is over before mixing resumes.
    explicit DeviceLock(std::uint32_t device) : device(device) { SDL_LockAudioDevice(device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    std::uint32_t device;
};

} // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::OpenOrSilent() {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    if (!backend->Open()) {
        return std::make_unique<SilentAudioBackend>();
    }
    return backend;
}

bool SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: SDL audio could not start, playing silently: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::DefaultSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    // About 23 ms at 44.1 kHz: short enough that a hit sounds with its swing.
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::Mix;
    // The callback gets this raw pointer, so the object must keep its address while the device is
    // open. It lives on the heap, and only the pointer to it is moved.
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer sees mono floats.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Log::Error(std::string("audio: no audio device could be opened, playing silently: ") + SDL_GetError());
        // Balances the successful init above. The device stays 0, so the destructor does not quit
        // the subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Devices open paused, so the rate is in place before the callback first runs.
    outputRate = obtained.freq;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device != 0) {
        // Closing ends the callback before the voice table, a member destroyed after this body,
        // goes away.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioBackend::Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    const DeviceLock lock(device);
    return voices.Start(id, std::move(clip), settings);
}

void SdlAudioBackend::Stop(VoiceId id) {
    const DeviceLock lock(device);
    voices.Stop(id);
}

void SdlAudioBackend::Change(VoiceId id, const VoiceSettings& settings) {
    const DeviceLock lock(device);
    voices.Change(id, settings);
}

bool SdlAudioBackend::IsPlaying(VoiceId id) const {
    const DeviceLock lock(device);
    return voices.IsPlaying(id);
}

void SdlAudioBackend::Update(float /*unscaledSeconds*/) {
    const DeviceLock lock(device);
    voices.ReleaseFinished();
}

// Runs with the device lock already held by SDL, so it takes none itself. The size arrives in
// bytes: 4096 bytes make 1024 mono samples.
void SdlAudioBackend::Mix(void* backend, std::uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioBackend*>(backend);
    // SDL hands out float32 buffers aligned for floats.
    const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    MixVoices(self.voices, out, self.outputRate, AudioSettings::GlobalVolume());
}

} // namespace engine
