/*
 * Checks that the content builders wire a player for stop points: its layer and solid body, its
 * abilities, one shared item receiver, and a full delivery from bag to requirement. The fixture
 * assembles the player inside the record scene's owner callback, then sets the layer collisions
 * and puts eight wood in the bag. The delivery test then plays the sequence by hand: walk onto the
 * point, enter the resting state, wait, and compare what landed with what is left.
 */
#include "content/player_interaction.h"

#include <vector>

#include <gtest/gtest.h>

#include "content/player_collector.h"
#include "content/stop_point_look.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/state_controller.h"
#include "game/interaction/interaction_controller.h"
#include "game/items/main_character_bag_controller.h"
#include "game/progression/bag_capacity.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_sender.h"
#include "game/transfer/take_item_ability.h"
#include "support/game_record_scene.h"
#include "support/transfer_scene.h"

namespace {

// The player as the island builds it, reduced to what interaction needs: its bag on the record, a
// state machine it rests in by hand, and the interaction attached by the content builder.
class PlayerInteractionTest : public testing::Test {
protected:
    // The order inside the callback follows the dependencies. The resting state must exist before
    // the state machine, whose one layer is made from a reference to it, and the interaction is
    // attached last because it takes the machine and ends up sharing the collector's receiver.
    PlayerInteractionTest() {
        world.CreateOwner({}, [this] {
            auto& bag = world.scene.CreateGameObject("Bag").AddComponent<game::BagController>();
            bag.itemList = &items;
            bag.capacity = &capacity;
            player.AddComponent<game::MainCharacterBagController>();
            idle = &player.AddComponent<game::AbilityDecisionState>();
            machine = &player.AddComponent<game::StateController>(
                std::vector<Quillon::StateMachine::Layer>{{"Movement", idle->SelfRef<Quillon::State>()}});
            collector = &content::AttachPlayerCollector(player);
            content::AttachPlayerInteraction(player, *machine);
        });
        game::SetUpGameLayerCollisions();
        game::BagController::Instance()->IncreaseItem("Wood", 8);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.runtime.Step(transfer_test::Frame);
        }
    }

    // The items, levels and capacity are declared before the world, so they are destroyed after it
    // and the bag's pointers to them stay valid while the scene is torn down.
    game::ItemType wood{.ItemName = "Wood"};
    game::ItemList items{{&wood}};
    game::LevelRequirementList levels{"Bag Levels", {{50.0f, nullptr, 0}}};
    game::BagCapacity capacity{"Bag Capacity", "", &levels};
    items_test::GameRecordScene world;
    engine::GameObject& player = world.scene.CreateGameObject("Player");
    // Filled in by the constructor's callback and not owned here.
    game::AbilityDecisionState* idle = nullptr;
    game::StateController* machine = nullptr;
    game::MainCharacterItemCollector* collector = nullptr;
};

TEST_F(PlayerInteractionTest, TheBodyMeetsStopPointsAsTheMainCharacter) {
    EXPECT_EQ(player.Layer(), game::GameLayers::Character);
    const auto* body = player.GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsTrigger());
    const auto* interaction = player.GetComponent<game::InteractionController>();
    ASSERT_NE(interaction, nullptr);
    EXPECT_TRUE(interaction->IsMainCharacter());
    // Adding an ability to the builder, or removing one, means changing this count.
    EXPECT_EQ(interaction->abilities.size(), 4u);
    const auto* sender = player.GetComponent<game::ItemSender>();
    ASSERT_NE(sender, nullptr);
    EXPECT_TRUE(sender->transfaredItemTemplate.IsValid());
    EXPECT_NE(player.GetComponent<game::ItemReceiver>(), nullptr);
}

TEST_F(PlayerInteractionTest, TakesFromStacksThroughThePickUpVolumesReceiver) {
    // Collects the receivers on the player to prove there is exactly one. With a second, items
    // could be sent to a receiver that the collector does not watch.
    std::vector<game::ItemReceiver*> receivers;
    player.GetComponents(receivers);
    ASSERT_EQ(receivers.size(), 1u);
    const auto* taking = player.GetComponent<game::TakeItemAbility>();
    ASSERT_NE(taking, nullptr);
    EXPECT_EQ(taking->itemReceiver.Get(), receivers[0]);
    EXPECT_EQ(collector->itemReceiver.Get(), receivers[0]);
    EXPECT_EQ(taking->itemCollector.Get(), collector);
}

TEST_F(PlayerInteractionTest, RestingOnADeliveryPointEmptiesTheBagIntoTheRequirement) {
    engine::GameObject& crate = world.scene.CreateGameObject("Crate");
    auto& receiver = crate.AddComponent<game::ItemReceiver>();
    auto& requirement = crate.AddComponent<transfer_test::FakeRequirement>();
    requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
    // The requirement wants fewer than the bag holds, so the test also shows that delivery stops
    // at the need: 8 wood less 5 leaves 3.
    requirement.wants = {{&wood, 5}};
    crate.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    // With a zero offset the point sits on the crate itself, so the player is later placed at the
    // crate's position.
    content::BuildStopPoint(crate, game::StopPointType::ItemRequirement, {0.0f, 0.0f, 0.0f});
    Steps(1);

    player.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    // Lets the player be noticed on the point before it comes to rest.
    Steps(2);
    machine->SetState(idle, 0);
    // These frames must cover everything from coming to rest to the fifth wood landing, because
    // the counts are compared straight afterwards.
    Steps(60);

    EXPECT_EQ(requirement.wants[0].landed, 5);
    EXPECT_EQ(game::BagController::Instance()->GetItemCount("Wood"), 3);
}

} // namespace
