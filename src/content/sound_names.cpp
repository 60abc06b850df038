/*
 * Turns a sound's name into a clip by searching a small fixed table of synthesis functions.
 */
#include "content/sound_names.h"

#include <array>
#include <utility>

#include "engine/audio/clip_synth.h"

namespace content {

std::shared_ptr<const engine::AudioClip> SoundNamed(std::string_view name) {
    using Make = std::shared_ptr<const engine::AudioClip> (*)();
    // Holds functions, not clips, so a lookup runs just the one whose name matches.
    static constexpr std::array<std::pair<std::string_view, Make>, 6> sounds{{
        {"pop", &engine::ClipSynth::Pop},
        {"chime", &engine::ClipSynth::Chime},
        {"chop", &engine::ClipSynth::Chop},
        {"thud", &engine::ClipSynth::Thud},
        {"footstep", &engine::ClipSynth::Footstep},
        {"whoosh", &engine::ClipSynth::Whoosh},
    }};
    // The match is exact, including case.
    for (const auto& [soundName, make] : sounds) {
        if (soundName == name) {
            return make();
        }
    }
    return nullptr;
}

} // namespace content
