#pragma once

#include "content/design_data.h"
#include "engine/core/scene.h"

namespace content {

// Builds the delivery crates of the design data on the first island: a low-poly crate with its lid
// open, the stop point in front of it where the player delivers, and counters over it (one per wanted
// item: icon and remaining count, a tick when met). When full, the lid closes with a short pulse and
// the counters go; a crate finished in an earlier game stands closed from the start.
void BuildDeliveryCrates(engine::Scene& scene, const DesignData& design);

} // namespace content
