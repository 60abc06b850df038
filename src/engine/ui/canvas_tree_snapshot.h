#pragma once

#include <cstdint>

#include "engine/ui/canvas_change.h"

namespace engine {

class Canvas;

// What a canvas's tree looked like when something was made from it (its geometry, its hit
// targets): the canvas's content version, the world version of the canvas's transform (where it
// stood in the world), the subtree version of its tree (every object's local pose, own active flag
// and children) and how much the canvas groups above it faded it. Moves of transforms are not
// counted in the content version, so this is how a cache sees them without being told.
//
// Comparing costs the same however large the tree is, and follows no object recorded earlier, so it
// is safe after objects of the tree have been destroyed: their absence is a difference. A change
// under a switched-off branch, or a value set and set back, reads as a difference too: the cache is
// made again for nothing, never kept when it should not be.
class CanvasTreeSnapshot {
public:
    // Watching the canvas's content version of this kind.
    explicit CanvasTreeSnapshot(CanvasChange watched);

    void Record(const Canvas& canvas);
    // Whether the canvas is as recorded; false before the first recording.
    [[nodiscard]] bool Matches(const Canvas& canvas) const;

private:
    [[nodiscard]] static float AlphaAbove(const Canvas& canvas);

    CanvasChange watched;
    bool recorded = false;
    std::uint64_t contentVersion = 0;
    std::uint64_t worldVersion = 0;
    std::uint64_t subtreeVersion = 0;
    // Groups above the canvas are looked at again only when some group has changed; the count seen
    // moves on when they still fade it as recorded.
    mutable std::uint64_t groupChanges = 0;
    float alphaAbove = 1.0f;
};

} // namespace engine
