#pragma once

// The places of a round island of the game's hex tiles.

#include <vector>

#include "content/hex_grid.h"

namespace bench_support {

// The first `count` places of the grid, nearest to the centre first: any count makes a round island,
// and every place after it touches one of its tiles.
inline std::vector<content::HexCoord> RoundIslandPlaces(int count) {
    const content::HexCoord centre;
    std::vector<content::HexCoord> places;
    for (int ring = 0; static_cast<int>(places.size()) < count; ++ring) {
        for (int q = -ring; q <= ring; ++q) {
            for (int r = -ring; r <= ring; ++r) {
                if (content::HexDistance({q, r}, centre) == ring) {
                    places.push_back({q, r});
                }
            }
        }
    }
    places.resize(static_cast<std::size_t>(count));
    return places;
}

} // namespace bench_support
