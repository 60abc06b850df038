/*
 * Tests how a character's bag feeds a requirement through a stop point. The fixture puts the
 * character on the point, then the tests switch between Rest and Move, advance time with Steps and
 * compare the batches logged at take-off, the bag's count and the requirement's remaining and
 * landed counts. Remaining falls when a batch leaves and landed rises when it arrives, so the two
 * disagree while items fly.
 */
#include "game/transfer/required_item_transfer_ability.h"

#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_scene.h"

namespace {

using transfer_test::FlightLog;
using transfer_test::TransferScene;
using transfer_test::Vector3;

constexpr Vector3 Away{20.0f, 0.0f, 0.0f};

class RequiredItemTransferAbilityTest : public TransferScene {
protected:
    // The character is created far off and placed on the point a step later, so that it arrives as
    // a walking one would. Two more steps let the point notice it before a test calls Rest.
    RequiredItemTransferAbilityTest() {
        log.Listen(crate.receiver);
        player.bag.IncreaseItem("Wood", 23);
        Steps(1);
        player.PlaceAt(Vector3(0.0f));
        Steps(2);
    }

    [[nodiscard]] const transfer_test::FakeRequirement::Want& Wood() const { return crate.requirement.wants[0]; }

    game::ItemType& wood = Item("Wood");
    Construction crate = MakeConstruction(Vector3(0.0f), {{&wood, 40}});
    transfer_test::Character player = MakeCharacter("Player", Away);
    FlightLog log;
};

TEST_F(RequiredItemTransferAbilityTest, FindsTheRequirementAboveItsPointAndDeliversOnlyWhileResting) {
    Steps(10);
    EXPECT_TRUE(log.started.empty());

    player.Rest();
    EXPECT_TRUE(player.delivering.IsTransferring());
    Steps(7);
    EXPECT_EQ(log.StartedCounts(), (std::vector<int>{4, 3}));

    // Moving inside the point stops the flow; resting again restarts it from the current counts.
    player.Move();
    EXPECT_FALSE(player.delivering.IsTransferring());
    Steps(20);
    EXPECT_EQ(log.started.size(), 2u);
    player.Rest();
    // No step runs after Rest, so the third batch shows that resting sends at once instead of
    // waiting out an interval.
    EXPECT_EQ(log.StartedCounts(), (std::vector<int>{4, 3, 3}));
}

TEST_F(RequiredItemTransferAbilityTest, LeavingMidTransferLosesAndDuplicatesNothing) {
    player.Rest();
    Steps(9);
    ASSERT_EQ(log.started.size(), 3u);

    player.PlaceAt(Away);
    Steps(2);
    EXPECT_FALSE(player.delivering.IsTransferring());
    // Booked at take-off: what left the bag is already off the requirement's list, in the air or not.
    EXPECT_EQ(player.bag.GetItemCount("Wood"), 13);
    // Batches of 4, 3 and 3 make 10, which takes the bag from 23 to 13 and the requirement from 40
    // to 30.
    EXPECT_EQ(Wood().remaining, 30);
    EXPECT_LT(Wood().landed, 10);

    Steps(30);
    EXPECT_EQ(log.started.size(), 3u);
    EXPECT_EQ(Wood().landed, 10);
    EXPECT_EQ(player.bag.GetItemCount("Wood") + Wood().landed, 23);
}

TEST_F(RequiredItemTransferAbilityTest, TwoCharactersFeedingOnePointNeverOverfillIt) {
    game::ItemType& stone = Item("Stone");
    crate.requirement.wants = {{&wood, 12}, {&stone, 7}};
    transfer_test::Character helper = MakeCharacter("Helper", Vector3(0.2f, 0.0f, 0.0f));
    helper.bag.IncreaseItem("Wood", 23);
    player.bag.IncreaseItem("Stone", 9);
    helper.bag.IncreaseItem("Stone", 9);
    Steps(2);
    player.Rest();
    // The step between the two rests sets the senders out of phase, while both draw on the same
    // remaining counts.
    Steps(1);
    helper.Rest();
    Steps(200);

    EXPECT_EQ(crate.requirement.wants[0].remaining, 0);
    EXPECT_EQ(crate.requirement.wants[0].landed, 12);
    EXPECT_EQ(crate.requirement.wants[1].remaining, 0);
    EXPECT_EQ(crate.requirement.wants[1].landed, 7);
    EXPECT_EQ(player.bag.GetItemCount("Wood") + helper.bag.GetItemCount("Wood"), 46 - 12);
    EXPECT_EQ(player.bag.GetItemCount("Stone") + helper.bag.GetItemCount("Stone"), 18 - 7);
}

TEST_F(RequiredItemTransferAbilityTest, APointWithoutARequirementSendsNothing) {
    transfer_test::StopPointParts bare = MakeStopPoint(game::StopPointType::ItemRequirement, Vector3(8.0f, 0, 0));
    player.PlaceAt(Vector3(8.0f, 0.0f, 0.0f));
    Steps(3);
    player.Rest();
    Steps(10);
    EXPECT_FALSE(player.delivering.IsTransferring());
    EXPECT_EQ(player.bag.GetItemCount("Wood"), 23);
    // The single entry shows that the point did see the character, so a missed arrival is not why
    // the bag kept its 23.
    EXPECT_EQ(bare.point.EnterCount(), 1);
}

} // namespace
