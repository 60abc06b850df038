/*
 * Checks that a stop point's enter and exit events fire once per visit, and only if the character
 * rests there. Listeners write "open" and "close" to a journal, while the tests place, rest and
 * move a character and compare the order.
 */
#include "game/interaction/invoke_event_ability.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/transfer_scene.h"

namespace {

using transfer_test::TransferScene;
using transfer_test::Vector3;

constexpr Vector3 Away{20.0f, 0.0f, 0.0f};

class InvokeEventAbilityTest : public TransferScene {
protected:
    InvokeEventAbilityTest() {
        window.point.OnEnterEvent().AddListener([this] { journal.push_back("open"); });
        window.point.OnExitEvent().AddListener([this] { journal.push_back("close"); });
        Steps(1);
    }

    void Visit() {
        // Placing alone reports nothing; the frames that follow let the physics contact be
        // noticed.
        player.PlaceAt(Vector3(0.0f));
        Steps(2);
    }
    void Leave() {
        // Leaves the resting state first, so that the Rest of a later visit is a change of state
        // again.
        player.Move();
        player.PlaceAt(Away);
        Steps(2);
    }

    transfer_test::StopPointParts window = MakeStopPoint(game::StopPointType::InvokeEvent, Vector3(0.0f));
    transfer_test::Character player = MakeCharacter("Player", Away);
    std::vector<std::string> journal;
};

TEST_F(InvokeEventAbilityTest, OpensOnTheFirstRestOfAVisitAndClosesOnLeaving) {
    Visit();
    EXPECT_TRUE(journal.empty());
    player.Rest();
    // Moving about inside the point neither closes nor reopens.
    player.Move();
    player.Rest();
    EXPECT_EQ(journal, (std::vector<std::string>{"open"}));
    Leave();
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close"}));

    Visit();
    player.Rest();
    Leave();
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close", "open", "close"}));
}

TEST_F(InvokeEventAbilityTest, AVisitWithoutARestNeitherOpensNorCloses) {
    Visit();
    Leave();
    EXPECT_TRUE(journal.empty());
}

TEST_F(InvokeEventAbilityTest, APointSwitchedOffWhileOpenClosesAndOpensAgainOnTheNextVisit) {
    Visit();
    player.Rest();
    window.root.SetActive(false);
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close"}));

    // The character stays in place but has to move and rest again, because the reopened point
    // waits for a new rest.
    player.Move();
    window.root.SetActive(true);
    Steps(2);
    player.Rest();
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close", "open"}));
}

} // namespace
