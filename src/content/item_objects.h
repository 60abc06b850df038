#pragma once

#include "engine/core/template.h"

namespace content {

// The item objects of the default game. A dropped item jumps out, then rests with a pulsing ring on
// the ground under its slowly turning model; when a collector takes it, it flies into the character
// in FlightSeconds. Its trigger ball on the collectible layer carries the tag collectors look for.
inline constexpr float ItemFlightSeconds = 0.3f;
inline constexpr float ItemTriggerRadius = 0.35f;

// Copied for every dropped item (game services' CollectibleItemTemplate).
[[nodiscard]] engine::Template CollectibleItemTemplate();
// Copied for every permanent item, spawned or restored: it appears where it is placed, with no jump.
[[nodiscard]] engine::Template PermanentCollectibleItemTemplate();

} // namespace content
