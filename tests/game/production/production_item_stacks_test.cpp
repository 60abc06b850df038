/*
 * Checks the stacks that hand out what a factory and a generator have made. The first test calls
 * DecreaseItem directly and follows the result into the saved record and the display; the second
 * lets a character stand at both stacks and receive items over several frames. In both, the
 * building's record holds the count and the stack only reads and lowers it.
 */
#include <gtest/gtest.h>

#include "game/production/factory_item_stack_controller.h"
#include "game/production/item_generator_item_stack_controller.h"
#include "production_scene.h"
#include "support/transfer_scene.h"

namespace {

using production_test::ProductionWorld;
using production_test::Record;
using production_test::Session;

class ProductionItemStacksTest : public ::testing::Test, protected ProductionWorld {};

TEST_F(ProductionItemStacksTest, EachStackReadsAndLowersItsBuildingsPileAndNeverBelowEmpty) {
    // Stamped with the current time and given no wood, so only the DecreaseItem calls below can
    // change the piles.
    Session& game = Start(Record(clock.now, 0, 4, 3));
    game::FactoryItemStackController& planks = *game.factoryStack;
    game::ItemGeneratorItemStackController& berries = *game.generatorStack;
    EXPECT_EQ(planks.GetItemType(), &design.plank);
    EXPECT_EQ(berries.GetItemType(), &design.berry);
    EXPECT_EQ(planks.GetItemCount(), 4);
    EXPECT_EQ(berries.GetItemCount(), 3);

    EXPECT_EQ(planks.DecreaseItem(3), 3);
    EXPECT_EQ(game.outDisplay->text.GetText(), "1");
    EXPECT_EQ(game.ShownPileParts(), 1);
    // The return value is what was really taken: 1 was left after 4 - 3, so a request for 5 yields
    // 1.
    EXPECT_EQ(planks.DecreaseItem(5), 1) << "only what the pile holds";
    EXPECT_EQ(planks.DecreaseItem(1), 0);
    EXPECT_EQ(game.SawmillRecord().OutItemCount, 0);

    EXPECT_EQ(berries.DecreaseItem(2), 2);
    EXPECT_EQ(game.bushDisplay->text.GetText(), "1/10");
    EXPECT_EQ(berries.DecreaseItem(9), 1);
    EXPECT_EQ(berries.DecreaseItem(1), 0) << "an empty generator gives nothing";
    // A negative request must not turn into a gift: plain subtraction would raise the count from 0
    // to 4.
    EXPECT_EQ(berries.DecreaseItem(-4), 0);
    EXPECT_EQ(game.BushRecord().Count, 0);
}

TEST_F(ProductionItemStacksTest, AnAttachedCharacterTakesTheFactoryPileAndNothingFromAnEmptyGenerator) {
    // Twelve planks are more than the five visible parts, so the transfer has to follow the record
    // and not the parts.
    Session& game = Start(Record(clock.now, 0, 12, 0));
    auto& player = game.scene.CreateGameObject("Player");
    auto& bag = player.AddComponent<transfer_test::FakeBag>();
    auto& receiver = player.AddComponent<game::ItemReceiver>();
    receiver.OnItemReceiveStartEvent().AddListener(
        [&bag](game::ItemSender*, const game::ItemType& item, int count, engine::Component*) {
            bag.IncreaseItem(item.ItemName, count);
        });
    // Gives the player's new components a frame to start before the stacks use them.
    game.runtime.Step(production_test::Frame);

    game.factoryStack->Enter(bag, receiver);
    game.generatorStack->Enter(bag, receiver);
    // Shorter than the 30 s berry cycle, so the generator stays empty throughout.
    game.Run(5.0, clock);
    EXPECT_EQ(bag.GetItemCount("Plank"), 12);
    EXPECT_EQ(game.SawmillRecord().OutItemCount, 0);
    EXPECT_EQ(game.ShownPileParts(), 0);
    EXPECT_EQ(bag.GetItemCount("Berry"), 0);
}

} // namespace
