/*
 * Keeps enabled canvases sorted as they come, go and change, so that readers never sort. Insert
 * relies on the list already being in IsAbove order, and a canvas whose keys change must go
 * through Reorder to keep it so. A new screen size is stored before the canvases are refitted,
 * because they read it back.
 */
#include "engine/ui/canvas_registry.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {

bool CanvasRegistry::IsAbove(const Canvas& a, const Canvas& b) {
    const bool aOverlay = a.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    const bool bOverlay = b.RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay) {
        return aOverlay;
    }
    if (a.SortingOrder() != b.SortingOrder()) {
        return a.SortingOrder() > b.SortingOrder();
    }
    return a.enableIndex > b.enableIndex;
}

// Made as an engine service; it needs nothing from the runtime.
CanvasRegistry::CanvasRegistry(Runtime& /*runtime*/) {}

bool CanvasRegistry::SetScreenSize(const Vector2& size) {
    // Written as a negated test so that a NaN side is refused too.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        return false;
    }
    screenSize = size;
    for (Canvas* canvas : canvases) {
        canvas->Refit();
    }
    return true;
}

void CanvasRegistry::Add(Canvas& canvas) {
    canvas.enableIndex = ++enableCounter;
    Insert(canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) { std::erase(canvases, &canvas); }

void CanvasRegistry::Reorder(Canvas& canvas) {
    // A canvas that is not enabled yet takes its place when it is.
    if (std::find(canvases.begin(), canvases.end(), &canvas) != canvases.end()) {
        // Taken out first so that it is not listed twice; it keeps its enable index.
        Remove(canvas);
        Insert(canvas);
    }
}

void CanvasRegistry::Insert(Canvas& canvas) {
    // Goes before the first canvas it is above, or at the end: a newly enabled 5 among overlays
    // 10, 5, 3 lands right after the 10.
    const auto at = std::find_if(canvases.begin(), canvases.end(),
                                 [&canvas](const Canvas* other) { return IsAbove(canvas, *other); });
    canvases.insert(at, &canvas);
}

} // namespace engine
