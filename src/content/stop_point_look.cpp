#include "content/stop_point_look.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/model_parts.h"
#include "content/palette.h"
#include "content/stop_point_ring.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/physics/sphere_collider.h"
#include "game/interaction/stop_point.h"
#include "game/services/game_layers.h"

namespace content {

namespace {

constexpr int FillSegments = 24;
constexpr float TrackInner = 0.86f;
constexpr float FillInner = 0.9f;
constexpr float FillOuter = 1.06f;
// Just above the tile tops, so the ring never flickers into the ground.
constexpr float RingHeight = 0.03f;
constexpr engine::Color TrackColor{0.98f, 0.96f, 0.9f, 1.0f};
constexpr engine::Color MarkerColor{1.0f, 0.93f, 0.62f, 1.0f};

// A flat band on the ground between two radii, from angle `from` to `to` (radians, from +X toward +Z),
// facing up.
engine::Mesh Band(float inner, float outer, float from, float to, int steps, const engine::Color& color) {
    std::vector<engine::Vector3> positions;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= steps; ++i) {
        const float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const engine::Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
        positions.push_back(direction * inner);
        positions.push_back(direction * outer);
    }
    for (int i = 0; i < steps; ++i) {
        const auto base = static_cast<std::uint32_t>(2 * i);
        // Counter-clockwise seen from above in the engine's left-handed space.
        for (const std::uint32_t corner : {base, base + 2, base + 1, base + 1, base + 2, base + 3}) {
            indices.push_back(corner);
        }
    }
    engine::Mesh band;
    band.SetColors(std::vector<engine::Color>(positions.size(), color));
    band.SetPositions(std::move(positions));
    band.SetIndices(std::move(indices));
    band.RecalculateNormals();
    return band;
}

const std::shared_ptr<const engine::Mesh>& TrackMesh() {
    static const auto mesh = std::make_shared<const engine::Mesh>(
        Band(TrackInner, StopPointRadius, 0.0f, glm::two_pi<float>(), 48, TrackColor));
    return mesh;
}

// One segment of the fill; every segment is this mesh turned about the centre.
const std::shared_ptr<const engine::Mesh>& FillSegmentMesh() {
    static const auto mesh = std::make_shared<const engine::Mesh>(
        Band(FillInner, FillOuter, 0.0f, glm::two_pi<float>() / FillSegments * 0.85f, 3, Palette::Gold));
    return mesh;
}

const std::shared_ptr<const engine::Mesh>& MarkerMesh() {
    static const auto mesh =
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::Cylinder(0.7f, 0.04f, 24, MarkerColor));
    return mesh;
}

void BuildRing(engine::GameObject& point) {
    engine::Scene& scene = point.GetScene();
    AddModelPart(point, "Ring Track", TrackMesh(), {0.0f, RingHeight, 0.0f});
    engine::GameObject& fill = scene.CreateGameObject("Ring Fill", &point.GetTransform());
    fill.GetTransform().SetLocalPosition({0.0f, RingHeight + 0.005f, 0.0f});
    auto& ring = point.AddComponent<StopPointRing>();
    for (int i = 0; i < FillSegments; ++i) {
        engine::GameObject& segment = AddModelPart(fill, "Segment " + std::to_string(i), FillSegmentMesh());
        // Clockwise from the top of the screen, as a clock's hand goes.
        segment.GetTransform().SetLocalEulerAngles({0.0f, -90.0f + 360.0f * static_cast<float>(i) / FillSegments, 0.0f});
        segment.SetActive(false);
        ring.segments.push_back(segment.SelfRef());
    }
}

} // namespace

game::StopPoint& BuildStopPoint(engine::GameObject& parent, game::StopPointType type,
                                const engine::Vector3& localPosition) {
    engine::Scene& scene = parent.GetScene();
    engine::GameObject& point = scene.CreateGameObject("Stop Point", &parent.GetTransform());
    point.GetTransform().SetLocalPosition(localPosition);
    point.SetLayer(game::GameLayers::StopPoint);
    point.SetTag(game::StopPoint::Tag);
    // The marker comes first: the stop point takes its first child for it.
    AddModelPart(point, "Marker", MarkerMesh(), {0.0f, RingHeight, 0.0f});
    BuildRing(point);

    // A ball a little smaller than the ring, so a character counts as on the point once its body is
    // over the ring.
    auto& trigger = point.AddComponent<engine::SphereCollider>(0.8f);
    trigger.SetIsTrigger(true);
    auto& stopPoint = point.AddComponent<game::StopPoint>();
    stopPoint.SetPointType(type);
    return stopPoint;
}

} // namespace content
