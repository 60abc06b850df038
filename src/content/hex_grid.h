#pragma once

#include <cmath>
#include <cstdlib>

#include "engine/math/vector.h"

namespace content {

// A tile's place on the island's flat-top hex grid, in axial coordinates: q steps along +X (and half a
// row up), r steps up the map (+Z). Neighbouring tiles share an edge.
struct HexCoord {
    int q = 0;
    int r = 0;

    bool operator==(const HexCoord&) const = default;
};

// Steps between two tiles.
[[nodiscard]] inline int HexDistance(const HexCoord& a, const HexCoord& b) {
    const int dq = a.q - b.q;
    const int dr = a.r - b.r;
    return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

// The centre of a tile's top face, for tiles whose corners are `radius` from their centre.
[[nodiscard]] inline engine::Vector3 HexCenter(const HexCoord& coord, float radius) {
    const float q = static_cast<float>(coord.q);
    const float r = static_cast<float>(coord.r);
    return {radius * 1.5f * q, 0.0f, radius * std::sqrt(3.0f) * (r + q * 0.5f)};
}

} // namespace content
