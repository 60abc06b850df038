/*
 * Builds the objects from which dropped and permanent items are made. One builder puts both
 * together: the root carries the trigger ball, the flight, the destroyer and the item logic, while
 * two children hold the ground ring and the body. The root's components reach those children
 * through refs, so the children are created before the components that point at them. A single
 * flag separates the two kinds, and the ring's mesh and material are made once and shared.
 */
#include "content/item_objects.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "content/blob_shadow.h"
#include "content/glow_pulse.h"
#include "content/model_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/sphere_collider.h"
#include "game/effects/collectible_object_jump_animation.h"
#include "game/items/collectible_item.h"
#include "game/items/lerp_target_transform.h"
#include "game/items/object_destroyer.h"
#include "game/items/permanent_collectible_item.h"
#include "game/services/game_layers.h"

namespace content {

namespace {

// A flat band lying just above the ground, facing up.
std::shared_ptr<const engine::Mesh> RingMesh() {
    // Built on the first call by the lambda; later calls hand out the same mesh.
    static const std::shared_ptr<const engine::Mesh> ring = [] {
        constexpr int Segments = 28;
        constexpr float Inner = 0.4f;
        constexpr float Outer = 0.55f;
        constexpr float Lift = 0.02f;
        std::vector<engine::Vector3> positions;
        std::vector<std::uint32_t> indices;
        // Each step adds an inner and an outer vertex, so step k owns vertices 2k and 2k + 1. The
        // 28 segments give 56 vertices and, at two triangles each, 168 indices.
        for (int k = 0; k < Segments; ++k) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / Segments;
            const float x = std::cos(angle);
            const float z = std::sin(angle);
            positions.emplace_back(x * Inner, Lift, z * Inner);
            positions.emplace_back(x * Outer, Lift, z * Outer);
            const auto here = static_cast<std::uint32_t>(2 * k);
            // The modulo closes the band: the last segment, k = 27, starts at vertex 54 and joins
            // back to vertex 0.
            const auto next = static_cast<std::uint32_t>(2 * ((k + 1) % Segments));
            indices.insert(indices.end(), {here, next, here + 1, here + 1, next, next + 1});
        }
        // Wound so that the band faces up, whichever way the angles run.
        if (engine::FaceNormal(positions[indices[0]], positions[indices[1]], positions[indices[2]]).y < 0.0f) {
            // Swapping two corners turns a triangle over. All are wound alike, so the test on the
            // first one decides for the whole band.
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                std::swap(indices[i + 1], indices[i + 2]);
            }
        }
        engine::Mesh mesh;
        mesh.SetName("Item Ring");
        // Takes its count from positions, so it must come before they are moved into the mesh.
        mesh.SetColors(std::vector<engine::Color>(positions.size(), engine::Color::White()));
        mesh.SetPositions(std::move(positions));
        mesh.SetIndices(std::move(indices));
        // Normals follow from the positions and indices, so both are set first.
        mesh.RecalculateNormals();
        return std::make_shared<const engine::Mesh>(std::move(mesh));
    }();
    return ring;
}

// Warm gold, a little see-through, shared by every ring so that all are drawn together.
const std::shared_ptr<engine::Material>& RingMaterial() {
    static const auto material =
        std::make_shared<engine::Material>("Item Ring", engine::Color{1.0f, 0.86f, 0.32f, 0.8f});
    return material;
}

void BuildItemObject(engine::GameObject& root, bool permanent) {
    engine::Scene& scene = root.GetScene();
    root.SetTag(game::CollectibleItem::ObjectTag);
    root.SetLayer(game::GameLayers::Collectible);
    auto& trigger = root.AddComponent<engine::SphereCollider>(ItemTriggerRadius);
    trigger.SetIsTrigger(true);
    // Raised by its own radius, the ball rests on the ground and reaches from 0 to 0.7 above the
    // root.
    trigger.SetCenter(engine::Vector3(0.0f, ItemTriggerRadius, 0.0f));
    root.AddComponent<game::ObjectDestroyer>();
    root.AddComponent<game::LerpTargetTransform>().duration = ItemFlightSeconds;
    root.AddComponent<BlobShadow>().radius = 0.3f;

    engine::GameObject& circle = scene.CreateGameObject("Circle", &root.GetTransform());
    circle.AddComponent<engine::MeshFilter>(RingMesh());
    circle.AddComponent<engine::MeshRenderer>(RingMaterial()).SetCastShadows(false);
    circle.AddComponent<GlowPulse>();
    // Left without a model here; the jump animation and the item both refer to this same object.
    engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());

    auto& animation = root.AddComponent<game::CollectibleObjectJumpAnimation>();
    animation.body = body.SelfRef();
    // A permanent item stands where it was placed or saved.
    animation.noJump = permanent;
    auto& item = root.AddComponent<game::CollectibleItem>();
    item.circle = circle.SelfRef();
    item.body = body.SelfRef();
    item.spawnAnimation = animation.SelfRef<game::CollectibleObjectJumpAnimation>();
    if (permanent) {
        root.AddComponent<game::PermanentCollectibleItem>();
    }
}

} // namespace

engine::Template CollectibleItemTemplate() {
    return {"Collectible Item", [](engine::GameObject& root) { BuildItemObject(root, false); }};
}

engine::Template PermanentCollectibleItemTemplate() {
    return {"Permanent Collectible Item", [](engine::GameObject& root) { BuildItemObject(root, true); }};
}

} // namespace content
