#pragma once

#include <cstdint>
#include <vector>

#include "app/render_vertices.h"
#include "app/ui_batcher.h"

namespace app {

// The geometry of the canvases drawn in one pass (those in the world, or the overlay), put
// together from each canvas's kept geometry only when one of them was made again or the canvases
// drawn are not the same as last frame's: an interface that stands still is neither copied nor
// uploaded again.
class InterfaceLayer {
public:
    // Starts this frame's list of canvases, bottom first.
    void Begin();
    void Add(std::uint64_t canvasKey, const UiBatcher::CanvasGeometry& canvas);
    // True when the layer differs from the last frame's; its geometry is then put together anew.
    // `always` (for geometry added afterwards, such as the frame statistics) puts it together anyway.
    bool End(bool always);

    // Extra geometry may be added after End, on a frame it returned true.
    [[nodiscard]] TexturedGeometry& Geometry() { return geometry; }

private:
    struct Part {
        std::uint64_t canvasKey = 0;
        std::uint64_t builds = 0;
        const TexturedGeometry* geometry = nullptr;

        [[nodiscard]] bool SameAs(const Part& other) const {
            return canvasKey == other.canvasKey && builds == other.builds;
        }
    };

    std::vector<Part> parts;
    std::vector<Part> lastParts;
    bool lastWasForced = false;
    TexturedGeometry geometry;
};

} // namespace app
