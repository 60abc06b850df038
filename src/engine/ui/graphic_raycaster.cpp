/*
 * Clears the results, then has the hit list of each root canvas add to them in registry order,
 * passing over non-root canvases.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"

namespace engine {

void RaycastGraphics(const CanvasRegistry& registry, const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    for (Canvas* canvas : registry.Canvases()) {
        if (canvas->IsRootCanvas()) {
            canvas->HitList().Raycast(*canvas, screenPoint, results);
        }
    }
}

} // namespace engine
