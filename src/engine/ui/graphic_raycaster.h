#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class CanvasRegistry;

// Fills `results` (cleared first) with the raycast-target graphics under a screen point, topmost
// first: canvases in the registry's order, then within a canvas the reverse of drawing order (a
// later sibling is drawn over an earlier one, a child over its parent). Skipped: inactive objects,
// disabled graphics, subtrees of a canvas group that lets raycasts through, children of a rect mask
// outside the mask, and world-space canvases without a camera. An object is listed once however
// many graphics it has. The buffer's storage is reused, so a warmed-up call allocates nothing, and
// each canvas keeps its targets in a CanvasHitList, so a call walks no tree unless it changed.
void RaycastGraphics(const CanvasRegistry& registry, const Vector2& screenPoint, std::vector<RaycastResult>& results);

} // namespace engine
