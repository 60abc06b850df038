#pragma once

#include "content/island_design.h"
#include "content/low_poly_models.h"

namespace content::Models {

[[nodiscard]] SharedMesh Building(BuildingKind kind);
inline constexpr int BuildingPieceCount = 5;
[[nodiscard]] SharedMesh BuildingPiece(BuildingKind kind, int piece);
[[nodiscard]] SharedMesh Scaffold();
inline constexpr int BarrierPieceCount = 4;
[[nodiscard]] SharedMesh BarrierPiece(int piece);
inline constexpr int TilePieceCount = 3;
[[nodiscard]] SharedMesh TilePiece(TileSide side, int piece);
[[nodiscard]] SharedMesh TileSite();
[[nodiscard]] SharedMesh Dock();
[[nodiscard]] SharedMesh Boat();

} // namespace content::Models
