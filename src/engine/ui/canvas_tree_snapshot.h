#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/ui/canvas_change.h"

namespace engine {

class Canvas;
class Transform;

// What a canvas's tree looked like when something was made from it (its geometry, its hit
// targets): the canvas's content version, where the canvas stood in the world, how much the canvas
// groups above it faded it, and every object's
// local position, rotation, scale, own active flag and children, down to the first inactive object
// of each branch. Moves of transforms are not counted in the content version, so this is how a
// cache sees them without being told.
//
// Matches only ever follows the children lists of objects that are still in the tree, so it is safe
// to ask after objects recorded here have been destroyed: their absence is a difference.
class CanvasTreeSnapshot {
public:
    // Watching the canvas's content version of this kind.
    explicit CanvasTreeSnapshot(CanvasChange watched);

    void Record(const Canvas& canvas);
    // Whether the canvas is as recorded; false before the first recording.
    [[nodiscard]] bool Matches(const Canvas& canvas) const;

private:
    struct Node {
        // Only compared, never followed.
        const Transform* transform = nullptr;
        Vector3 localPosition{0.0f};
        Quaternion localRotation{};
        Vector3 localScale{0.0f};
        std::size_t childCount = 0;
        bool active = false;
    };

    void RecordBranch(const Transform& transform);
    [[nodiscard]] bool BranchMatches(const Transform& transform, std::size_t& next) const;

    [[nodiscard]] static float AlphaAbove(const Canvas& canvas);

    CanvasChange watched;
    bool recorded = false;
    std::uint64_t contentVersion = 0;
    // Groups above the canvas are looked at again only when some group has changed; the count seen
    // moves on when they still fade it as recorded.
    mutable std::uint64_t groupChanges = 0;
    float alphaAbove = 1.0f;
    Vector3 position{0.0f};
    Quaternion rotation{};
    Vector3 lossyScale{0.0f};
    std::vector<Node> nodes;
};

} // namespace engine
