/*
 * Exercises how a construction site gathers its required items, through a small subclass whose
 * hooks return plain fields. The data starts as a saved record that Init reads, then changes in
 * two steps: a take-off reported through the receiver books units into the record, and a landing
 * updates the counters and progress pieces and can trigger completion. SetUpWith has to run before
 * any flight, because it fills the record, calls Init and steps the frame that starts the
 * listening. Results are read back as short strings from the counters, the wanted list and the
 * record.
 */
#include "game/requirements/construction_item_requirement_controller.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/data/building_construction_data.h"
#include "game/tiles/part_controller.h"
#include "support/required_item_counters.h"

namespace {

using game::ItemData;
using game::ItemInfo;
using game::ItemType;

constexpr float Frame = 1.0f / 60.0f;

// The least a kind binds: a list, a record the test holds (or none) and a count of completions.
class TestRequirement : public game::ConstructionItemRequirementController {
public:
    std::vector<ItemInfo> wanted;
    // Not owned. While this is null CollectedItems() returns null too, which is how the controller
    // learns that there is nowhere to book.
    game::BuildingConstructionData* record = nullptr;
    game::PartController* parts = nullptr;
    int completions = 0;

protected:
    [[nodiscard]] const std::vector<ItemInfo>& RequiredItems() const override { return wanted; }
    [[nodiscard]] std::vector<ItemData>* CollectedItems() override {
        return record != nullptr ? &record->CollectedItems : nullptr;
    }
    void Completed() override {
        // Counted rather than flagged, so a second completion would show up as 2.
        ++completions;
        // As a construction does: its record goes to the completed list, under the last flights.
        record = nullptr;
    }
    [[nodiscard]] game::PartController* ProgressParts() override { return parts; }
};

// The count goes in unchecked, which lets tests seed surplus and negative amounts.
ItemData Saved(const ItemType& item, int count) { return {item, count}; }

// Each counter as "<item> <count>"; "<item> ✓" once nothing remains.
using Shown = std::vector<std::string>;
// The wanted list as "<item> <count>".
using Wanted = std::vector<std::string>;

class ConstructionRequirement : public testing::Test {
protected:
    // Wires everything but does not call Init, so a test can still replace the record or add
    // progress parts before SetUpWith.
    ConstructionRequirement() {
        engine::GameObject& site = scene.CreateGameObject("Site");
        receiver = &site.AddComponent<game::ItemReceiver>();
        requirement = &site.AddComponent<TestRequirement>();
        requirement->itemReceiver = receiver->SelfRef<game::ItemReceiver>();
        layout = &scene.CreateGameObject("Counters", &site.GetTransform()).AddComponent<engine::RectTransform>();
        requirement->layoutRect = layout->SelfRef<engine::RectTransform>();
        requirement->displayTemplate = requirements_test::CounterTemplate();
        // 40 units in all, the denominator of the fractions expected below. The order, A before B,
        // is also the order of the counters.
        requirement->wanted = {{&a, 30}, {&b, 10}};
        requirement->record = &record;
    }

    // Sets the requirement up from a record holding `collected`, and lets it start listening.
    void SetUpWith(std::vector<ItemData> collected) {
        record.CollectedItems = std::move(collected);
        requirement->Init();
        runtime.Step(Frame);
    }

    // Take-off and landing are reported by hand, so a test chooses their order freely and nothing
    // has to travel through the scene.
    void TakeOff(const ItemType& item, int count) { receiver->OnReceiveStart(nullptr, item, count, nullptr); }
    void Land(const ItemType& item, int count) { receiver->OnReceiveEnd(nullptr, item, count, nullptr); }

    [[nodiscard]] Shown Counters() const { return requirements_test::Counters(*layout); }
    // Copies names and counts into strings, because the list behind GetRequiredItems() is refilled
    // in place and a kept reference would change with the next call.
    [[nodiscard]] Wanted StillWanted() const {
        Wanted wanted;
        for (const ItemInfo& info : requirement->GetRequiredItems()) {
            wanted.push_back(info.Item->ItemName + " " + std::to_string(info.Count));
        }
        return wanted;
    }
    // Reads the fixture's record and not the requirement's pointer, so it still works once
    // Completed() has cleared that pointer.
    [[nodiscard]] Wanted Booked() const {
        Wanted booked;
        for (const ItemData& entry : record.CollectedItems) {
            booked.push_back(entry.ItemName + " " + std::to_string(entry.Count));
        }
        return booked;
    }

    ItemType a{.ItemIcon = "a", .ItemName = "A"};
    ItemType b{.ItemIcon = "b", .ItemName = "B"};
    ItemType unlisted{.ItemIcon = "c", .ItemName = "C"};
    game::BuildingConstructionData record;
    // Declared after the item types and the record, so it is destroyed before them and the
    // components never outlive what they point to. The scene reference below needs it constructed
    // first.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    game::ItemReceiver* receiver = nullptr;
    TestRequirement* requirement = nullptr;
    engine::RectTransform* layout = nullptr;
};

TEST_F(ConstructionRequirement, CountersFractionAndWantedListFollowTheSavedRecord) {
    SetUpWith({Saved(a, 25)});

    EXPECT_EQ(Counters(), (Shown{"a 5", "b 10"}));
    // Despite its name the method returns the share delivered: 25 of 40 units is 0.625.
    EXPECT_FLOAT_EQ(requirement->CalculateRemainingPercent(), 0.625f);
    EXPECT_EQ(StillWanted(), (Wanted{"A 5", "B 10"}));
    // One list, refilled in place: asking again, even after a booking, moves nothing.
    const std::vector<ItemInfo>& first = requirement->GetRequiredItems();
    // The address of the elements is kept as well as that of the vector, since a reallocation
    // would leave the vector's own address unchanged.
    const ItemInfo* storage = first.data();
    TakeOff(b, 4);
    const std::vector<ItemInfo>& again = requirement->GetRequiredItems();
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.data(), storage);
    EXPECT_EQ(StillWanted(), (Wanted{"A 5", "B 6"}));
    EXPECT_EQ(requirement->completions, 0);
}

TEST_F(ConstructionRequirement, FlightsAreBookedAtTakeOffUpToTheWantedCountAndShownAtLanding) {
    SetUpWith({Saved(a, 25)});

    TakeOff(a, 8);
    EXPECT_EQ(Booked(), (Wanted{"A 30"})) << "a flight of 8 toward 5 wanted books 5";
    EXPECT_EQ(StillWanted(), (Wanted{"B 10"})) << "what is in the air is no longer asked for";
    EXPECT_EQ(Counters(), (Shown{"a 5", "b 10"})) << "counters change when the items arrive";
    // The landing reports all 8 although 5 were booked. The counter must stop at done and not run
    // past zero.
    Land(a, 8);
    EXPECT_EQ(Counters(), (Shown{"a ✓", "b 10"}));

    // The first B makes the record's entry for B, after A's.
    TakeOff(b, 3);
    EXPECT_EQ(Booked(), (Wanted{"A 30", "B 3"}));
    Land(b, 3);
    EXPECT_EQ(Counters(), (Shown{"a ✓", "b 7"}));
    // 30 A and 3 B out of 40 units.
    EXPECT_FLOAT_EQ(requirement->CalculateRemainingPercent(), 33.0f / 40.0f);
}

TEST_F(ConstructionRequirement, CompletesOnceAtTheFirstLandingAfterTheLastTakeOff) {
    SetUpWith({Saved(a, 25)});
    // 25 saved and 5 in flight cover the 30 A, while 6 and 4 cover the 10 B, so after these three
    // calls every unit is booked and none of them has landed.
    TakeOff(a, 5);
    TakeOff(b, 6);
    TakeOff(b, 4);
    EXPECT_EQ(requirement->completions, 0) << "not at the take-off that books the last unit";
    EXPECT_TRUE(StillWanted().empty());

    // The earliest flight lands first, with the last ones still in the air.
    Land(a, 5);
    EXPECT_EQ(requirement->completions, 1);
    EXPECT_TRUE(requirement->IsCompleted());
    // Taken right after completion, when the requirement has already let go of its record; the
    // landings below must leave this picture as it is.
    const Shown atCompletion = Counters();
    Land(b, 6);
    Land(b, 4);
    // A flight that starts after completion finds no record, so it can neither book nor complete a
    // second time.
    TakeOff(b, 2);
    Land(b, 2);
    EXPECT_EQ(requirement->completions, 1);
    EXPECT_EQ(Counters(), atCompletion) << "later landings change nothing";
    EXPECT_TRUE(StillWanted().empty());
}

TEST_F(ConstructionRequirement, AnItemNotOnTheListIsIgnored) {
    SetUpWith({Saved(a, 25)});
    TakeOff(unlisted, 4);
    Land(unlisted, 4);

    // Neither call may add an entry for C to the record, nor count toward A or B.
    EXPECT_EQ(Booked(), (Wanted{"A 25"}));
    EXPECT_EQ(Counters(), (Shown{"a 5", "b 10"}));
    EXPECT_EQ(StillWanted(), (Wanted{"A 5", "B 10"}));
    EXPECT_EQ(requirement->completions, 0);
}

TEST_F(ConstructionRequirement, ARecordHoldingEverythingCompletesWhenSetUp) {
    // Saved after the last take-off and before any landing: no flight will ever come.
    SetUpWith({Saved(b, 10), Saved(a, 30)});
    // The record lists B before A, yet the counters follow the order of the wanted list.
    EXPECT_EQ(requirement->completions, 1);
    EXPECT_EQ(Counters(), (Shown{"a ✓", "b ✓"}));
    Land(a, 5);
    EXPECT_EQ(requirement->completions, 1);
}

TEST_F(ConstructionRequirement, ASurplusOfOneItemNeverStandsInForAnother) {
    // As after the design lowered what A costs: 40 of 30 A saved, and no B.
    SetUpWith({Saved(a, 40)});
    // The 40 saved units equal the 40 wanted in total, so a plain sum would read as finished. Each
    // item is capped at its own count instead: 30 of 40 is 0.75.
    EXPECT_FLOAT_EQ(requirement->CalculateRemainingPercent(), 0.75f);
    EXPECT_EQ(requirement->completions, 0);
    EXPECT_EQ(Counters(), (Shown{"a ✓", "b 10"}));
    EXPECT_EQ(StillWanted(), (Wanted{"B 10"}));
}

// One damaged count for A. `counterBefore` is A's counter right after set-up, `bookedAfter` the
// record's single entry once `flight` units have taken off, and `name` becomes the test's suffix.
struct OddCountCase {
    const char* name;
    int saved;
    int flight;
    const char* counterBefore;
    const char* bookedAfter;
};

class ConstructionRequirementOddCounts : public ConstructionRequirement,
                                         public testing::WithParamInterface<OddCountCase> {};

// A damaged or hand-edited record may hold any 32-bit count: it reads and books without overflow.
TEST_P(ConstructionRequirementOddCounts, ReadAndBookWithoutOverflow) {
    const OddCountCase& c = GetParam();
    SetUpWith({Saved(a, c.saved)});
    // Index 0 is A, the first item on the wanted list.
    EXPECT_EQ(Counters()[0], c.counterBefore);
    TakeOff(a, c.flight);
    EXPECT_EQ(Booked(), (Wanted{c.bookedAfter}));
    EXPECT_EQ(requirement->completions, 0) << "B is still wanted";
}

// Negative: 30 - (-5) leaves 35 to show, and a flight of 8 books -5 + 8 = 3. Largest: a surplus
// reads as done and the entry ends at the wanted 30. Smallest: 30 - INT_MIN does not fit an int,
// so the counter stops at 2147483647, and INT_MIN + INT_MAX books -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConstructionRequirementOddCounts,
    testing::Values(OddCountCase{"Negative", -5, 8, "a 35", "A 3"},
                    OddCountCase{"Largest", INT_MAX, INT_MAX, "a ✓", "A 30"},
                    OddCountCase{"Smallest", INT_MIN, INT_MAX, "a 2147483647", "A -1"}),
    [](const testing::TestParamInfo<OddCountCase>& info) { return std::string(info.param.name); });

TEST_F(ConstructionRequirement, WithoutARecordNothingIsWantedOrBooked) {
    // Cleared before SetUpWith, so Init already runs without a record; the list that SetUpWith
    // stores in the fixture's record is not seen by the requirement.
    requirement->record = nullptr;
    SetUpWith({});
    TakeOff(a, 5);
    Land(a, 5);

    EXPECT_TRUE(StillWanted().empty());
    // The counters still show the full amounts, while the wanted list is empty because a delivery
    // could not be booked.
    EXPECT_EQ(Counters(), (Shown{"a 30", "b 10"}));
    EXPECT_EQ(requirement->completions, 0);
}

TEST_F(ConstructionRequirement, ProgressPartsStartAtTheSavedFractionAndGrowWithLandings) {
    engine::GameObject& pile = scene.CreateGameObject("Pile");
    auto& parts = pile.AddComponent<game::PartController>();
    std::vector<game::PartController::Part> pieces;
    for (int i = 0; i < 4; ++i) {
        pieces.emplace_back().partObject = scene.CreateGameObject("Piece", &pile.GetTransform()).SelfRef();
    }
    parts.SetParts(std::move(pieces));
    // Handed over before SetUpWith, because the saved fraction is applied to the pieces during
    // set-up.
    requirement->parts = &parts;

    SetUpWith({Saved(a, 20)});
    EXPECT_EQ(parts.ActivePartCount(), 2) << "half delivered shows half the pieces at once";
    TakeOff(a, 10);
    EXPECT_EQ(parts.ActivePartCount(), 2) << "pieces grow as items arrive";
    Land(a, 10);
    // 20 saved and 10 landed make 30 of 40 units, which is three of the four pieces.
    EXPECT_FLOAT_EQ(parts.Value(), 0.75f);
    EXPECT_EQ(parts.ActivePartCount(), 3);
}

TEST_F(ConstructionRequirement, SettingUpAgainLeavesOneCounterPerItem) {
    SetUpWith({Saved(a, 25)});
    // The second Init must replace the counters of the first; appending would leave four of them.
    requirement->Init();
    runtime.Step(Frame);
    EXPECT_EQ(Counters(), (Shown{"a 5", "b 10"}));
}

} // namespace
