/*
 * Checks buying upgrades in a scene with a loaded game record. A purchase takes the price from the
 * bag, raises the level, saves it under the value's name, shows a message and plays a sound; a
 * refusal leaves bag and level alone. Create must run first in each test, because it supplies the
 * record and builds the bag and the controller. The fixture's tables, values and message recorder
 * are shared with that scene.
 */
#include "game/progression/upgradeable_values_controller.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_audio_backend.h"
#include "game/items/bag_controller.h"
#include "support/game_record_scene.h"
#include "support/test_support.h"
#include "game/progression/bag_capacity.h"
#include "game/screens/in_game_messages.h"

namespace {

using game::UpgradableValueData;

// The defaulted comparison covers text, color and count, so whole lists of messages can be
// compared at once.
struct Message {
    std::string text;
    engine::Color color;
    int maxCount;
    bool operator==(const Message&) const = default;
};

// Stands in as the current message service for as long as it lives. Copying is disabled because
// the registration holds this object's address.
class MessageRecorder final : public game::IInGameMessages {
public:
    MessageRecorder() { SetCurrent(this); }
    ~MessageRecorder() override { SetCurrent(nullptr); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void CreateText(const std::string& text, engine::Color color, int maxCount) override {
        shown.push_back({text, color, maxCount});
    }

    std::vector<Message> shown;
};

game::ItemData Held(const game::ItemType& item, int count) { return game::ItemData(item, count); }

class UpgradeableValuesControllerTest : public testing::Test {
protected:
    // Builds the record from the bag's items and the saved levels, then the scene around it.
    // Without levels it stands for a game in which nothing has been bought yet. The bag and
    // controller pointers are null until this has run.
    void Create(std::vector<game::ItemData> held, std::vector<UpgradableValueData> levels = {}) {
        game::GameData record;
        record.Bag.Items = std::move(held);
        record.UpgradableValues = std::move(levels);
        world.CreateOwner(std::move(record), [this] {
            bag = &world.scene.CreateGameObject("Bag").AddComponent<game::BagController>();
            // The bag and the controller get the same bagCapacity object, so an upgrade changes
            // what the bag can hold without further wiring.
            bag->itemList = &items;
            bag->capacity = &bagCapacity;
            controller = &world.scene.CreateGameObject("Upgrades").AddComponent<game::UpgradeableValuesController>();
            // Saved levels are matched by name against this list, so a name that is not in it
            // counts as unknown.
            controller->UpgradeableValues = {&bagCapacity, &axeSpeed};
            auto& sound = world.scene.CreateGameObject("Upgrade Sound").AddComponent<engine::AudioSource>();
            sound.SetClip(std::make_shared<const engine::AudioClip>("upgrade", std::vector<float>(441, 0.1f)));
            controller->upgradeSound = sound.SelfRef<engine::AudioSource>();
        });
    }

    [[nodiscard]] std::size_t SoundsPlayed() {
        // With any other backend the cast yields null and the count is 0, so a test expecting a
        // sound fails plainly and does not crash.
        const auto* silent = dynamic_cast<const engine::SilentAudioBackend*>(
            &world.runtime.Service<engine::AudioSystem>().Backend());
        return silent != nullptr ? silent->Played().size() : 0;
    }

    // Looked up through the owner each time; fetch it again after a load.
    [[nodiscard]] std::vector<UpgradableValueData>& SavedLevels() { return world.owner->Data()->UpgradableValues; }

    game::ItemType wood{.ItemName = "Wood"};
    game::ItemType stone{.ItemName = "Stone"};
    game::ItemList items{{&wood, &stone}};
    // Leaving level 0 costs 5 wood, leaving level 1 costs 3 stone, and level 2 is the last.
    game::LevelRequirementList bagLevels{"Bag", {{10.0f, &wood, 5}, {15.0f, &stone, 3}, {20.0f, nullptr, 0}}};
    // The last row carries a price on purpose for these tests: it lets them tell a stop at the
    // last level from a row that simply costs nothing.
    game::LevelRequirementList axeLevels{"Axe", {{1.0f, &wood, 2}, {1.5f, &wood, 4}}};
    game::BagCapacity bagCapacity{"Bag Capacity", "", &bagLevels};
    // Also a BagCapacity despite its name, so it is never locked and only price and level decide a
    // purchase.
    game::BagCapacity axeSpeed{"Axe Speed", "", &axeLevels};
    // Declared before the world, as are the tables and values, so all of them are destroyed after
    // the scene that uses them.
    MessageRecorder messages;
    items_test::GameRecordScene world;
    game::BagController* bag = nullptr;
    game::UpgradeableValuesController* controller = nullptr;
};

TEST_F(UpgradeableValuesControllerTest, BuyingWithExactlyThePriceLeavesNoneAndSavesTheLevel) {
    Create({Held(wood, 5)});

    controller->Upgrade(bagCapacity);

    EXPECT_EQ(bag->GetItemCount("Wood"), 0);
    EXPECT_EQ(bagCapacity.LevelIndex(), 1);
    EXPECT_EQ(bag->GetCapacity(), 15);
    // Nothing was saved beforehand, so the purchase has to create the entry.
    ASSERT_EQ(SavedLevels().size(), 1u);
    EXPECT_EQ(SavedLevels()[0].ValueName, "Bag Capacity");
    EXPECT_EQ(SavedLevels()[0].Level, 1);
    EXPECT_EQ(messages.shown, (std::vector<Message>{{"Upgraded to level 1", engine::Color::Green(), 10}}));
    EXPECT_EQ(game::UpgradeableValuesController::Instance(), controller);
}

TEST_F(UpgradeableValuesControllerTest, TooFewItemsChangeNothing) {
    // One short of the price of 5.
    Create({Held(wood, 4)});

    controller->Upgrade(bagCapacity);

    EXPECT_EQ(bag->GetItemCount("Wood"), 4);
    EXPECT_EQ(bagCapacity.LevelIndex(), 0);
    // A refused purchase must not leave even a level 0 entry in the record.
    EXPECT_TRUE(SavedLevels().empty());
    EXPECT_EQ(messages.shown, (std::vector<Message>{{"insufficient resources!", engine::Color::Red(), 1}}));
}

TEST_F(UpgradeableValuesControllerTest, PriceOfAnItemNeverCarriedIsNotMet) {
    // The bag has no entry for wood at all, which must count as zero and end in the ordinary
    // refusal.
    Create({});

    controller->Upgrade(bagCapacity);

    EXPECT_EQ(bagCapacity.LevelIndex(), 0);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(UpgradeableValuesControllerTest, LaterPurchasesUpdateTheSavedRecord) {
    // The bag capacity starts at level 1, where the price is 3 stone. Its entry is second, so the
    // purchase must find it by name and change it in place, leaving two entries.
    Create({Held(stone, 3)}, {{"Axe Speed", 0}, {"Bag Capacity", 1}});

    controller->Upgrade(bagCapacity);

    EXPECT_EQ(bag->GetItemCount("Stone"), 0);
    ASSERT_EQ(SavedLevels().size(), 2u);
    EXPECT_EQ(SavedLevels()[1].Level, 2);
    EXPECT_EQ(messages.shown.back().text, "Upgraded to level 2");
}

TEST_F(UpgradeableValuesControllerTest, SavedLevelsApplyByNameClampedAndUnknownNamesAreSkipped) {
    test_support::LogCapture log;
    // Raised first, so that finding it at 0 later shows the saved -3 was applied and clamped, not
    // ignored.
    axeSpeed.SetLevel(1);

    // The unknown name comes first to show that skipping it does not stop the rest: 7 becomes 2,
    // the last level, and -3 becomes 0.
    Create({}, {{"Gone", 1}, {"Bag Capacity", 7}, {"Axe Speed", -3}});

    EXPECT_EQ(bagCapacity.LevelIndex(), 2);
    EXPECT_EQ(axeSpeed.LevelIndex(), 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"Gone"}));
}

TEST_F(UpgradeableValuesControllerTest, EveryLoadAppliesTheSavedLevels) {
    Create({});
    // Set after Create has finished its own load, so the level can only arrive through the second
    // one.
    world.owner->Data()->UpgradableValues = {{"Axe Speed", 1}};

    world.owner->Load();

    EXPECT_EQ(axeSpeed.LevelIndex(), 1);
}

TEST_F(UpgradeableValuesControllerTest, AtTheLastLevelNothingIsCharged) {
    // Ten wood would cover the 4 named in the last row, so only the level can stop this purchase.
    Create({Held(wood, 10)}, {{"Axe Speed", 1}});

    controller->Upgrade(axeSpeed);

    EXPECT_EQ(bag->GetItemCount("Wood"), 10);
    EXPECT_EQ(axeSpeed.LevelIndex(), 1);
    // Unlike a shortage, an attempt at the last level says nothing to the player.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UpgradeableValuesControllerTest, TheUpgradeSoundPlaysOnAPurchaseOnly) {
    // Six wood pays the first price of 5 and leaves 1, with no stone for the next.
    Create({Held(wood, 6)});

    controller->Upgrade(bagCapacity);
    EXPECT_EQ(SoundsPlayed(), 1u);

    // Now short of the next level's stone, and the axe is charged nothing at its last level.
    controller->Upgrade(bagCapacity);
    axeSpeed.SetLevel(1);
    controller->Upgrade(axeSpeed);
    EXPECT_EQ(SoundsPlayed(), 1u);
}

TEST_F(UpgradeableValuesControllerTest, WithoutAMessageServiceMessagesGoToTheLog) {
    Create({});
    // The fixture's recorder registered itself on construction, so it has to be taken out by hand.
    game::IInGameMessages::SetCurrent(nullptr);
    test_support::LogCapture log;

    // The bag is empty and the first axe level costs 2 wood, so this attempt is refused and has a
    // message to show.
    controller->Upgrade(axeSpeed);

    EXPECT_TRUE(log.Has(engine::LogLevel::Info, {"insufficient resources!"}));
}

} // namespace
