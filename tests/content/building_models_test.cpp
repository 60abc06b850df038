/*
 * Checks the procedurally shaped meshes for buildings, the barrier, tiles, the scaffold, the dock
 * and the boat through their geometry: bounds, reach from the origin, triangle counts and vertex
 * arrays. Two helpers measure reach and check that a mesh is filled in. Several tests compare mesh
 * handles instead of contents, which pins down that repeated or clamped requests give back the
 * same shared mesh.
 */
#include "content/building_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using content::BuildingKind;
using content::TileSide;
namespace Models = content::Models;

// How far from its origin a model reaches across the ground.
float Reach(const Models::SharedMesh& mesh) {
    // Height is ignored: the result is the largest distance from the vertical axis through the
    // origin, so it bounds the model however it is turned about that axis. A mesh without vertices
    // gives 0.
    float reach = 0.0f;
    for (const engine::Vector3& position : mesh->Positions()) {
        reach = std::max(reach, std::hypot(position.x, position.z));
    }
    return reach;
}

// Normals and colours run parallel to the vertices, so their counts must match. The ASSERT stops
// this helper before a null mesh is dereferenced.
void ExpectVertexColoured(const Models::SharedMesh& mesh) {
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->Name().empty());
    EXPECT_GT(mesh->TriangleCount(), 0u);
    EXPECT_EQ(mesh->Normals().size(), mesh->VertexCount());
    EXPECT_EQ(mesh->Colors().size(), mesh->VertexCount());
}

// The barrier is left out because it has its own piece count and its spare building pieces are
// empty, which would break the height comparisons made for these kinds.
const std::vector<BuildingKind> BuiltKinds{BuildingKind::TownHall, BuildingKind::WorkerHut, BuildingKind::Storage,
                                           BuildingKind::Factory,  BuildingKind::Generator, BuildingKind::Market};

TEST(BuildingModels, EveryPieceStandsWithinTheSiteAndTheWholeIsThePieces) {
    std::vector<BuildingKind> kinds = BuiltKinds;
    kinds.push_back(BuildingKind::Barrier);
    for (const BuildingKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        const int pieces = kind == BuildingKind::Barrier ? Models::BarrierPieceCount : Models::BuildingPieceCount;
        std::size_t triangles = 0;
        for (int k = 0; k < pieces; ++k) {
            SCOPED_TRACE(k);
            const Models::SharedMesh piece = Models::BuildingPiece(kind, k);
            ExpectVertexColoured(piece);
            EXPECT_LE(Reach(piece), 1.5f);
            EXPECT_GE(piece->Bounds().Min().y, -1e-4f);
            EXPECT_LE(piece->Bounds().Max().y, 2.5f);
            // The sum is compared with the whole model below, so a piece dropped from the whole,
            // or added to it twice, changes the count.
            triangles += piece->TriangleCount();
        }
        const Models::SharedMesh whole = Models::Building(kind);
        ExpectVertexColoured(whole);
        EXPECT_EQ(whole->TriangleCount(), triangles);
        EXPECT_NEAR(whole->Bounds().Min().y, 0.0f, 1e-4f) << "stands on the ground";
        EXPECT_EQ(Models::Building(kind), whole) << "built once and shared";
    }
}

TEST(BuildingModels, PiecesGoUpFromTheFoundationToTheRoof) {
    for (const BuildingKind kind : BuiltKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The foundation must end below half the building's full height, while the last piece must
        // rise above piece 1. The pieces between them are not compared.
        EXPECT_LT(Models::BuildingPiece(kind, 0)->Bounds().Max().y, Models::Building(kind)->Bounds().Max().y * 0.5f);
        const float top = Models::BuildingPiece(kind, Models::BuildingPieceCount - 1)->Bounds().Max().y;
        EXPECT_GT(top, Models::BuildingPiece(kind, 1)->Bounds().Max().y);
    }
    // The barrier is taken away from its last piece, which lies on top.
    EXPECT_GT(Models::BarrierPiece(Models::BarrierPieceCount - 1)->Bounds().Max().y,
              Models::BarrierPiece(1)->Bounds().Max().y);
}

TEST(BuildingModels, OutOfRangePiecesClampAndTheBarriersSpareBuildingPiecesAreEmpty) {
    for (const BuildingKind kind : BuiltKinds) {
        // Equal handles mean that an index below 0 gives the very mesh of piece 0, and one past
        // the end that of the last piece.
        EXPECT_EQ(Models::BuildingPiece(kind, -1), Models::BuildingPiece(kind, 0));
        EXPECT_EQ(Models::BuildingPiece(kind, Models::BuildingPieceCount),
                  Models::BuildingPiece(kind, Models::BuildingPieceCount - 1));
    }
    EXPECT_EQ(Models::BarrierPiece(-3), Models::BarrierPiece(0));
    EXPECT_EQ(Models::BarrierPiece(Models::BarrierPieceCount + 2), Models::BarrierPiece(Models::BarrierPieceCount - 1));
    for (int k = 0; k < Models::BarrierPieceCount; ++k) {
        EXPECT_EQ(Models::BuildingPiece(BuildingKind::Barrier, k), Models::BarrierPiece(k));
    }
    // The first index past the barrier's own pieces gives an empty mesh here, not null and not a
    // clamped piece, unlike BarrierPiece, which clamps.
    const Models::SharedMesh spare = Models::BuildingPiece(BuildingKind::Barrier, Models::BarrierPieceCount);
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->TriangleCount(), 0u);
    EXPECT_EQ(Models::TilePiece(TileSide::Rocky, 99), Models::TilePiece(TileSide::Rocky, Models::TilePieceCount - 1));
    // A kind that is not one of the list (a corrupt number) still gets a building, not a crash.
    EXPECT_NE(Models::Building(static_cast<BuildingKind>(99)), nullptr);
}

// Whether a point lies on the top face of a flat-top hexagon with corners `radius` from its centre.
bool OnHexTop(const engine::Vector3& point, float radius) {
    // The distance from the centre to a flat side, about 0.866 for radius 1. The absolute values
    // fold the four slanted sides into one test: the corner (1, 0) gives exactly 0.866 and passes,
    // while (0.9, 0.3) gives 0.779 + 0.15 = 0.929 and is outside.
    const float inner = radius * std::sqrt(3.0f) * 0.5f;
    return std::abs(point.z) <= inner && std::abs(point.x) * std::sqrt(3.0f) * 0.5f + std::abs(point.z) * 0.5f <= inner;
}

TEST(BuildingModels, TilesAreTheSlabThenDecorationsOnItsTopFace) {
    EXPECT_EQ(Models::TilePiece(TileSide::Sandy, 0), Models::SandyTile());
    EXPECT_EQ(Models::TilePiece(TileSide::Rocky, 0), Models::RockyTile());
    for (const TileSide side : {TileSide::Sandy, TileSide::Rocky}) {
        // Starts at 1 because piece 0 is the slab itself, compared above.
        for (int k = 1; k < Models::TilePieceCount; ++k) {
            SCOPED_TRACE(std::to_string(static_cast<int>(side)) + " piece " + std::to_string(k));
            const Models::SharedMesh piece = Models::TilePiece(side, k);
            ExpectVertexColoured(piece);
            EXPECT_NE(piece, Models::TilePiece(side, 0));
            // Leaning blades may sink a little into the grass.
            EXPECT_GE(piece->Bounds().Min().y, -0.05f);
            EXPECT_LE(piece->Bounds().Max().y, 0.6f);
            for (const engine::Vector3& position : piece->Positions()) {
                // The factor 0.98 keeps decorations a small margin inside the tile's edge.
                EXPECT_TRUE(OnHexTop(position, Models::TileRadius * 0.98f));
            }
        }
    }
}

TEST(BuildingModels, SiteDockAndBoatHaveTheirStatedShapes) {
    const Models::SharedMesh scaffold = Models::Scaffold();
    ExpectVertexColoured(scaffold);
    EXPECT_LE(Reach(scaffold), 1.5f);
    EXPECT_NEAR(scaffold->Bounds().Min().y, 0.0f, 1e-4f);

    const Models::SharedMesh site = Models::TileSite();
    ExpectVertexColoured(site);
    EXPECT_LE(Reach(site), Models::TileRadius);
    EXPECT_LT(site->Bounds().Max().y, 0.5f);

    const Models::SharedMesh dock = Models::Dock();
    ExpectVertexColoured(dock);
    // The dock starts at its origin and runs 3 units along +Z, with parts reaching 1.2 below
    // ground level.
    EXPECT_NEAR(dock->Bounds().Min().y, -1.2f, 1e-4f);
    EXPECT_NEAR(dock->Bounds().Min().z, 0.0f, 0.1f);
    EXPECT_NEAR(dock->Bounds().Max().z, 3.0f, 0.1f);
    EXPECT_LT(dock->Bounds().Max().y, 0.3f);

    const Models::SharedMesh boat = Models::Boat();
    ExpectVertexColoured(boat);
    EXPECT_NEAR(boat->Bounds().Size().z, 2.4f, 0.05f);
    EXPECT_NEAR(boat->Bounds().Size().x, 1.14f, 0.05f);
    // The boat must reach further ahead of its origin than behind it, so more than half of its
    // length lies on the +Z side.
    EXPECT_GT(boat->Bounds().Max().z, -boat->Bounds().Min().z) << "the bow points along +Z";
    EXPECT_LT(boat->Bounds().Min().y, 0.0f) << "the hull sits in the water";
}

} // namespace
