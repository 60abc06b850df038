// The delivery crate fed by a character's real delivering ability and real flights.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/buildings/delivery_crate.h"
#include "game/data/game_data_controller.h"
#include "game/world/building_records.h"
#include "support/scoped_preference_store.h"
#include "support/transfer_scene.h"

namespace {

using transfer_test::FlightLog;
using transfer_test::Vector3;

// Adds a game data owner and one crate to the base scene. The crate's canvas and counters are left
// unwired, so it has to fill up without them.
class DeliveryCrateFlights : public transfer_test::TransferScene {
protected:
    DeliveryCrateFlights() {
        runtime.Scenes().BeginBatch();
        owner = &scene.CreateGameObject("GameData").AddComponent<game::GameDataController>();
        // The crate keeps its progress in this data, so an empty record is in place before the
        // batch ends.
        owner->SetData({});
        engine::GameObject& root = scene.CreateGameObject("Crate");
        auto& receiver = root.AddComponent<game::ItemReceiver>();
        crate = &root.AddComponent<game::DeliveryCrate>();
        crate->key = "Crate";
        crate->requiredItems = {{&wood, 10}, {&stone, 5}};
        crate->itemReceiver = receiver.SelfRef<game::ItemReceiver>();
        crate->OnFinishedEvent.AddListener([this](bool) { ++finishings; });
        runtime.Scenes().EndBatch();
        const transfer_test::StopPointParts point =
            MakeStopPoint(game::StopPointType::ItemRequirement, Vector3(0.0f), &root.GetTransform());
        // Wired after the batch but before the first step below, in which the crate sets itself
        // up.
        crate->stopPoint = point.root.SelfRef();
        log.Listen(receiver);
        Steps(1);
    }
    // Nothing left to save into a store that is gone by the time the scene is torn down.
    ~DeliveryCrateFlights() override { owner->ClearData(); }

    [[nodiscard]] game::WorldData& World() { return owner->Data()->WorldData; }

    test_support::ScopedPreferenceStore store;
    game::ItemType& wood = Item("Wood");
    game::ItemType& stone = Item("Stone");
    game::GameDataController* owner = nullptr;
    game::DeliveryCrate* crate = nullptr;
    int finishings = 0;
    FlightLog log;
};

TEST_F(DeliveryCrateFlights, ARestingCharacterFillsTheCrateWithWhatItWantsAndNoMore) {
    transfer_test::Character player = MakeCharacter("Player", Vector3(20.0f, 0.0f, 0.0f));
    // Both stacks exceed the need by different amounts: 13 − 10 leaves 3 wood and 9 − 5 leaves 4
    // stone, so oversending or mixing up the items shows in the bag.
    player.bag.IncreaseItem("Wood", 13);
    player.bag.IncreaseItem("Stone", 9);
    Steps(1);
    player.PlaceAt(Vector3(0.0f));
    Steps(2);
    player.Rest();
    // Has to be long enough for the last flight to land, since the checks below read final totals.
    Steps(400);

    EXPECT_EQ(finishings, 1);
    EXPECT_TRUE(crate->IsFinished());
    EXPECT_EQ(player.bag.GetItemCount("Wood"), 3);
    EXPECT_EQ(player.bag.GetItemCount("Stone"), 4);
    int woodSent = 0;
    int stoneSent = 0;
    // Units are summed over flights because the size of a single flight is not fixed here.
    // Anything not named Wood counts as stone, so a stray item would upset the stone total.
    for (const transfer_test::Flight& flight : log.started) {
        (flight.item == "Wood" ? woodSent : stoneSent) += flight.count;
    }
    EXPECT_EQ(woodSent, 10);
    EXPECT_EQ(stoneSent, 5);
    EXPECT_EQ(log.landed.size(), log.started.size()) << "every flight lands";
    EXPECT_TRUE(World().BuildingConstructionList.empty());
    EXPECT_EQ(World().CompletedBuildingList, (std::vector<std::string>{"Crate"}));
}

} // namespace
