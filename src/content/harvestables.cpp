#include "content/harvestables.h"

#include "content/palette.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/capsule_collider.h"
#include "game/services/game_layers.h"
#include "game/tiles/part_controller.h"
#include "game/weapons/fragile_object.h"

namespace content {

namespace {

// Chips burst from about the middle of the object, up and out, and fall back.
engine::Template HitChips(const HarvestableShape& shape) {
    return {"Hit Chips", [shape](engine::GameObject& root) {
                engine::GameObject& burst = root.GetScene().CreateGameObject("Burst", &root.GetTransform());
                burst.GetTransform().SetLocalPosition({shape.center.x, shape.height * 0.4f, shape.center.z});
                auto& chips = burst.AddComponent<engine::ParticleSystem>();
                chips.SetBurstCount(8);
                chips.SetLifetime({0.35f, 0.7f});
                chips.SetStartSpeed({1.2f, 2.4f});
                chips.SetStartSize({0.07f, 0.14f});
                chips.SetStartColor(shape.chips);
                chips.SetGravity({0.0f, -7.0f, 0.0f});
                chips.SetSpreadAngle(75.0f);
            }};
}

} // namespace

const HarvestableShape& TreeShape() {
    static const HarvestableShape shape{{0.0f, 1.3f, 0.0f}, 0.35f, 2.6f, Palette::LightLeaves};
    return shape;
}

const HarvestableShape& RockShape() {
    static const HarvestableShape shape{{0.1f, 0.5f, 0.25f}, 0.8f, 1.1f, Palette::Stone};
    return shape;
}

void MakeHarvestable(engine::GameObject& object, engine::GameObject& body, const HarvestableKind* kind,
                     const HarvestableShape& shape) {
    if (kind == nullptr) {
        engine::Log::Error("design data has no harvestable \"" + object.Name() + "\"; it cannot be harvested");
        return;
    }
    // Pieces are counted upward, so that the last one stays in view until the object is felled.
    if (auto* parts = object.GetComponent<game::PartController>()) {
        parts->ceiling = true;
    }
    object.SetLayer(game::GameLayers::Harvestable);
    // The hit reaches a little past the trunk or stone, so that a character stopped by the obstacle
    // still touches it.
    auto& collider = object.AddComponent<engine::CapsuleCollider>(shape.radius + 0.1f, shape.height);
    collider.SetCenter(shape.center);
    auto& obstacle = object.AddComponent<engine::NavMeshObstacle>();
    obstacle.SetShape(engine::NavMeshObstacleShape::Cylinder);
    obstacle.SetCenter(shape.center);
    obstacle.SetRadius(shape.radius);
    obstacle.SetHeight(shape.height);

    auto& fragile = object.AddComponent<game::FragileObject>();
    fragile.rewardItem = kind->RewardItem;
    fragile.WeaponTypes = kind->WeaponTypes;
    fragile.SetMaxHealth(kind->MaxHealth);
    fragile.bornTime = kind->BornTime;
    fragile.body = body.SelfRef();
    fragile.particleTemplate = HitChips(shape);
    // Guidance points at its top, where an arrow over it floats.
    engine::GameObject& top = object.GetScene().CreateGameObject("Guidance Point", &object.GetTransform());
    top.GetTransform().SetLocalPosition({0.0f, shape.center.y + 0.5f * shape.height + 0.6f, 0.0f});
    fragile.points.push_back(top.SelfRef());
}

} // namespace content
