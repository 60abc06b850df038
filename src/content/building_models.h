#pragma once

#include "content/island_design.h"
#include "content/low_poly_models.h"
#include "content/standing_placement.h"

namespace content::Models {

// The island's buildings, construction sites, tiles, docks and boat, made in code like the other
// models: they stand on their origin (y = 0 is the ground), face +Z, are vertex-coloured, and are
// built once on first use and shared. A piece index out of range is clamped to the nearest piece, so
// a caller that counts wrong shows a real piece rather than nothing, and never crashes.

// The finished building of a kind, in one mesh: the merge of its pieces. Each fits inside a circle of
// radius 1.5 around its origin and stands at most 2.5 high. A barrier is its whole pile.
[[nodiscard]] SharedMesh Building(BuildingKind kind);

// The building split into pieces listed bottom-up (foundation first, roof last), shown one by one on
// the construction site as items arrive; together they make Building(kind). A barrier is never
// built up: its pieces are BarrierPiece's, and the pieces after those are empty meshes.
inline constexpr int BuildingPieceCount = 5;
[[nodiscard]] SharedMesh BuildingPiece(BuildingKind kind, int piece);

// Site equipment around a site footprint of radius 1.5: scaffold poles and planks, a plank stack and
// a few tools.
[[nodiscard]] SharedMesh Scaffold();

// The barrier that is removed by paying for it: a pile of logs between boulders, about 2.5 wide along
// X. Listed bottom-up, so taking them away from the last to the first clears the pile from the top.
inline constexpr int BarrierPieceCount = 4;
[[nodiscard]] SharedMesh BarrierPiece(int piece);

// A finished tile's pieces, which grow one after another: piece 0 is the slab itself (SandyTile() or
// RockyTile()), then decorations within the top face (sandy: grass tufts, then flowers and pebbles;
// rocky: stones, then grass tufts), kept near the rim so that what stands in the middle stays clear.
inline constexpr int TilePieceCount = 3;
[[nodiscard]] SharedMesh TilePiece(TileSide side, int piece);

// An offered tile's construction site: stakes at the hex's corners with rope between, at ground
// height; the stakes reach down below the sea's surface, since the tile will stand in the water.
[[nodiscard]] SharedMesh TileSite();

// A wooden jetty reaching 3 units along +Z from the origin: its deck's top at y = 0, its posts down to
// y = -1.2.
[[nodiscard]] SharedMesh Dock();
// A small sailing boat, 2.4 long along +Z (bow forward) and 1.1 wide, its deck at y = 0.25; its origin
// is where it floats at the water line.
[[nodiscard]] SharedMesh Boat();

} // namespace content::Models
