#pragma once

// Harvestable objects for the weapon tests: a root on the harvestable layer with a capsule collider,
// a navigation obstacle and five pieces under a "Body" child, and game services whose dropped item
// objects the tests count.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/capsule_collider.h"
#include "game/design/item_type.h"
#include "game/design/weapon_type.h"
#include "game/items/collectible_item.h"
#include "game/services/game_controller.h"
#include "game/services/game_layers.h"
#include "game/tiles/part_controller.h"
#include "game/weapons/fragile_object.h"

namespace harvest_test {

constexpr float Frame = 1.0f / 60.0f;
constexpr int PieceCount = 5;

class HarvestScene : public ::testing::Test {
protected:
    HarvestScene() {
        auto& services = scene.CreateGameObject("GameController").AddComponent<game::GameController>();
        services.CollectibleItemTemplate = {"Item", [](engine::GameObject& root) {
                                                root.AddComponent<game::CollectibleItem>();
                                            }};
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // Built in one creation batch, as a loaded scene is, so that the object finds its parts when woken.
    game::FragileObject& MakeHarvestable(const std::string& name, const engine::Vector3& at,
                                         const game::WeaponType& accepts, const game::ItemType& reward) {
        runtime.Scenes().BeginBatch();
        engine::GameObject& root = scene.CreateGameObject(name);
        root.SetLayer(game::GameLayers::Harvestable);
        root.GetTransform().SetPosition(at);
        root.AddComponent<engine::CapsuleCollider>(0.3f, 2.0f);
        root.AddComponent<engine::NavMeshObstacle>();
        engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());
        std::vector<game::PartController::Part> parts;
        for (int k = 0; k < PieceCount; ++k) {
            engine::GameObject& piece = scene.CreateGameObject("Piece " + std::to_string(k), &body.GetTransform());
            parts.push_back({piece.SelfRef(), true, {}});
        }
        root.AddComponent<game::PartController>().SetParts(std::move(parts));
        auto& fragile = root.AddComponent<game::FragileObject>();
        fragile.SetMaxHealth(100.0f);
        fragile.rewardItem = &reward;
        fragile.body = body.SelfRef();
        fragile.WeaponTypes = {&accepts};
        runtime.Scenes().EndBatch();
        return fragile;
    }

    // Pieces of the object still shown.
    [[nodiscard]] static int ShownPieces(const game::FragileObject& object) {
        int shown = 0;
        for (const auto& part : object.GetGameObject().GetComponent<game::PartController>()->Parts()) {
            shown += part.partObject->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Item objects of that kind lying in the scene.
    [[nodiscard]] int Dropped(const game::ItemType& item) const {
        int count = 0;
        for (const auto& object : scene.Objects()) {
            const auto* collectible = object->GetComponent<game::CollectibleItem>();
            count += collectible != nullptr && object->ActiveInHierarchy() && collectible->Item() == &item ? 1 : 0;
        }
        return count;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    // Long-lived drops, so that none has removed itself before it is counted.
    game::ItemType wood{.ItemName = "Wood", .ItemDestroyTime = 100.0f};
    game::ItemType stone{.ItemName = "Stone", .ItemDestroyTime = 100.0f};
    game::WeaponType axe{.WeaponName = "Axe", .AnimationTriggerName = "AxeAttack"};
    game::WeaponType pickaxe{.WeaponName = "Pickaxe", .AnimationTriggerName = "PickaxeAttack"};
};

} // namespace harvest_test
