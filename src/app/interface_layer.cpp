/*
 * Compares this frame's canvases with the last frame's and merges them into one geometry only when
 * needed; the call order is Begin, Add for each canvas, End.
 */
#include "app/interface_layer.h"

#include <algorithm>

namespace app {

void InterfaceLayer::Begin() { parts.clear(); }

void InterfaceLayer::Add(std::uint64_t canvasKey, const UiBatcher::CanvasGeometry& canvas) {
    // Only a pointer to the geometry is kept, so the canvas must outlive End.
    parts.push_back({canvasKey, canvas.builds, &canvas.geometry});
}

bool InterfaceLayer::End(bool always) {
    const bool same = std::equal(parts.begin(), parts.end(), lastParts.begin(), lastParts.end(),
                                 [](const Part& a, const Part& b) { return a.SameAs(b); });
    // A forced frame left extra geometry behind, which the next one must clear.
    const bool changed = always || lastWasForced || !same;
    lastWasForced = always;
    // From here lastParts holds this frame's list.
    std::swap(parts, lastParts);
    if (!changed) {
        return false;
    }
    geometry.Clear();
    for (const Part& part : lastParts) {
        const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
        geometry.vertices.insert(geometry.vertices.end(), part.geometry->vertices.begin(), part.geometry->vertices.end());
        for (const std::uint32_t index : part.geometry->indices) {
            // Indices shift past the earlier vertices: with 4 already there, 0 becomes 4.
            geometry.indices.push_back(base + index);
        }
    }
    return true;
}

} // namespace app
