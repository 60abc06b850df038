#include "content/building_models.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "content/mesh_shaping.h"
#include "content/palette.h"
#include "engine/graphics/mesh_builder.h"

namespace content::Models {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Vector3;
using MeshShaping::Merged;
using MeshShaping::Place;
using MeshShaping::Transformed;
namespace Build = engine::MeshBuilder;

using Pieces = std::array<Mesh, BuildingPieceCount>;

constexpr Vector3 AxisX{1.0f, 0.0f, 0.0f};
constexpr Vector3 AxisZ{0.0f, 0.0f, 1.0f};

glm::mat4 Turn(float degrees, const Vector3& axis) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), axis);
}

SharedMesh Named(Mesh mesh, std::string name) {
    mesh.SetName(std::move(name));
    return std::make_shared<const Mesh>(std::move(mesh));
}

// A shared model reshaped as a part of another: a log becomes a beam, a stone a boulder.
Mesh Reshaped(const SharedMesh& model, const glm::mat4& placement) { return Transformed(*model, placement); }

// A box whose bottom face is centred on `base`.
Mesh Block(const Vector3& size, const Vector3& base, const Color& color, float yaw = 0.0f) {
    return Transformed(Build::Box(size, color), Place(base + Vector3(0.0f, size.y * 0.5f, 0.0f), yaw));
}

// A board centred on `center`, tilted about X by `tilt` degrees; a positive tilt lifts its +Z edge.
Mesh Slab(const Vector3& size, const Vector3& center, float tilt, const Color& color) {
    return Transformed(Build::Box(size, color), Place(center) * Turn(-tilt, AxisX));
}

// A round post standing on `base`.
Mesh Post(float radius, float height, const Vector3& base, const Color& color, int segments = 6) {
    const Vector3 middle = base + Vector3(0.0f, height * 0.5f, 0.0f);
    return Transformed(Build::Cylinder(radius, height, segments, color), Place(middle));
}

// A gable roof: a triangular prism whose ridge runs along X, its eaves `depth` apart along Z,
// standing on `base`.
Mesh Gable(float length, float depth, float height, const Vector3& base, const Color& color) {
    // A three-sided cylinder laid along X has one corner straight up and the opposite side flat
    // below, half its radius down and √3/2 of it to either side.
    const float up = height / 1.5f;
    const float across = depth * 0.5f / (std::sqrt(3.0f) * 0.5f);
    return Transformed(Build::Cylinder(1.0f, 1.0f, 3, color),
                       Place(base + Vector3(0.0f, up * 0.5f, 0.0f), 0.0f, {length, up, across}) * Turn(90.0f, AxisZ));
}

// A four-sided pyramid over a `width` × `depth` rectangle on `base`: a hip roof or a cap.
Mesh Pyramid(float width, float depth, float height, const Vector3& base, const Color& color) {
    const float corner = std::sqrt(0.5f);
    return Transformed(Build::Cone(corner, height, 4, color),
                       Place(base + Vector3(0.0f, height * 0.5f, 0.0f), 0.0f, {width, 1.0f, depth}) *
                           Turn(45.0f, {0.0f, 1.0f, 0.0f}));
}

// A prism over a right triangle, `width` along X: its floor `depth` long, its upright face `height`
// tall at +Z and its slope falling to the floor at -Z; the tooth of a sawtooth roof.
Mesh Wedge(float width, float depth, float height, const Vector3& base, const Color& color) {
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    const std::array<Vector3, 6> corners{Vector3{-x, 0.0f, -z}, Vector3{x, 0.0f, -z},   Vector3{-x, 0.0f, z},
                                         Vector3{x, 0.0f, z},   Vector3{-x, height, z}, Vector3{x, height, z}};
    const Vector3 middle{0.0f, height / 3.0f, z / 3.0f};
    const std::array<std::array<std::uint32_t, 3>, 8> triangles{{{0, 1, 3}, {0, 3, 2}, {2, 3, 5}, {2, 5, 4},
                                                                 {0, 1, 5}, {0, 5, 4}, {0, 2, 4}, {1, 3, 5}}};
    std::vector<Vector3> positions;
    for (const auto& triangle : triangles) {
        const Vector3& a = corners[triangle[0]];
        Vector3 b = corners[triangle[1]];
        Vector3 c = corners[triangle[2]];
        // Listed without regard to winding: each is turned to face away from the middle of the solid.
        if (glm::dot(engine::FaceNormal(a, b, c), (a + b + c) / 3.0f - middle) < 0.0f) {
            std::swap(b, c);
        }
        positions.insert(positions.end(), {a + base, b + base, c + base});
    }
    std::vector<std::uint32_t> indices(positions.size());
    std::iota(indices.begin(), indices.end(), 0u);
    Mesh wedge;
    wedge.SetColors(std::vector<Color>(positions.size(), color));
    wedge.SetPositions(std::move(positions));
    wedge.SetIndices(std::move(indices));
    wedge.RecalculateNormals();
    return wedge;
}

// A crate with dark bands round its top and foot, which is what tells it from a plain box from above.
Mesh Crate(float size, const Vector3& base, float yaw) {
    return Merged({Block({size, size, size}, base, Palette::Plank, yaw),
                   Block({size * 1.06f, size * 0.14f, size * 1.06f}, base + Vector3(0.0f, size * 0.8f, 0.0f),
                         Palette::Bark, yaw),
                   Block({size * 1.06f, size * 0.14f, size * 1.06f}, base + Vector3(0.0f, size * 0.1f, 0.0f),
                         Palette::Bark, yaw)});
}

// A round bush, a little rough, resting on `base`.
Mesh Bush(float radius, const Vector3& base, std::uint32_t seed) {
    const Mesh round = MeshShaping::Jittered(Build::Sphere(radius, 3, 7, Palette::Leaves), radius * 0.15f, seed);
    return Transformed(round, Place(base + Vector3(0.0f, radius * 0.8f, 0.0f), 0.0f, {1.0f, 0.85f, 1.0f}));
}

Mesh Berry(const Vector3& center) { return Transformed(Build::Sphere(0.075f, 2, 4, Palette::Berry), Place(center)); }

// A log from the item model, lying along X (turned `yaw`), `length` long and `thickness` times as thick.
Mesh Beam(const Vector3& base, float length, float thickness, float yaw) {
    const float stretch = length / Log()->Bounds().Size().x;
    return Reshaped(Log(), Place(base, yaw, {stretch, thickness, thickness}));
}

// A boulder from the item stone, `size` times as large.
Mesh Boulder(const Vector3& base, float size, float yaw, float squash = 1.0f) {
    return Reshaped(Stone(), Place(base, yaw, {size, size * squash, size * 1.15f}));
}

// Window panes set into all four walls of a `width` × `depth` block centred on the origin, their
// bottoms at `y`: at the offsets `across` along the front and back, and `along` down the sides.
Mesh WindowsRound(float width, float depth, float y, const engine::Vector2& pane, std::initializer_list<float> across,
                  std::initializer_list<float> along) {
    std::vector<Mesh> panes;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float x : across) {
            panes.push_back(Block({pane.x, pane.y, 0.05f}, {x, y, side * (depth * 0.5f + 0.01f)}, Palette::Window));
        }
        for (const float z : along) {
            panes.push_back(Block({0.05f, pane.y, pane.x}, {side * (width * 0.5f + 0.01f), y, z}, Palette::Window));
        }
    }
    return Merged(panes);
}

// Town hall: a stone plinth, two storeys under a red gable roof, a belfry with a gold bell on the
// ridge and a flag by the door.
Pieces TownHallPieces() {
    constexpr engine::Vector2 pane{0.3f, 0.3f};
    return {
        Merged({Block({2.3f, 0.22f, 1.8f}, {0.0f, 0.0f, 0.0f}, Palette::Stone),
                Block({0.9f, 0.11f, 0.26f}, {0.0f, 0.0f, 0.97f}, Palette::DarkStone)}),
        Merged({Block({2.0f, 0.7f, 1.5f}, {0.0f, 0.22f, 0.0f}, Palette::Wall),
                Block({0.5f, 0.66f, 0.06f}, {0.0f, 0.22f, 0.76f}, Palette::Door),
                WindowsRound(2.0f, 1.5f, 0.42f, pane, {-0.62f, 0.62f}, {0.0f})}),
        Merged({Block({2.06f, 0.1f, 1.56f}, {0.0f, 0.9f, 0.0f}, Palette::Plank),
                Block({2.0f, 0.5f, 1.5f}, {0.0f, 1.0f, 0.0f}, Palette::Wall),
                WindowsRound(2.0f, 1.5f, 1.1f, pane, {-0.62f, 0.0f, 0.62f}, {0.0f})}),
        Gable(2.3f, 1.8f, 0.6f, {0.0f, 1.46f, 0.0f}, Palette::Roof),
        Merged({Block({0.56f, 0.34f, 0.56f}, {0.0f, 1.74f, 0.0f}, Palette::Wall),
                Post(0.05f, 0.26f, {-0.22f, 2.08f, -0.22f}, Palette::Plank, 4),
                Post(0.05f, 0.26f, {0.22f, 2.08f, -0.22f}, Palette::Plank, 4),
                Post(0.05f, 0.26f, {-0.22f, 2.08f, 0.22f}, Palette::Plank, 4),
                Post(0.05f, 0.26f, {0.22f, 2.08f, 0.22f}, Palette::Plank, 4),
                Transformed(Build::Cone(0.16f, 0.2f, 7, Palette::Gold), Place({0.0f, 2.2f, 0.0f})),
                Pyramid(0.7f, 0.7f, 0.16f, {0.0f, 2.34f, 0.0f}, Palette::Roof),
                Post(0.035f, 2.3f, {1.05f, 0.0f, 0.95f}, Palette::Plank, 4),
                Block({0.55f, 0.32f, 0.04f}, {0.78f, 1.94f, 0.95f}, Palette::Shirt)}),
    };
}

// Worker hut: a small plank house with a pyramid roof and a chimney, a chopping block with an axe in
// it and a few logs by the door.
Pieces WorkerHutPieces() {
    const Vector3 house{-0.15f, 0.0f, -0.25f};
    const Vector3 block{0.6f, 0.0f, 0.75f};
    // The axe's blade moved to the origin, then the axe enlarged, tipped handle-up and its blade sunk in the block.
    const glm::mat4 axeInBlock = Place(block + Vector3(0.0f, 0.42f, 0.0f), 30.0f) * Turn(120.0f, AxisX) *
                                 Place({}, 0.0f, Vector3(1.3f)) * Place({0.0f, -0.08f, -0.62f});
    return {
        Merged({Block({1.5f, 0.12f, 1.3f}, house, Palette::Stone), Post(0.24f, 0.36f, block, Palette::Bark, 7),
                Post(0.2f, 0.38f, block, Palette::CutWood, 7)}),
        Merged({Block({1.36f, 0.5f, 1.16f}, house + Vector3(0.0f, 0.12f, 0.0f), Palette::Plank),
                Block({0.42f, 0.62f, 0.06f}, house + Vector3(0.1f, 0.12f, 0.58f), Palette::Door)}),
        Merged({Block({1.36f, 0.4f, 1.16f}, house + Vector3(0.0f, 0.62f, 0.0f), Palette::Plank),
                Block({1.42f, 0.08f, 1.22f}, house + Vector3(0.0f, 0.62f, 0.0f), Palette::Bark),
                Block({0.05f, 0.26f, 0.3f}, house + Vector3(-0.69f, 0.7f, 0.0f), Palette::Window),
                Block({0.28f, 0.26f, 0.05f}, house + Vector3(-0.36f, 0.7f, 0.59f), Palette::Window),
                Beam({-0.78f, 0.0f, 0.8f}, 0.7f, 1.1f, 90.0f), Beam({-0.44f, 0.0f, 0.8f}, 0.7f, 1.1f, 90.0f),
                Beam({-0.61f, 0.3f, 0.8f}, 0.7f, 1.1f, 90.0f)}),
        Pyramid(1.62f, 1.42f, 0.78f, house + Vector3(0.0f, 1.02f, 0.0f), Palette::Thatch),
        Merged({Block({0.26f, 0.6f, 0.26f}, house + Vector3(0.38f, 1.12f, -0.3f), Palette::Stone),
                Reshaped(Axe(), axeInBlock)}),
    };
}

// Storage: an open shed on a plank floor under a lean-to roof, crates and a barrel inside and crates
// spilling out front.
Pieces StoragePieces() {
    const auto post = [](float x, float z, float height) {
        return Block({0.14f, height, 0.14f}, {x, 0.15f, z}, Palette::Bark);
    };
    return {
        Block({2.2f, 0.15f, 1.7f}, {0.0f, 0.0f, -0.05f}, Palette::Plank),
        Merged({post(-1.0f, 0.68f, 1.62f), post(1.0f, 0.68f, 1.62f), post(-1.0f, -0.78f, 1.32f),
                post(1.0f, -0.78f, 1.32f),
                Block({2.0f, 0.7f, 0.08f}, {0.0f, 0.15f, -0.8f}, Palette::Bark),
                Block({2.04f, 0.08f, 0.12f}, {0.0f, 0.5f, -0.8f}, Palette::Plank)}),
        Merged({Crate(0.6f, {-0.5f, 0.15f, -0.35f}, 4.0f), Crate(0.55f, {0.22f, 0.15f, -0.4f}, -8.0f),
                Crate(0.46f, {-0.48f, 0.75f, -0.38f}, 14.0f), Crate(0.5f, {0.55f, 0.0f, 0.98f}, 20.0f),
                Crate(0.4f, {-0.15f, 0.15f, 0.45f}, -12.0f),
                Post(0.2f, 0.5f, {0.72f, 0.15f, -0.3f}, Palette::Plank, 8)}),
        Merged({Block({2.0f, 0.62f, 0.08f}, {0.0f, 0.85f, -0.8f}, Palette::Bark),
                Block({2.04f, 0.08f, 0.12f}, {0.0f, 1.12f, -0.8f}, Palette::Plank),
                Block({2.1f, 0.1f, 0.12f}, {0.0f, 1.67f, 0.68f}, Palette::Bark),
                Block({2.1f, 0.1f, 0.12f}, {0.0f, 1.4f, -0.78f}, Palette::Bark)}),
        Slab({2.3f, 0.08f, 1.78f}, {0.0f, 1.66f, -0.05f}, 12.0f, Palette::ShedRoof),
    };
}

// Factory: a brick works under a sawtooth roof glazed to the front, with a tall brick chimney.
Pieces FactoryPieces() {
    const Vector3 chimney{0.62f, 0.0f, -0.42f};
    const auto tooth = [](float z) {
        return Merged({Wedge(2.1f, 0.78f, 0.44f, {0.0f, 1.34f, z}, Palette::DarkStone),
                       Block({1.9f, 0.3f, 0.03f}, {0.0f, 1.4f, z + 0.4f}, Palette::Window)});
    };
    return {
        Merged({Block({2.2f, 0.15f, 1.7f}, {0.0f, 0.0f, 0.0f}, Palette::DarkStone),
                Block({0.5f, 0.6f, 0.5f}, chimney + Vector3(0.0f, 0.15f, 0.0f), Palette::Brick)}),
        Merged({Block({2.0f, 0.65f, 1.5f}, {0.0f, 0.15f, 0.0f}, Palette::Brick),
                Block({0.7f, 0.62f, 0.06f}, {-0.3f, 0.15f, 0.76f}, Palette::Door),
                Block({0.06f, 0.22f, 0.06f}, {-0.3f, 0.77f, 0.76f}, Palette::Door)}),
        Merged({Block({2.06f, 0.09f, 1.56f}, {0.0f, 0.8f, 0.0f}, Palette::Stone),
                Block({2.0f, 0.45f, 1.5f}, {0.0f, 0.89f, 0.0f}, Palette::Brick),
                WindowsRound(2.0f, 1.5f, 0.99f, {0.32f, 0.24f}, {-0.55f, 0.0f, 0.55f}, {-0.3f, 0.3f})}),
        Merged({tooth(-0.38f), tooth(0.38f)}),
        Merged({Post(0.24f, 1.7f, chimney + Vector3(0.0f, 0.7f, 0.0f), Palette::Brick, 7),
                Post(0.29f, 0.14f, chimney + Vector3(0.0f, 2.34f, 0.0f), Palette::DarkStone, 7)}),
    };
}

// Generator: a raised planter box of berry bushes, a sign with a berry on it behind, and a basket of
// picked berries in front.
Pieces GeneratorPieces() {
    static constexpr std::array<Vector3, 5> bushes{Vector3{-0.7f, 0.35f, -0.3f}, Vector3{0.0f, 0.35f, -0.32f},
                                                   Vector3{0.7f, 0.35f, -0.28f}, Vector3{-0.36f, 0.35f, 0.3f},
                                                   Vector3{0.36f, 0.35f, 0.32f}};
    const auto board = [](const Vector3& size, const Vector3& base) { return Block(size, base, Palette::Bark); };
    std::vector<Mesh> leaves;
    std::vector<Mesh> berries;
    for (std::size_t k = 0; k < bushes.size(); ++k) {
        leaves.push_back(Bush(0.34f, bushes[k], 90u + static_cast<std::uint32_t>(k)));
        const float turn = static_cast<float>(k) * 1.3f;
        for (int b = 0; b < 4; ++b) {
            const float angle = turn + static_cast<float>(b) * 1.57f;
            const float height = b % 2 == 0 ? 0.42f : 0.26f;
            berries.push_back(Berry(bushes[k] + Vector3(std::cos(angle) * 0.26f, height, std::sin(angle) * 0.26f)));
        }
    }
    const Vector3 basket{0.85f, 0.0f, 0.92f};
    const Vector3 sign{-0.75f, 0.0f, -0.88f};
    // The berry on the sign is a disc facing +Z.
    const glm::mat4 onSign = Place(sign + Vector3(0.0f, 1.12f, 0.05f)) * Turn(90.0f, AxisX);
    return {
        Block({2.2f, 0.3f, 1.5f}, {0.0f, 0.0f, 0.0f}, Palette::Plank),
        Merged({Block({2.0f, 0.06f, 1.3f}, {0.0f, 0.3f, 0.0f}, Palette::Soil),
                board({2.26f, 0.08f, 0.12f}, {0.0f, 0.3f, 0.74f}), board({2.26f, 0.08f, 0.12f}, {0.0f, 0.3f, -0.74f}),
                board({0.12f, 0.08f, 1.4f}, {1.09f, 0.3f, 0.0f}), board({0.12f, 0.08f, 1.4f}, {-1.09f, 0.3f, 0.0f}),
                Post(0.2f, 0.22f, basket, Palette::CutWood, 8), Post(0.16f, 0.23f, basket, Palette::Berry, 8)}),
        Merged(leaves),
        Merged(berries),
        Merged({Block({0.08f, 1.3f, 0.08f}, sign, Palette::Bark),
                Block({0.56f, 0.42f, 0.05f}, sign + Vector3(0.0f, 0.92f, 0.0f), Palette::CutWood),
                Transformed(Build::Cylinder(0.13f, 0.03f, 8, Palette::Berry), onSign),
                Berry(basket + Vector3(-0.06f, 0.24f, 0.0f)), Berry(basket + Vector3(0.08f, 0.24f, 0.05f)),
                Berry(basket + Vector3(0.0f, 0.27f, -0.07f))}),
    };
}

// Market: a counter stall under a red-and-white striped awning, goods laid out on the counter.
Pieces MarketPieces() {
    constexpr int stripes = 6;
    constexpr float width = 2.3f;
    constexpr float stripe = width / stripes;
    const auto post = [](float x, float z, float height) {
        return Block({0.12f, height, 0.12f}, {x, 0.1f, z}, Palette::Bark);
    };
    std::vector<Mesh> awning;
    for (int k = 0; k < stripes; ++k) {
        const float x = -width * 0.5f + stripe * (static_cast<float>(k) + 0.5f);
        const Color& color = k % 2 == 0 ? Palette::Roof : Palette::Wall;
        awning.push_back(Slab({stripe, 0.06f, 1.8f}, {x, 2.0f, 0.02f}, -14.0f, color));
        awning.push_back(Block({stripe, 0.18f, 0.05f}, {x, 1.6f, 0.9f}, color));
    }
    return {
        Block({2.2f, 0.1f, 1.6f}, {0.0f, 0.0f, 0.0f}, Palette::Plank),
        Merged({Block({1.9f, 0.72f, 0.5f}, {0.0f, 0.1f, 0.45f}, Palette::Plank),
                Block({1.9f, 0.12f, 0.52f}, {0.0f, 0.3f, 0.45f}, Palette::Bark),
                Block({2.0f, 0.06f, 0.6f}, {0.0f, 0.82f, 0.45f}, Palette::CutWood)}),
        Merged({post(-1.0f, 0.72f, 1.55f), post(1.0f, 0.72f, 1.55f), post(-1.0f, -0.72f, 1.95f),
                post(1.0f, -0.72f, 1.95f), Crate(0.45f, {-0.5f, 0.1f, -0.45f}, 10.0f),
                Crate(0.4f, {0.45f, 0.1f, -0.4f}, -6.0f)}),
        Merged({Post(0.2f, 0.12f, {-0.6f, 0.88f, 0.45f}, Palette::CutWood, 8), Bush(0.14f, {-0.6f, 0.94f, 0.45f}, 61u),
                Berry({-0.55f, 1.14f, 0.5f}), Berry({-0.66f, 1.12f, 0.4f}),
                Transformed(Build::Cylinder(0.16f, 0.16f, 8, Palette::Gold), Place({0.05f, 0.96f, 0.45f})),
                Transformed(Build::Cylinder(0.12f, 0.06f, 8, Palette::DarkGold), Place({0.05f, 1.07f, 0.45f})),
                Boulder({0.6f, 0.88f, 0.45f}, 0.7f, 20.0f), Beam({0.6f, 0.88f, 0.3f}, 0.45f, 0.6f, 90.0f)}),
        Merged(awning),
    };
}

// The barrier: two big boulders hold a pile of logs across the way; a stone crowns the top.
std::array<Mesh, BarrierPieceCount> BarrierPieces() {
    return {
        Merged({Boulder({-0.95f, 0.0f, 0.05f}, 2.2f, 20.0f, 0.9f), Boulder({1.0f, 0.0f, -0.05f}, 2.0f, 140.0f),
                Boulder({-0.55f, 0.0f, 0.45f}, 1.0f, 70.0f)}),
        Merged({Beam({0.0f, 0.0f, -0.22f}, 2.1f, 1.4f, 4.0f), Beam({0.05f, 0.0f, 0.24f}, 2.0f, 1.4f, -3.0f)}),
        Beam({0.0f, 0.38f, 0.0f}, 1.9f, 1.35f, 8.0f),
        Merged({Beam({-0.1f, 0.72f, 0.05f}, 1.3f, 1.2f, -20.0f), Boulder({0.55f, 0.62f, -0.05f}, 1.1f, 45.0f)}),
    };
}

struct Assembled {
    std::array<SharedMesh, BuildingPieceCount> pieces;
    SharedMesh whole;
};

template <std::size_t Count>
Assembled Assemble(const std::array<Mesh, Count>& pieces, const std::string& name) {
    static_assert(Count <= BuildingPieceCount);
    Assembled assembled;
    for (std::size_t k = 0; k < BuildingPieceCount; ++k) {
        // A kind with fewer pieces has empty ones after them.
        assembled.pieces[k] = Named(k < Count ? pieces[k] : Mesh(), name + " Piece " + std::to_string(k + 1));
    }
    assembled.whole = Named(Merged(pieces), name);
    return assembled;
}

const Assembled& AssembledOf(BuildingKind kind) {
    // Indexed by the kind's value, town hall first.
    static const std::array<Assembled, 7> all{
        Assemble(TownHallPieces(), "Town Hall"),   Assemble(WorkerHutPieces(), "Worker Hut"),
        Assemble(StoragePieces(), "Storage House"), Assemble(FactoryPieces(), "Factory"),
        Assemble(GeneratorPieces(), "Berry Bed"),  Assemble(MarketPieces(), "Market"),
        Assemble(BarrierPieces(), "Barrier")};
    const auto index = static_cast<std::size_t>(kind);
    return all[index < all.size() ? index : 0];
}

std::size_t Clamped(int piece, int count) { return static_cast<std::size_t>(std::clamp(piece, 0, count - 1)); }

// Places on a tile's top face near its rim, as (angle in degrees, distance from the centre).
struct RimSpot {
    float angle;
    float distance;

    [[nodiscard]] Vector3 Position() const {
        const float radians = glm::radians(angle);
        return {std::cos(radians) * distance, 0.0f, std::sin(radians) * distance};
    }
};

// Three blades leaning apart.
Mesh Tuft(const Vector3& base, float yaw) {
    const auto blade = [&](float lean, float turn, float height, const Color& color) {
        return Transformed(Build::Cone(0.09f, height, 4, color),
                           Place(base, yaw + turn) * Turn(lean, AxisZ) * Place({0.0f, height * 0.5f, 0.0f}));
    };
    return Merged({blade(0.0f, 0.0f, 0.38f, Palette::Leaves), blade(25.0f, 0.0f, 0.3f, Palette::LightLeaves),
                   blade(25.0f, 150.0f, 0.28f, Palette::Leaves)});
}

Mesh Tufts(std::initializer_list<RimSpot> spots) {
    std::vector<Mesh> tufts;
    for (const RimSpot& spot : spots) {
        tufts.push_back(Tuft(spot.Position(), spot.angle * 3.0f));
    }
    return Merged(tufts);
}

Mesh Flower(const Vector3& base, const Color& petals) {
    return Merged({Block({0.04f, 0.26f, 0.04f}, base, Palette::LightLeaves),
                   Transformed(Build::Sphere(0.1f, 2, 5, petals), Place(base + Vector3(0.0f, 0.28f, 0.0f)))});
}

Mesh FlowersAndPebbles() {
    return Merged({Flower(RimSpot{75.0f, 1.3f}.Position(), Palette::Gold),
                   Flower(RimSpot{84.0f, 1.42f}.Position(), Palette::Wall),
                   Flower(RimSpot{200.0f, 1.35f}.Position(), Palette::Berry),
                   Flower(RimSpot{212.0f, 1.2f}.Position(), Palette::Gold),
                   Flower(RimSpot{322.0f, 1.4f}.Position(), Palette::Wall),
                   Boulder(RimSpot{140.0f, 1.4f}.Position(), 0.65f, 10.0f, 0.7f),
                   Boulder(RimSpot{150.0f, 1.28f}.Position(), 0.45f, 80.0f, 0.7f),
                   Boulder(RimSpot{280.0f, 1.45f}.Position(), 0.6f, 40.0f, 0.7f)});
}

Mesh Stones() {
    return Merged({Boulder(RimSpot{20.0f, 1.3f}.Position(), 1.6f, 0.0f, 0.8f),
                   Boulder(RimSpot{35.0f, 1.45f}.Position(), 0.9f, 60.0f, 0.8f),
                   Boulder(RimSpot{160.0f, 1.3f}.Position(), 1.3f, 120.0f, 0.7f),
                   Boulder(RimSpot{250.0f, 1.35f}.Position(), 1.8f, 200.0f, 0.75f),
                   Boulder(RimSpot{268.0f, 1.45f}.Position(), 0.8f, 30.0f, 0.8f)});
}

// Poles at the corners, planks between them and a brace, a plank stack, a hammer and a bucket.
Mesh ScaffoldShape() {
    const auto pole = [](float x, float z) { return Post(0.06f, 1.9f, {x, 0.0f, z}, Palette::Bark, 5); };
    const auto plank = [](const Vector3& base, float yaw) {
        return Block({2.0f, 0.06f, 0.16f}, base, Palette::Plank, yaw);
    };
    return Merged({pole(-1.0f, -1.0f), pole(1.0f, -1.0f), pole(-1.0f, 1.0f), pole(1.0f, 1.0f),
                   plank({0.0f, 0.85f, 1.0f}, 0.0f), plank({0.0f, 0.85f, -1.0f}, 0.0f),
                   plank({1.0f, 1.6f, 0.0f}, 90.0f), plank({-1.0f, 1.6f, 0.0f}, 90.0f),
                   Transformed(Build::Box({0.06f, 0.06f, 2.5f}, Palette::Bark),
                               Place({-1.0f, 0.95f, 0.0f}) * Turn(-36.0f, AxisX)),
                   Block({0.9f, 0.06f, 0.22f}, {-0.15f, 0.0f, 1.16f}, Palette::Plank, 5.0f),
                   Block({0.9f, 0.06f, 0.22f}, {-0.12f, 0.06f, 1.18f}, Palette::CutWood, -4.0f),
                   Block({0.9f, 0.06f, 0.22f}, {-0.14f, 0.12f, 1.15f}, Palette::Plank, 2.0f),
                   Block({0.36f, 0.04f, 0.04f}, {0.75f, 0.0f, 1.05f}, Palette::Plank, 30.0f),
                   Block({0.08f, 0.08f, 0.16f}, {0.9f, 0.0f, 0.96f}, Palette::Steel, 30.0f),
                   Post(0.14f, 0.26f, {1.2f, 0.0f, 0.3f}, Palette::Steel, 7)});
}

// Stakes at the corners, a little inside them so they stand clear of the neighbours' corners, and
// rope along the edges.
Mesh TileSiteShape() {
    constexpr float corner = TileRadius * 0.92f;
    std::vector<Mesh> parts;
    for (int k = 0; k < 6; ++k) {
        const RimSpot stake{60.0f * static_cast<float>(k), corner};
        const RimSpot middle{60.0f * static_cast<float>(k) + 30.0f, corner * std::sqrt(3.0f) * 0.5f};
        parts.push_back(Block({0.09f, 0.9f, 0.09f}, stake.Position() + Vector3(0.0f, -0.6f, 0.0f), Palette::Plank));
        // A hexagon's edge is as long as its corners are far from the centre.
        parts.push_back(Block({corner, 0.04f, 0.04f}, middle.Position() + Vector3(0.0f, 0.16f, 0.0f), Palette::CutWood,
                              90.0f - middle.angle));
    }
    return Merged(parts);
}

// Deck planks on two side beams, on posts down into the sea, and a bollard at the far end.
Mesh DockShape() {
    constexpr float length = 3.0f;
    constexpr int planks = 10;
    constexpr float step = length / planks;
    std::vector<Mesh> parts;
    for (int k = 0; k < planks; ++k) {
        const Color& color = k % 3 == 1 ? Palette::CutWood : Palette::Plank;
        parts.push_back(Block({1.3f, 0.08f, step - 0.03f}, {0.0f, -0.08f, step * (static_cast<float>(k) + 0.5f)},
                              color, k % 2 == 0 ? 1.5f : -1.0f));
    }
    for (const float side : {-0.6f, 0.6f}) {
        parts.push_back(Block({0.1f, 0.12f, length}, {side, -0.2f, length * 0.5f}, Palette::Bark));
        for (const float z : {0.15f, 1.5f, 2.85f}) {
            parts.push_back(Post(0.09f, 1.3f, {side, -1.2f, z}, Palette::Bark));
        }
    }
    parts.push_back(Post(0.1f, 0.22f, {0.45f, 0.0f, 2.8f}, Palette::DarkStone, 7));
    return Merged(parts);
}

// A square-sterned hull with a pointed bow, a red rail and raised sides round a plank deck with two
// benches, and a mast with a pennant and a square sail braced a little across the hull.
Mesh BoatShape() {
    // A three-sided prism with one corner turned forward; its flat back lies inside the hull.
    const Mesh bow = Transformed(Build::Cylinder(1.0f, 1.0f, 3, Palette::Bark),
                                 Place({0.0f, 0.045f, 0.6f}, -90.0f, {0.7f, 0.69f, 0.635f}));
    constexpr float braced = 25.0f;
    const Vector3 mast{0.0f, 0.25f, 0.1f};
    return Merged({Block({1.1f, 0.55f, 1.7f}, {0.0f, -0.3f, -0.25f}, Palette::Bark), bow,
                   Block({1.14f, 0.1f, 1.74f}, {0.0f, 0.04f, -0.25f}, Palette::Roof),
                   Block({0.96f, 0.04f, 1.6f}, {0.0f, 0.21f, -0.25f}, Palette::CutWood),
                   Block({0.1f, 0.14f, 1.7f}, {-0.5f, 0.25f, -0.25f}, Palette::Bark),
                   Block({0.1f, 0.14f, 1.7f}, {0.5f, 0.25f, -0.25f}, Palette::Bark),
                   Block({1.1f, 0.14f, 0.1f}, {0.0f, 0.25f, -1.05f}, Palette::Bark),
                   Block({0.9f, 0.06f, 0.2f}, {0.0f, 0.3f, -0.7f}, Palette::Plank),
                   Block({0.9f, 0.06f, 0.2f}, {0.0f, 0.3f, -0.2f}, Palette::Plank),
                   Post(0.05f, 1.5f, mast, Palette::Plank, 5),
                   Block({1.0f, 0.06f, 0.06f}, mast + Vector3(0.0f, 1.2f, 0.0f), Palette::Plank, braced),
                   Block({0.9f, 0.85f, 0.03f}, mast + Vector3(0.0f, 0.37f, 0.0f), Palette::Wall, braced),
                   Block({0.26f, 0.14f, 0.02f}, mast + Vector3(0.13f, 1.37f, 0.0f), Palette::Shirt)});
}
} // namespace

SharedMesh Building(BuildingKind kind) { return AssembledOf(kind).whole; }

SharedMesh BuildingPiece(BuildingKind kind, int piece) {
    return AssembledOf(kind).pieces[Clamped(piece, BuildingPieceCount)];
}

SharedMesh BarrierPiece(int piece) {
    return AssembledOf(BuildingKind::Barrier).pieces[Clamped(piece, BarrierPieceCount)];
}

SharedMesh Scaffold() {
    static const SharedMesh mesh = Named(ScaffoldShape(), "Scaffold");
    return mesh;
}

SharedMesh TilePiece(TileSide side, int piece) {
    static const std::array<SharedMesh, TilePieceCount> sandy{
        SandyTile(),
        Named(Tufts({{10.0f, 1.3f}, {55.0f, 1.45f}, {130.0f, 1.35f}, {175.0f, 1.45f}, {245.0f, 1.3f}, {300.0f, 1.4f}}),
              "Sandy Tile Grass"),
        Named(FlowersAndPebbles(), "Sandy Tile Flowers")};
    static const std::array<SharedMesh, TilePieceCount> rocky{
        RockyTile(), Named(Stones(), "Rocky Tile Stones"),
        Named(Tufts({{60.0f, 1.4f}, {100.0f, 1.3f}, {205.0f, 1.4f}, {320.0f, 1.35f}}), "Rocky Tile Grass")};
    return (side == TileSide::Rocky ? rocky : sandy)[Clamped(piece, TilePieceCount)];
}

SharedMesh TileSite() {
    static const SharedMesh mesh = Named(TileSiteShape(), "Tile Site");
    return mesh;
}

SharedMesh Dock() {
    static const SharedMesh mesh = Named(DockShape(), "Dock");
    return mesh;
}

SharedMesh Boat() {
    static const SharedMesh mesh = Named(BoatShape(), "Boat");
    return mesh;
}

} // namespace content::Models
