// The whole harvest in the default game scene: the player stands at a tree, swings until it falls,
// and the wood it drops lands around it, where what falls within the player's reach goes into the bag.

#include <memory>

#include <gtest/gtest.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "content/low_poly_models.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/characters/character_controller.h"
#include "game/items/bag_controller.h"
#include "game/items/collectible_item.h"
#include "game/weapons/fragile_object.h"
#include "support/scoped_preference_store.h"

namespace {

// The tests step the runtime by a fixed sixtieth of a second, so the frame count alone decides how
// much game time passes.
constexpr float Frame = 1.0f / 60.0f;

TEST(GameSceneHarvest, ATreeFelledBesideThePlayerFillsTheBagWithOneWoodAPiece) {
    test_support::ScopedPreferenceStore store;
    // The fixed seed makes the engine's random draws repeat from run to run.
    engine::Random::InitState(7u);
    const std::unique_ptr<content::DesignData> design = content::LoadGameContent(content::DefaultContentFolder()).Data;
    ASSERT_NE(design, nullptr);
    // Declared after the design data, so it is destroyed before the data its scenes were
    // registered with.
    engine::Runtime runtime;
    content::RegisterGameScenes(runtime.Scenes(), *design);
    ASSERT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
    runtime.Step(Frame);

    const auto* tree = runtime.Scenes().FindObjectOfType<game::FragileObject>();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->GetGameObject().Name(), "Tree");
    engine::GameObject& player = game::CharacterController::Instance()->GetGameObject();
    const engine::Vector3 trunk = tree->GetTransform().Position();
    // Unit vector on the ground from the trunk towards the world's origin: a tree at x 3, z 4
    // gives (-0.6, 0, -0.8). The tree must not stand at the origin itself, where no direction
    // exists.
    const engine::Vector3 inland = engine::Normalized(engine::Vector3(-trunk.x, 0.0f, -trunk.z));
    ASSERT_TRUE(player.GetComponent<engine::NavMeshAgent>()->Warp(trunk + inland * 0.9f));
    // The player stands 0.9 inland of the trunk, so the opposite of inland faces the tree.
    player.GetTransform().SetRotation(engine::Quaternions::LookRotation(-inland));

    // About six seconds of play. No input is given, so the swings have to start by themselves.
    for (int frame = 0; frame < static_cast<int>(6.0f / Frame); ++frame) {
        runtime.Step(Frame);
    }
    EXPECT_FALSE(tree->IsLive());
    int lying = 0;
    // Inactive items are left out, so a piece counts as lying only while it is present in the
    // scene.
    for (const auto& object : runtime.Scenes().ActiveScene().Objects()) {
        const auto* item = object->GetComponent<game::CollectibleItem>();
        if (item != nullptr && object->ActiveInHierarchy()) {
            EXPECT_EQ(item->Item()->ItemName, "Wood");
            ++lying;
        }
    }
    const int bagged = game::BagController::Instance()->GetItemCount("Wood");
    EXPECT_GT(bagged, 0) << "drops at the player's feet are picked up";
    // How many pieces land within reach may vary, so only the sum of bagged and lying wood is
    // fixed.
    EXPECT_EQ(bagged + lying, content::Models::TreePieceCount + 1) << "one wood for each crown piece and the trunk";
    EXPECT_EQ(game::BagController::Instance()->GetItemCount("Stone"), 0);
}

} // namespace
