/*
 * Runs the game scene built from the default content folder and checks how items lying in it
 * behave. The fixture loads the design data, registers and loads the scene, steps one frame, and
 * then keeps the controller, the player and the wood item type for the tests to use. After that,
 * game time moves only through Steps, so a test advances a fixed number of 1/60 s frames and then
 * looks at the outcome. The cases follow a spawned drop from its jump to the bag, restore a
 * permanent item in place, and inspect how the player's collector is built and wired.
 */
#include "content/item_objects.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "content/player_collector.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "game/effects/collectible_object_jump_animation.h"
#include "game/items/bag_controller.h"
#include "game/items/collectible_item.h"
#include "game/items/permanent_collectible_item.h"
#include "game/services/game_controller.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_receiver.h"
#include "support/scoped_preference_store.h"

namespace {

using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

// The default game scene, with the player standing where the island puts it.
class ItemObjectsInTheGame : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before anything loads, so that draws from the engine's random source repeat from
        // run to run.
        engine::Random::InitState(99u);
        design = content::LoadGameContent(content::DefaultContentFolder()).Data;
        ASSERT_NE(design, nullptr);
        content::RegisterGameScenes(runtime.Scenes(), *design);
        ASSERT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
        Steps(1);
        services = game::GameController::Instance();
        ASSERT_NE(services, nullptr);
        auto* collector = runtime.Scenes().FindObjectOfType<game::MainCharacterItemCollector>();
        ASSERT_NE(collector, nullptr);
        // The collector sits on a child object, so the player is its parent. A collector without a
        // parent gives null here, and the next assertion then stops the set-up.
        player = collector->GetTransform().Parent() != nullptr ? &collector->GetTransform().Parent()->GetGameObject() : nullptr;
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->CompareTag("Player"));
        wood = services->ToItemType("Wood");
        ASSERT_NE(wood, nullptr);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }
    [[nodiscard]] Vector3 PlayerAt() const { return player->GetTransform().Position(); }

    test_support::ScopedPreferenceStore store;
    // Scene registration takes the design data by reference, so it is declared before the runtime:
    // members are destroyed in reverse order, and the runtime goes first.
    std::unique_ptr<content::DesignData> design;
    engine::Runtime runtime;
    game::GameController* services = nullptr;
    engine::GameObject* player = nullptr;
    const game::ItemType* wood = nullptr;
};

TEST_F(ItemObjectsInTheGame, ADropJumpsOutRestsWithItsRingAndIsPickedUpWhenThePlayerComes) {
    // Far enough away that the drop is not collected while it lands; the check that it is not
    // flying relies on this distance.
    const Vector3 dropAt = PlayerAt() + Vector3(4.0f, 0.0f, 0.0f);
    game::CollectibleItem* item = services->SpawnCollectibleItem(*wood, 1, dropAt, false);
    ASSERT_NE(item, nullptr);
    const engine::GameObject& object = item->GetGameObject();
    EXPECT_TRUE(object.CompareTag("CollectibleObject"));
    EXPECT_EQ(object.Layer(), game::GameLayers::Collectible);
    EXPECT_FALSE(item->IsReady()) << "in the air";
    EXPECT_EQ(item->body->GetTransform().ChildCount(), 1u);

    // 80 frames are about 1.33 s, which must cover the whole jump.
    Steps(80);
    ASSERT_TRUE(item->IsReady());
    EXPECT_TRUE(item->circle->ActiveSelf());
    EXPECT_FALSE(item->IsFlying());

    player->GetTransform().SetPosition(item->GetTransform().Position());
    Steps(2);
    EXPECT_TRUE(item->IsFlying());
    // The cast drops any part of a frame, and the two extra frames make up for it: a flight of
    // 0.51 s would be 30.6 frames, cut to 30, so 32 are stepped.
    Steps(static_cast<int>(content::ItemFlightSeconds / Frame) + 2);
    EXPECT_EQ(game::BagController::Instance()->GetItemCount("Wood"), 1);
    EXPECT_FALSE(object.ActiveInHierarchy()) << "back in its pool";
}

TEST_F(ItemObjectsInTheGame, APermanentItemAppearsInPlaceReadyAtOnce) {
    game::CollectibleItem* item = game::RestorePermanentItem({5, "Stone", 2, PlayerAt() + Vector3(3.0f, 0.0f, 0.0f)});
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsReady());
    Steps(60);
    // The expected place is worked out again from the player, so this also relies on the player
    // standing still for the 60 frames.
    EXPECT_EQ(item->GetTransform().Position(), PlayerAt() + Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(item->GetGameObject().GetComponent<game::PermanentCollectibleItem>()->Id(), 5);
}

TEST_F(ItemObjectsInTheGame, ThePlayersCollectorIsAWaistHighBallOnTheCollectorLayerWiredToTheLabel) {
    const auto* collector = runtime.Scenes().FindObjectOfType<game::MainCharacterItemCollector>();
    const engine::GameObject* volume = &collector->GetGameObject();
    EXPECT_EQ(volume->GetTransform().LocalPosition(), Vector3(0.0f, content::CollectorHeight, 0.0f));
    EXPECT_EQ(volume->Layer(), game::GameLayers::Collector);
    const auto* ball = volume->GetComponent<engine::SphereCollider>();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->IsTrigger());
    EXPECT_FLOAT_EQ(ball->Radius(), content::CollectorRadius);
    EXPECT_NE(collector->bagController.Get(), nullptr);
    std::vector<game::ItemReceiver*> receivers;
    player->GetComponents(receivers);
    // The receiver is looked for on the player itself, not on the collector's object. Exactly one
    // must exist for the comparison with the first entry to be conclusive.
    ASSERT_EQ(receivers.size(), 1u);
    EXPECT_EQ(collector->itemReceiver.Get(), receivers[0]);
    EXPECT_NE(collector->itemCollectionSound.Get(), nullptr);
    // Its notices and count stand on the label over the player.
    EXPECT_NE(collector->capacityDisplay.Get(), nullptr);
    EXPECT_NE(collector->animatedInfoPanel.Get(), nullptr);
    EXPECT_TRUE(collector->collectingItemInfo.IsValid());
    EXPECT_TRUE(collector->textInfo.IsValid());
}

} // namespace
