/*
 * Answers the calls of building_models.h with single-coloured boxes and a few shared models, each
 * box built on the first call that needs it and handed out again on later ones.
 */
#include "content/building_models.h"

#include "content/palette.h"
#include "engine/graphics/mesh_builder.h"

namespace content::Models {

namespace {
SharedMesh BoxMesh(engine::Vector3 size, engine::Color color) {
    return std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box(size, color));
}
} // namespace

SharedMesh Building(BuildingKind) { return Hut(); }
// Kind and index are both ignored, so no index can be out of range and every piece is the same
// mesh.
SharedMesh BuildingPiece(BuildingKind, int) { static auto m = BoxMesh({2.0f, 0.4f, 2.0f}, Palette::Plank); return m; }
SharedMesh Scaffold() { static auto m = BoxMesh({0.2f, 2.0f, 0.2f}, Palette::Door); return m; }
SharedMesh BarrierPiece(int) { static auto m = BoxMesh({2.5f, 0.5f, 0.6f}, Palette::Bark); return m; }
SharedMesh TilePiece(TileSide side, int piece) {
    if (piece == 0) {
        return side == TileSide::Rocky ? RockyTile() : SandyTile();
    }
    // Reached for any index but 0, negative ones included, and the same box serves both sides.
    static auto m = BoxMesh({0.2f, 0.2f, 0.2f}, Palette::Door);
    return m;
}
SharedMesh TileSite() { static auto m = BoxMesh({0.1f, 0.5f, 0.1f}, Palette::Door); return m; }
SharedMesh Dock() { static auto m = BoxMesh({1.2f, 0.2f, 3.0f}, Palette::Plank); return m; }
SharedMesh Boat() { static auto m = BoxMesh({1.1f, 0.5f, 2.4f}, Palette::Plank); return m; }

} // namespace content::Models
