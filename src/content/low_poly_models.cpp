/*
 * Builds the models out of primitive shapes: each part is coloured as it is made, moved into place
 * by a matrix, and merged with the others where a model has several. The results live in
 * function-local statics, so the first call does the building, the language lets just one thread
 * run it, and later calls copy a pointer. Trees and rocks come apart, so their pieces are kept in
 * arrays that are filled whole on the first request for any piece. The random-looking roughness
 * comes from fixed seeds, so a model has the same shape each time it is built.
 */
#include "content/low_poly_models.h"

#include <array>
#include <cassert>
#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "content/mesh_shaping.h"
#include "content/palette.h"
#include "engine/graphics/mesh_builder.h"

namespace content::Models {

namespace {

using engine::Vector3;
using MeshShaping::Merged;
using MeshShaping::Place;
using MeshShaping::Transformed;
namespace Build = engine::MeshBuilder;

// The name has to be set here, while the mesh can still be changed: the returned pointer is to a
// const mesh that callers share.
SharedMesh Share(engine::Mesh mesh, const char* name) {
    mesh.SetName(name);
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

// The gap left between neighbouring tiles, so that the hex pattern shows on the ground.
constexpr float TileSeam = 0.035f;

// The prism is built around its centre, so moving it down by half of TileDepth puts its top at y =
// 0 and its bottom at -1. With the seam the radius is 1.965, which leaves about 0.06 between the
// facing edges of tiles spaced for the full radius of 2.
SharedMesh Tile(const engine::Color& side, const char* name) {
    engine::Mesh prism = Build::HexPrism(TileRadius - TileSeam, TileDepth, Palette::Grass, side);
    return Share(Transformed(std::move(prism), Place({0.0f, -TileDepth * 0.5f, 0.0f})), name);
}

// A rough, squashed ball resting on the ground.
engine::Mesh Boulder(float radius, float squash, std::uint32_t seed, const engine::Color& color) {
    engine::Mesh round = Build::Sphere(radius, 3, 6, color);
    // The roughness scales with the size: at radius 0.75 a corner moves by up to 0.165 along each
    // axis. It comes before the squash, which therefore flattens the bumps as well.
    engine::Mesh rough = MeshShaping::Jittered(std::move(round), radius * 0.22f, seed);
    engine::Mesh squashed = Transformed(std::move(rough), Place({0.0f, 0.0f, 0.0f}, 0.0f, {1.0f, squash, 1.0f}));
    // The jitter shifts the lowest corner by an amount that depends on the seed, so the bottom is
    // measured from the finished shape and the mesh is lifted by it to touch y = 0.
    const float bottom = squashed.Bounds().Min().y;
    return Transformed(std::move(squashed), Place({0.0f, -bottom, 0.0f}));
}

// Calls `make` with 0 to Count - 1 in order, so the number a piece is built from is also its index
// in the array.
template <std::size_t Count, typename Make>
std::array<SharedMesh, Count> MakePieces(Make make) {
    std::array<SharedMesh, Count> built;
    for (std::size_t k = 0; k < Count; ++k) {
        built[k] = make(static_cast<int>(k));
    }
    return built;
}

// The caller must keep `piece` within 0 to Count - 1; the assert checks this only in builds that
// have asserts on. The reference stays valid because the arrays passed here are statics.
template <std::size_t Count>
const SharedMesh& PieceAt(const std::array<SharedMesh, Count>& pieces, int piece) {
    assert(piece >= 0 && piece < static_cast<int>(Count) && "no such piece");
    return pieces[static_cast<std::size_t>(piece)];
}

engine::Mesh CrownTier(int k) {
    // Cones narrowing upward, each overlapping the one below like the tiers of a pine.
    const float tier = static_cast<float>(k);
    // Worked through, tier 0 has radius 1 and spans y 1.0 to 2.2, tier 1 has 0.76 and spans 1.62
    // to 2.67, tier 2 has 0.52 and spans 2.24 to 3.14. The lowest also hides the top 0.2 of the
    // trunk, which ends at 1.2. The radius turns negative from k = 5, so a larger TreePieceCount
    // needs new factors.
    const float radius = 1.0f - 0.24f * tier;
    const float height = 1.2f - 0.15f * tier;
    const float base = 1.0f + 0.62f * tier;
    const engine::Color& color = k == 1 ? Palette::LightLeaves : Palette::Leaves;
    // A seed of its own for each tier keeps the three from being scaled copies of one rough shape.
    engine::Mesh cone = MeshShaping::Jittered(Build::Cone(radius, height, 7, color), 0.05f, 11u + static_cast<std::uint32_t>(k));
    return Transformed(std::move(cone), Place({0.0f, base + height * 0.5f, 0.0f}, 20.0f * tier));
}

// The radii are 0.75, 0.55 and 0.35, so piece 0 is the largest. The offsets have y = 0 and the
// turn is about Y, so a boulder that rests on the ground still does after being placed. A larger
// RockPieceCount needs more offsets here.
engine::Mesh RockBoulder(int k) {
    static constexpr std::array<Vector3, RockPieceCount> offsets{
        Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.62f, 0.0f, 0.28f}, Vector3{-0.38f, 0.0f, 0.52f}};
    const float radius = 0.75f - 0.2f * static_cast<float>(k);
    const engine::Color& color = k == 1 ? Palette::DarkStone : Palette::Stone;
    engine::Mesh boulder = Boulder(radius, 0.75f, 31u + static_cast<std::uint32_t>(k), color);
    return Transformed(std::move(boulder), Place(offsets[static_cast<std::size_t>(k)], 35.0f * static_cast<float>(k)));
}

// Two legs and a round torso in `shirt`: the player and the workers differ by the shirt alone.
engine::Mesh Body(const engine::Color& shirt) {
    // The legs reach from y = 0 to 0.5 and the torso from 0.49 to 1.11, a small overlap that
    // leaves no gap at the hips.
    return Merged({Transformed(Build::Box({0.22f, 0.5f, 0.26f}, Palette::Trousers), Place({-0.14f, 0.25f, 0.0f})),
                   Transformed(Build::Box({0.22f, 0.5f, 0.26f}, Palette::Trousers), Place({0.14f, 0.25f, 0.0f})),
                   Transformed(Build::Cylinder(0.34f, 0.62f, 8, shirt), Place({0.0f, 0.8f, 0.0f}))});
}

} // namespace

// The two tile models have the same shape and the same grass colour; only the side colour and the
// name differ.
SharedMesh SandyTile() {
    static const SharedMesh mesh = Tile(Palette::Sand, "Sandy Tile");
    return mesh;
}

SharedMesh RockyTile() {
    static const SharedMesh mesh = Tile(Palette::Cliff, "Rocky Tile");
    return mesh;
}

SharedMesh TreeTrunk() {
    static const SharedMesh mesh =
        Share(Transformed(Build::Cylinder(0.2f, 1.2f, 6, Palette::Bark), Place({0.0f, 0.6f, 0.0f})), "Tree Trunk");
    return mesh;
}

SharedMesh TreeCrown(int piece) {
    static const auto pieces = MakePieces<TreePieceCount>([](int k) { return Share(CrownTier(k), "Tree Crown"); });
    return PieceAt(pieces, piece);
}

SharedMesh RockPiece(int piece) {
    static const auto pieces = MakePieces<RockPieceCount>([](int k) { return Share(RockBoulder(k), "Rock Piece"); });
    return PieceAt(pieces, piece);
}

SharedMesh CharacterBody() {
    static const SharedMesh mesh = Share(Body(Palette::Shirt), "Character Body");
    return mesh;
}

SharedMesh WorkerBody() {
    static const SharedMesh mesh = Share(Body(Palette::WorkerShirt), "Worker Body");
    return mesh;
}

// Modelled in the body's space, not around its own centre, so head and body fit when given the
// same origin. The ball starts at y = 1.08 and so sinks 0.03 into the torso, and the eyes are half
// buried in its front.
SharedMesh CharacterHead() {
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Sphere(0.3f, 4, 8, Palette::Skin), Place({0.0f, 1.38f, 0.0f})),
                Transformed(Build::Box({0.07f, 0.09f, 0.04f}, Palette::Eyes), Place({-0.11f, 1.42f, 0.28f})),
                Transformed(Build::Box({0.07f, 0.09f, 0.04f}, Palette::Eyes), Place({0.11f, 1.42f, 0.28f}))}),
        "Character Head");
    return mesh;
}

// Centred on the origin instead of standing on it, which matches the tools: their origin is the
// hand's centre.
SharedMesh CharacterHand() {
    static const SharedMesh mesh = Share(Build::Sphere(0.11f, 3, 6, Palette::Skin), "Character Hand");
    return mesh;
}

// The handle runs from z = -0.1 to 0.7, so a short end sticks out behind the hand.
SharedMesh Axe() {
    // Held at the hand's centre: the handle points forward and up, the blade sits at its far end.
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Box({0.06f, 0.06f, 0.8f}, Palette::Plank), Place({0.0f, 0.0f, 0.3f})),
                       Transformed(Build::Box({0.05f, 0.3f, 0.2f}, Palette::Steel), Place({0.0f, 0.08f, 0.62f}))}),
        "Axe");
    return mesh;
}

SharedMesh Pickaxe() {
    // Held like the axe: the handle points forward; the head crosses its far end, both points bent back.
    const auto bent = [](float degrees, float up) {
        const glm::mat4 tilt = glm::rotate(glm::mat4(1.0f), glm::radians(degrees), Vector3(1.0f, 0.0f, 0.0f));
        // The tilt is applied first, about the box's own centre, and the move second; in the other
        // order the box would swing around the hand. Turning the upper half by -18° and the lower
        // by 18° brings both tips about 0.04 back towards the hand.
        return Transformed(Build::Box({0.05f, 0.26f, 0.07f}, Palette::Steel), Place({0.0f, up, 0.66f}) * tilt);
    };
    static const SharedMesh mesh =
        Share(Merged({Transformed(Build::Box({0.06f, 0.06f, 0.8f}, Palette::Plank), Place({0.0f, 0.0f, 0.3f})),
                      bent(-18.0f, 0.12f), bent(18.0f, -0.12f)}),
              "Pickaxe");
    return mesh;
}

// The walls end at y = 1.4, where the roof starts. The roof's corners lie 1.95 from the axis, so
// after the turn its sides are at about 1.38 against the walls' 1.1, which makes the eaves. The
// door stands 0.05 out of the wall.
SharedMesh Hut() {
    // A four-sided cone turned 45° is a hip roof over the square walls.
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Box({2.2f, 1.4f, 2.2f}, Palette::Wall), Place({0.0f, 0.7f, 0.0f})),
                       Transformed(Build::Cone(1.95f, 1.2f, 4, Palette::Roof), Place({0.0f, 2.0f, 0.0f}, 45.0f)),
                       Transformed(Build::Box({0.6f, 0.95f, 0.06f}, Palette::Door), Place({0.0f, 0.48f, 1.12f}))}),
        "Hut");
    return mesh;
}

// The bands are 0.04 wider and deeper than the crate, so their faces lie just outside its sides
// and don't flicker against them.
SharedMesh Storage() {
    // A plank crate with a darker lid and two bands, big enough to read as a building.
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Box({1.8f, 1.1f, 1.4f}, Palette::Plank), Place({0.0f, 0.55f, 0.0f})),
                Transformed(Build::Box({1.9f, 0.14f, 1.5f}, Palette::Door), Place({0.0f, 1.17f, 0.0f})),
                Transformed(Build::Box({1.84f, 0.12f, 1.44f}, Palette::Bark), Place({0.0f, 0.3f, 0.0f})),
                Transformed(Build::Box({1.84f, 0.12f, 1.44f}, Palette::Bark), Place({0.0f, 0.8f, 0.0f}))}),
        "Storage");
    return mesh;
}

SharedMesh Log() {
    // Lying along X, with cut ends a shade lighter than the bark.
    const glm::mat4 lying = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), Vector3(0.0f, 0.0f, 1.0f));
    // The inner cylinder is thinner than the bark but 0.02 longer, so it shows as a disc at each
    // end. Both axes are at y = 0.17, the bark's radius, which rests the log on the ground.
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Cylinder(0.17f, 0.8f, 7, Palette::Bark), Place({0.0f, 0.17f, 0.0f}) * lying),
                Transformed(Build::Cylinder(0.13f, 0.82f, 7, Palette::CutWood), Place({0.0f, 0.17f, 0.0f}) * lying)}),
        "Log");
    return mesh;
}

SharedMesh Stone() {
    static const SharedMesh mesh = Share(Boulder(0.22f, 0.8f, 71u, Palette::Stone), "Stone");
    return mesh;
}

// The inner disc is 0.01 thicker than the rim and shares its centre, so it stands 0.005 proud on
// both faces and leaves a darker ring around it.
SharedMesh Coin() {
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Cylinder(0.22f, 0.06f, 10, Palette::DarkGold), Place({0.0f, 0.03f, 0.0f})),
                Transformed(Build::Cylinder(0.17f, 0.07f, 10, Palette::Gold), Place({0.0f, 0.03f, 0.0f}))}),
        "Coin");
    return mesh;
}

// The lower boards leave a gap from z = -0.02 to 0.02, and the third lies over it from y = 0.07 to
// 0.14.
SharedMesh Planks() {
    // Two boards crossed over a third, a shade apart so they read as boards.
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Box({0.78f, 0.07f, 0.2f}, Palette::Plank), Place({0.0f, 0.035f, -0.12f})),
                Transformed(Build::Box({0.78f, 0.07f, 0.2f}, Palette::CutWood), Place({0.0f, 0.035f, 0.12f})),
                Transformed(Build::Box({0.78f, 0.07f, 0.2f}, Palette::Plank), Place({0.0f, 0.105f, 0.0f}))}),
        "Planks");
    return mesh;
}

SharedMesh Bricks() {
    // One of the lower two bricks is darkened by a fifth so that the pair doesn't read as one long
    // block.
    const engine::Color dark{Palette::Brick.r * 0.8f, Palette::Brick.g * 0.8f, Palette::Brick.b * 0.8f, 1.0f};
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Box({0.34f, 0.14f, 0.17f}, Palette::Brick), Place({-0.18f, 0.07f, 0.0f})),
                Transformed(Build::Box({0.34f, 0.14f, 0.17f}, dark), Place({0.18f, 0.07f, 0.0f})),
                Transformed(Build::Box({0.34f, 0.14f, 0.17f}, Palette::Brick), Place({0.0f, 0.21f, 0.0f}))}),
        "Bricks");
    return mesh;
}

// The top berry sits over the middle of the lower three: their mean z is (0 + 0.04 - 0.13) / 3 =
// -0.03.
SharedMesh Berries() {
    static const SharedMesh mesh = Share(
        Merged({Transformed(Build::Sphere(0.11f, 4, 6, Palette::Berry), Place({-0.1f, 0.11f, 0.0f})),
                Transformed(Build::Sphere(0.11f, 4, 6, Palette::Berry), Place({0.1f, 0.11f, 0.04f})),
                Transformed(Build::Sphere(0.1f, 4, 6, Palette::Berry), Place({0.0f, 0.11f, -0.13f})),
                Transformed(Build::Sphere(0.1f, 4, 6, Palette::Berry), Place({0.0f, 0.27f, -0.03f}))}),
        "Berries");
    return mesh;
}

// Centred on the origin, so scaling a puff grows it evenly around its position.
SharedMesh SmokePuff() {
    static const SharedMesh mesh = Share(Build::Sphere(0.5f, 3, 6, {0.86f, 0.86f, 0.84f, 1.0f}), "Smoke Puff");
    return mesh;
}

} // namespace content::Models
