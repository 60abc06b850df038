/*
 * Checks the shape rules that the built-in low-poly meshes keep: flat shading, vertex colours, a
 * small triangle count, standing on the ground and faces that point outwards. It also checks that
 * repeated calls hand out the same mesh, and that item object names from the design data lead to
 * the right one. The checks read the mesh data directly, so no scene or runtime is needed.
 */
#include "content/low_poly_models.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "content/item_looks.h"

namespace {

using content::Models::SharedMesh;

// The single models are listed by hand, so a new one is covered only once it is added here. Crown
// and rock pieces follow their counts by themselves.
std::vector<SharedMesh> EveryModel() {
    using namespace content::Models;
    std::vector<SharedMesh> models{SandyTile(),     RockyTile(), TreeTrunk(), CharacterBody(), CharacterHead(),
                                   CharacterHand(), Axe(),       Hut(),       Storage(),       Log(),
                                   Stone(),         Coin(),      Pickaxe()};
    for (int k = 0; k < TreePieceCount; ++k) {
        models.push_back(TreeCrown(k));
    }
    for (int k = 0; k < RockPieceCount; ++k) {
        models.push_back(RockPiece(k));
    }
    return models;
}

TEST(LowPolyModels, AreFlatShadedVertexColouredAndLowPoly) {
    for (const SharedMesh& mesh : EveryModel()) {
        ASSERT_NE(mesh, nullptr);
        SCOPED_TRACE(mesh->Name());
        EXPECT_FALSE(mesh->Name().empty());
        EXPECT_GT(mesh->TriangleCount(), 0u);
        EXPECT_LT(mesh->TriangleCount(), 400u);
        EXPECT_EQ(mesh->Normals().size(), mesh->VertexCount());
        EXPECT_EQ(mesh->Colors().size(), mesh->VertexCount());
        // Flat shading: each triangle's corners share its own face normal.
        const auto& indices = mesh->Indices();
        // Three indices make one triangle, so the count must be a multiple of three for the reads
        // at k + 1 and k + 2 to stay in range. Two faces with different normals cannot share a
        // vertex under this rule.
        for (std::size_t k = 0; k < indices.size(); k += 3) {
            const auto& normals = mesh->Normals();
            EXPECT_EQ(normals[indices[k]], normals[indices[k + 1]]);
            EXPECT_EQ(normals[indices[k]], normals[indices[k + 2]]);
        }
    }
}

TEST(LowPolyModels, StandOnTheGround) {
    for (const SharedMesh& mesh : {content::Models::TreeTrunk(), content::Models::Hut(), content::Models::Storage(),
                                   content::Models::CharacterBody(), content::Models::Log(), content::Models::Stone()}) {
        SCOPED_TRACE(mesh->Name());
        // The tolerance lets a base sit up to 0.05 above or below zero.
        EXPECT_NEAR(mesh->Bounds().Min().y, 0.0f, 0.05f);
    }
}

TEST(LowPolyModels, TilesHaveAGrassTopAtGroundHeightAndReachDown) {
    const SharedMesh tile = content::Models::SandyTile();
    EXPECT_NEAR(tile->Bounds().Max().y, 0.0f, 1e-5f);
    EXPECT_NEAR(tile->Bounds().Min().y, -content::Models::TileDepth, 1e-5f);
    // Slightly under the grid's radius, so that a seam shows between neighbours.
    EXPECT_LT(tile->Bounds().Max().x, content::Models::TileRadius);
    // Together with the check above, this keeps the tile's reach between 95% and 100% of the grid
    // radius: for a radius of 1, between 0.95 and 1.
    EXPECT_GT(tile->Bounds().Max().x, content::Models::TileRadius * 0.95f);
    int upward = 0;
    for (std::size_t k = 0; k < tile->VertexCount(); ++k) {
        // For a unit normal, 0.99 allows a tilt of about 8 degrees, which picks out the top and
        // leaves out the sides.
        if (tile->Normals()[k].y > 0.99f) {
            ++upward;
            EXPECT_GT(tile->Colors()[k].g, tile->Colors()[k].r) << "the top is grass";
        }
    }
    // Without this count, a tile with no upward face would skip the colour check and still pass.
    EXPECT_GT(upward, 0);
}

TEST(LowPolyModels, FacesPointOutOfTheirShape) {
    // For the convex parts, every face looks away from the middle of the part.
    for (const SharedMesh& mesh : {content::Models::SandyTile(), content::Models::TreeTrunk(), content::Models::Coin()}) {
        SCOPED_TRACE(mesh->Name());
        const engine::Vector3 middle = mesh->Bounds().center;
        for (std::size_t k = 0; k < mesh->VertexCount(); ++k) {
            // The dot product is positive when the normal points the same way as the line from the
            // middle to the corner. On a cube reaching 1 from its middle, the top face gives 1,
            // and the same face turned inside out gives -1. The small negative bound leaves room
            // for rounding.
            EXPECT_GE(glm::dot(mesh->Normals()[k], mesh->Positions()[k] - middle), -1e-4f);
        }
    }
}

TEST(LowPolyModels, AreSharedSoThatCopiesBatch) {
    EXPECT_EQ(content::Models::SandyTile(), content::Models::SandyTile());
    EXPECT_EQ(content::Models::TreeCrown(1), content::Models::TreeCrown(1));
    // Different pieces must not share one mesh, which a cache that ignored the index would cause.
    EXPECT_NE(content::Models::TreeCrown(0), content::Models::TreeCrown(1));
    EXPECT_NE(content::Models::TreeCrown(0), content::Models::RockPiece(0));
}

TEST(LowPolyModels, CrownPiecesGrowUpward) {
    // Starts at 1 because each piece is compared with the one below it; equal heights fail too.
    for (int k = 1; k < content::Models::TreePieceCount; ++k) {
        EXPECT_GT(content::Models::TreeCrown(k)->Bounds().center.y, content::Models::TreeCrown(k - 1)->Bounds().center.y);
    }
}

TEST(ItemLooks, TheItemObjectsNamedByTheDesignDataHaveModels) {
    EXPECT_EQ(content::ItemObjectMesh("wood"), content::Models::Log());
    EXPECT_EQ(content::ItemObjectMesh("stone"), content::Models::Stone());
    EXPECT_EQ(content::ItemObjectMesh("coin"), content::Models::Coin());
    // An unknown name has to give null, not some fallback mesh.
    EXPECT_EQ(content::ItemObjectMesh("plank"), nullptr);
}

} // namespace
