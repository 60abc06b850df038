/*
 * Checks how a DeliveryCrate keeps its progress in the saved record and what it shows when fresh,
 * half filled, full or completed in an earlier game. Each test hands a starting GameData to
 * CreateCrate, lands items through Deliver where it needs them, and compares the record, the
 * counters and the finished events. The crate's key moves between two lists: it is in
 * BuildingConstructionList while the crate fills and in CompletedBuildingList afterwards.
 * WithCrateRecord and WithCrateCompleted each build one of these states.
 */
#include "game/buildings/delivery_crate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/game_data_json.h"
#include "game/world/building_records.h"
#include "support/game_record_scene.h"
#include "support/required_item_counters.h"

namespace {

using game::GameData;
using game::ItemData;
using game::ItemType;

constexpr float Frame = 1.0f / 60.0f;

using Shown = std::vector<std::string>;

GameData WithCrateRecord(std::vector<ItemData> collected) {
    GameData record;
    // Another building's record ahead of it: the crate finds its own by key.
    record.WorldData.BuildingConstructionList.resize(2);
    record.WorldData.BuildingConstructionList[0].Key = "Hut";
    record.WorldData.BuildingConstructionList[1].Key = "Crate";
    record.WorldData.BuildingConstructionList[1].CollectedItems = std::move(collected);
    return record;
}

// The completed list holds bare keys, so nothing about the delivered items survives in this state.
GameData WithCrateCompleted() {
    GameData record;
    record.WorldData.CompletedBuildingList.push_back("Crate");
    return record;
}

class DeliveryCrateTest : public testing::Test {
protected:
    // Builds the crate in the record's scene and runs the first frame, in which it sets itself up.
    game::DeliveryCrate& CreateCrate(GameData record) {
        // The callback is what sets `crate`, `receiver` and `layout`, so none of them may be used
        // before CreateOwner has run.
        world.CreateOwner(std::move(record), [this] { AddCrate(); });
        world.runtime.Step(Frame);
        return *crate;
    }

    void AddCrate() {
        engine::GameObject& object = world.scene.CreateGameObject("Crate");
        receiver = &object.AddComponent<game::ItemReceiver>();
        crate = &object.AddComponent<game::DeliveryCrate>();
        crate->key = "Crate";
        crate->requiredItems = {{&wood, 10}, {&stone, 5}};
        crate->itemReceiver = receiver->SelfRef<game::ItemReceiver>();
        engine::GameObject& canvas = world.scene.CreateGameObject("Counters", &object.GetTransform());
        layout = &canvas.AddComponent<engine::RectTransform>();
        crate->canvas = canvas.SelfRef();
        crate->layoutRect = layout->SelfRef<engine::RectTransform>();
        crate->displayTemplate = requirements_test::CounterTemplate();
        crate->stopPoint = world.scene.CreateGameObject("Stop Point", &object.GetTransform()).SelfRef();
        // Attached before the first frame because a full or completed crate raises the event while
        // setting itself up; a listener added after CreateCrate would miss it. The flag is true
        // for a crate finished just now and false for one finished earlier.
        crate->OnFinishedEvent.AddListener([this](bool justNow) { finished.push_back(justNow); });
    }

    // A flight that takes off and lands at once.
    void Deliver(const ItemType& item, int count) {
        // Goes straight to the receiver without asking what the crate still wants, which lets
        // tests land items on a finished crate.
        receiver->OnReceiveStart(nullptr, item, count, nullptr);
        receiver->OnReceiveEnd(nullptr, item, count, nullptr);
    }

    [[nodiscard]] game::WorldData& World() { return world.owner->Data()->WorldData; }
    // Looked up afresh on each call: finishing removes the entry, so a kept pointer would dangle.
    // Null means the crate has no record under way.
    [[nodiscard]] const game::BuildingConstructionData* Record() { return game::FindBuildingData(World(), "Crate"); }
    [[nodiscard]] Shown Counters() const { return requirements_test::Counters(*layout); }
    // The flag, the canvas and the stop point have to agree, so a crate that is finished but still
    // shows its counters fails.
    [[nodiscard]] bool ShowsFinished() const {
        return crate->IsFinished() && !crate->canvas.Get()->ActiveSelf() && !crate->stopPoint.Get()->ActiveSelf();
    }

    ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    ItemType stone{.ItemIcon = "stone", .ItemName = "Stone"};
    // Declared after the item types so that the scene, whose crate points at them, is destroyed
    // first.
    items_test::GameRecordScene world;
    game::DeliveryCrate* crate = nullptr;
    game::ItemReceiver* receiver = nullptr;
    engine::RectTransform* layout = nullptr;
    std::vector<bool> finished;
};

TEST_F(DeliveryCrateTest, AFreshCrateMakesItsRecordAndWantsItsList) {
    CreateCrate({});
    ASSERT_NE(Record(), nullptr);
    EXPECT_EQ(Record()->State, game::BuildingState::Ready);
    EXPECT_TRUE(Record()->CollectedItems.empty());
    EXPECT_EQ(Counters(), (Shown{"wood 10", "stone 5"}));
    EXPECT_EQ(crate->GetRequiredItems().size(), 2U);
    EXPECT_FALSE(crate->IsFinished());
    EXPECT_TRUE(crate->stopPoint.Get()->ActiveSelf());
}

TEST_F(DeliveryCrateTest, AFullCrateMovesItsKeyToTheCompletedBuildingsAndShowsFinished) {
    CreateCrate(WithCrateRecord({}));
    Deliver(wood, 10);
    // 10 wood and 3 stone leave 2 stone open, so no event may come yet; the next delivery brings
    // stone to exactly 5.
    Deliver(stone, 3);
    EXPECT_TRUE(finished.empty());
    Deliver(stone, 2);

    EXPECT_EQ(finished, (std::vector<bool>{true}));
    EXPECT_TRUE(ShowsFinished());
    EXPECT_EQ(Record(), nullptr);
    EXPECT_EQ(World().BuildingConstructionList.size(), 1U) << "the other building's record stays";
    EXPECT_EQ(World().CompletedBuildingList, (std::vector<std::string>{"Crate"}));
    // A landing after completion must neither raise the event again nor add the key a second time.
    Deliver(stone, 2);
    EXPECT_EQ(finished.size(), 1U);
    EXPECT_EQ(World().CompletedBuildingList.size(), 1U);
}

TEST_F(DeliveryCrateTest, AHalfFilledCrateResumesItsCounts) {
    // 4 of 10 wood leaves 6 to show, and stone, which is missing from the record, counts as
    // nothing collected.
    CreateCrate(WithCrateRecord({{wood, 4}}));
    EXPECT_EQ(Counters(), (Shown{"wood 6", "stone 5"}));
    EXPECT_FALSE(crate->IsFinished());
    Deliver(wood, 6);
    EXPECT_EQ(Counters(), (Shown{"wood ✓", "stone 5"}));
    EXPECT_TRUE(finished.empty());
}

TEST_F(DeliveryCrateTest, ACrateSavedWithEverythingInTheAirFinishesWhenSetUp) {
    // The counts already meet the need of 10 and 5, but the key is not yet in the completed list.
    // Completion therefore happens during set-up, with no delivery, and is reported as new.
    CreateCrate(WithCrateRecord({{wood, 10}, {stone, 5}}));
    EXPECT_EQ(finished, (std::vector<bool>{true}));
    EXPECT_TRUE(ShowsFinished());
    EXPECT_EQ(World().CompletedBuildingList, (std::vector<std::string>{"Crate"}));
}

TEST_F(DeliveryCrateTest, ACompletedCrateStaysFinishedAndWantsNothing) {
    CreateCrate(WithCrateCompleted());
    EXPECT_EQ(finished, (std::vector<bool>{false})) << "finished in an earlier game, shown so without fuss";
    EXPECT_TRUE(ShowsFinished());
    EXPECT_EQ(Record(), nullptr) << "no new record under a completed key";
    EXPECT_TRUE(crate->GetRequiredItems().empty());
    // The late wood must not open a new record for the crate.
    Deliver(wood, 3);
    EXPECT_TRUE(World().BuildingConstructionList.empty());
    EXPECT_EQ(World().CompletedBuildingList.size(), 1U);
}

TEST_F(DeliveryCrateTest, TheSavedTextHoldsWhatTheCountersShow) {
    CreateCrate({});
    Deliver(wood, 7);
    Deliver(stone, 1);
    // Counters show what is still wanted, the record what has arrived: 10 − 7 gives 3 wood and 5 −
    // 1 gives 4 stone.
    const Shown shown = Counters();
    EXPECT_EQ(shown, (Shown{"wood 3", "stone 4"}));

    // The next launch reads the saved text into a new scene.
    game::GameDataReadResult saved = game::GameDataFromJson(game::ToJson(*world.owner->Data()));
    ASSERT_EQ(saved.Kind, game::SavedTextKind::Record);
    const game::BuildingConstructionData* record = game::FindBuildingData(saved.Data.WorldData, "Crate");
    ASSERT_NE(record, nullptr);
    const std::vector<ItemData>& collected = record->CollectedItems;
    // An ASSERT because the lines below index both entries.
    ASSERT_EQ(collected.size(), 2U);
    EXPECT_EQ(collected[0].ItemName + " " + std::to_string(collected[0].Count), "Wood 7");
    EXPECT_EQ(collected[1].ItemName + " " + std::to_string(collected[1].Count), "Stone 1");
}

} // namespace
