/*
 * Checks how an ability engages with stop points of its own type and hears about a character's
 * resting and moving. A recording subclass logs each callback, so the tests compare the exact
 * order of calls, and LastCollider shows which point is engaged. The cases cover overlapping
 * points, points switched off, destroyed or given a new type underfoot, and a disabled ability.
 */
#include "game/interaction/stop_point_interaction_ability.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "support/transfer_scene.h"

namespace {

using transfer_test::TransferScene;
using transfer_test::Vector3;

constexpr Vector3 Away{20.0f, 0.0f, 0.0f};

using Journal = std::vector<std::string>;

// Writes down every call it gets, naming the stop point by its object.
class RecordingAbility final : public game::StopPointInteractionAbility {
public:
    Journal journal;

protected:
    void OnEnterIdleState() override { journal.push_back("idle"); }
    void OnExitIdleState() override { journal.push_back("busy"); }
    void OnEnterStopPoint(game::StopPoint& stopPoint) override {
        journal.push_back("enter " + stopPoint.GetGameObject().Name());
    }
    void OnExitStopPoint(game::StopPoint* stopPoint) override {
        // The pointer may be null on exit, so the name is read only after checking it.
        journal.push_back("exit " + (stopPoint != nullptr ? stopPoint->GetGameObject().Name() : std::string("none")));
    }
};

class StopPointInteractionAbilityTest : public TransferScene {
protected:
    transfer_test::Character player = MakeCharacter("Player", Away);
    // Declared after the player, because AddAbility attaches the component to the player's object.
    RecordingAbility& ability = AddAbility(game::StopPointType::TakeItems);

    transfer_test::StopPointParts Point(const std::string& name, const Vector3& at,
                                        game::StopPointType type = game::StopPointType::TakeItems) {
        transfer_test::StopPointParts made = MakeStopPoint(type, at);
        made.root.SetName(name);
        return made;
    }

private:
    RecordingAbility& AddAbility(game::StopPointType type) {
        // The type and the state machine are set before the batch closes, so the ability is
        // configured by then; it joins the character's list afterwards.
        runtime.Scenes().BeginBatch();
        auto& added = player.root.AddComponent<RecordingAbility>();
        added.stopPointType = type;
        added.stateMachine = player.machine.SelfRef<Quillon::StateMachine>();
        runtime.Scenes().EndBatch();
        player.interaction.abilities.push_back(added.SelfRef<game::InteractionAbility>());
        return added;
    }
};

TEST_F(StopPointInteractionAbilityTest, WorksOnlyWhileTheCharacterRestsOnAPointOfItsType) {
    transfer_test::StopPointParts other = Point("Other", Vector3(0.0f), game::StopPointType::ItemRequirement);
    transfer_test::StopPointParts own = Point("Own", Vector3(5.0f, 0.0f, 0.0f));
    Steps(1);

    player.PlaceAt(other.root.GetTransform().Position());
    Steps(2);
    // The point at the origin has another type, so standing on it engages nothing and leaves no
    // trace in the journal.
    EXPECT_EQ(ability.LastCollider(), nullptr);

    player.PlaceAt(own.root.GetTransform().Position());
    Steps(2);
    player.Rest();
    player.Move();
    player.Rest();
    // Resting again in the same state is no change, and tells nothing.
    player.Rest();
    player.PlaceAt(Away);
    Steps(2);

    // Leaving while at rest gives "exit" straight after "idle", with no "busy" between them.
    EXPECT_EQ(ability.journal, (Journal{"enter Own", "idle", "busy", "idle", "exit Own"}));
    EXPECT_EQ(ability.LastCollider(), nullptr);
}

TEST_F(StopPointInteractionAbilityTest, ASecondPointEnteredWhileInTheFirstTakesOver) {
    transfer_test::StopPointParts first = Point("First", Vector3(0.0f));
    transfer_test::StopPointParts second = Point("Second", Vector3(1.5f, 0.0f, 0.0f));
    Steps(1);

    player.PlaceAt(Vector3(-0.5f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_EQ(ability.LastCollider(), &first.trigger);
    // Halfway between the centres at 0 and 1.5, the character touches both points, and the one
    // entered later becomes the engaged one.
    player.PlaceAt(Vector3(0.75f, 0.0f, 0.0f));
    Steps(2);
    EXPECT_EQ(ability.LastCollider(), &second.trigger);

    player.PlaceAt(Vector3(2.0f, 0.0f, 0.0f));
    Steps(2);
    // Leaving the first point adds no entry, since it was no longer the engaged one.
    EXPECT_EQ(ability.journal, (Journal{"enter First", "enter Second"}));

    player.PlaceAt(Away);
    Steps(2);
    EXPECT_EQ(ability.journal, (Journal{"enter First", "enter Second", "exit Second"}));
}

TEST_F(StopPointInteractionAbilityTest, APointSwitchedOffUnderAStandingCharacterLetsGoWithinOneFrame) {
    transfer_test::StopPointParts point = Point("Point", Vector3(0.0f));
    Steps(1);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    player.Rest();

    point.root.SetActive(false);
    // One frame is enough here, while entering is given two: the ability does not wait for the
    // contact to end.
    Steps(1);
    EXPECT_EQ(ability.journal, (Journal{"enter Point", "idle", "exit Point"}));
    EXPECT_EQ(ability.LastCollider(), nullptr);
    // The contact's end, reported too, finds nothing engaged.
    Steps(3);
    EXPECT_EQ(ability.journal.size(), 3u);
}

TEST_F(StopPointInteractionAbilityTest, APointDestroyedUnderAStandingCharacterLetsGo) {
    transfer_test::StopPointParts point = Point("Point", Vector3(0.0f));
    Steps(1);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);

    engine::Object::Destroy(point.root);
    Steps(2);
    // The count shows that an exit was reported. Its text is not compared, because a destroyed
    // point may be passed as null and logged as "none".
    ASSERT_EQ(ability.journal.size(), 2u);
    EXPECT_EQ(ability.journal[0], "enter Point");
    EXPECT_EQ(ability.LastCollider(), nullptr);
}

TEST_F(StopPointInteractionAbilityTest, AnIdleCharacterUnderANewlySwitchedOnPointWaitsForItsNextRest) {
    transfer_test::StopPointParts point = Point("Point", Vector3(0.0f));
    point.root.SetActive(false);
    player.PlaceAt(Vector3(0.0f));
    // Rests while the point is still off, so "idle" is logged before there is anything to enter.
    player.Rest();
    Steps(2);

    point.root.SetActive(true);
    Steps(2);
    // Entering does not repeat "idle" for a character already at rest; it takes the move and rest
    // below to produce a new one.
    EXPECT_EQ(ability.journal, (Journal{"idle", "enter Point"}));

    player.Move();
    player.Rest();
    EXPECT_EQ(ability.journal, (Journal{"idle", "enter Point", "busy", "idle"}));
}

TEST_F(StopPointInteractionAbilityTest, ATypeChangedWhileStandingCountsFromTheNextEntry) {
    transfer_test::StopPointParts point = Point("Point", Vector3(0.0f), game::StopPointType::SellItems);
    Steps(1);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    // The contact began under the old type, and changing the type does not make the ability look
    // at it again.
    point.point.SetPointType(game::StopPointType::TakeItems);
    Steps(2);
    EXPECT_EQ(ability.LastCollider(), nullptr);

    player.PlaceAt(Away);
    Steps(2);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    EXPECT_EQ(ability.journal, (Journal{"enter Point"}));
}

TEST_F(StopPointInteractionAbilityTest, ADisabledAbilityStopsListeningToTheStateMachine) {
    ability.SetEnabled(false);
    // Neither this rest nor the move is logged. The move also leaves the character out of rest, so
    // the last Rest is a real change and gives the single "idle".
    player.Rest();
    player.Move();
    ability.SetEnabled(true);
    player.Rest();
    EXPECT_EQ(ability.journal, (Journal{"idle"}));
}

} // namespace
