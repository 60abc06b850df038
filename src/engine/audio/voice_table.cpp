/*
 * Keeps voices in fixed slots that go from free to live to finished and back to free. Stopping or
 * running out only marks a voice; ReleaseFinished empties the slot.
 */
#include "engine/audio/voice_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

bool VoiceTable::Start(VoiceId id, std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // A finished voice still has its id, so its slot counts as busy until it is released.
    auto free = std::find_if(voices.begin(), voices.end(), [](const Voice& voice) { return voice.id == NoVoice; });
    if (free == voices.end()) {
        return false;
    }
    *free = Voice{id, std::move(clip), settings, 0.0, false};
    return true;
}

void VoiceTable::Stop(VoiceId id) {
    if (Voice* voice = Find(id)) {
        voice->finished = true;
    }
}

void VoiceTable::Change(VoiceId id, const VoiceSettings& settings) {
    if (Voice* voice = Find(id)) {
        voice->settings = settings;
    }
}

void VoiceTable::ReleaseFinished() {
    for (Voice& voice : voices) {
        if (voice.id != NoVoice && voice.finished) {
            // Overwriting the slot drops its reference to the clip and makes it free again.
            voice = Voice{};
        }
    }
}

Voice* VoiceTable::Find(VoiceId id) {
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

const Voice* VoiceTable::Find(VoiceId id) const {
    if (id == NoVoice) {
        return nullptr;
    }
    // Finished voices do not match, so a stopped one can be neither changed nor revived.
    auto found = std::find_if(voices.begin(), voices.end(),
                              [id](const Voice& voice) { return voice.id == id && voice.IsLive(); });
    return found == voices.end() ? nullptr : &*found;
}

void AdvanceVoice(Voice& voice, double clipFrames) {
    const auto length = static_cast<double>(voice.clip->Samples().size());
    voice.position += clipFrames;
    if (voice.position < length) {
        return;
    }
    if (voice.settings.loop && length > 0.0) {
        // The remainder copes with steps longer than the clip: position 2300 in 1000 frames
        // becomes 300. An empty clip has nothing to wrap into and finishes instead.
        voice.position = std::fmod(voice.position, length);
    } else {
        voice.finished = true;
    }
}

} // namespace engine
