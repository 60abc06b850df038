#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace content {

// The game's synthesised sounds by the names design data uses for them: "pop", "chime", "chop",
// "thud", "footstep", "whoosh". Null for any other name.
[[nodiscard]] std::shared_ptr<const engine::AudioClip> SoundNamed(std::string_view name);

} // namespace content
