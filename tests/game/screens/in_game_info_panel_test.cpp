/*
 * Covers the panel that shows short floating messages during play. Messages come either straight
 * from CreateTextInfo or from upgrades, which report success or a lack of resources; each becomes
 * a child of the panel, built from a template, and leaves when its animation ends. The fixture
 * builds a saved bag, two upgradeable values and the panel, and reads the messages back from the
 * panel's children. Reading through OnScreen steps a frame, so it moves time forward.
 */
#include "game/screens/in_game_info_panel.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "framework/ui/animated_info.h"
#include "game/items/bag_controller.h"
#include "game/progression/bag_capacity.h"
#include "game/progression/upgradeable_values_controller.h"
#include "hud_scene.h"
#include "support/animated_ui.h"
#include "support/game_record_scene.h"
#include "support/test_support.h"

namespace {

constexpr float MessageSeconds = 0.5f;

// A message that floats for half a second.
engine::Template MessageTemplate() {
    return {"Message", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                // The trigger is named "Float" here and again on the info below; the two must
                // match for the animation to start and the message to end.
                root.AddComponent<engine::Animator>(test_support::TriggerController({{"Float", MessageSeconds}}));
                auto& info = root.AddComponent<Quillon::UI::AnimatedInfo>();
                info.SetInfoName("Message");
                info.SetAnimationTriggerName("Float");
                engine::GameObject& label = root.GetScene().CreateGameObject("Text", &root.GetTransform());
                label.AddComponent<engine::RectTransform>();
                // The TextInfo sits on the root, not beside its label, because OnScreen looks for
                // it on the panel's direct children.
                root.AddComponent<game::TextInfo>().text = label.AddComponent<engine::Text>().SelfRef<engine::Text>();
            }};
}

class InGameInfoPanelTest : public testing::Test {
protected:
    InGameInfoPanelTest() {
        game::GameData record;
        // Thirty wood pays for the eleven upgrades at one wood apiece in the longest test, yet
        // falls far short of the 1000 that `dearLevels` asks for.
        record.Bag.Items = {game::ItemData(wood, 30)};
        world.CreateOwner(std::move(record), [this] {
            auto& bag = world.scene.CreateGameObject("Bag").AddComponent<game::BagController>();
            bag.itemList = &items;
            bag.capacity = &bagCapacity;
            upgrades = &world.scene.CreateGameObject("Upgrades").AddComponent<game::UpgradeableValuesController>();
            upgrades->UpgradeableValues = {&bagCapacity, &dearValue};
            engine::GameObject& object = world.scene.CreateGameObject("Info Panel");
            object.AddComponent<engine::RectTransform>();
            object.AddComponent<Quillon::UI::AnimatedInfoPanel>();
            panel = &object.AddComponent<game::InGameInfoPanel>();
            panel->warningInfo = MessageTemplate();
        });
    }

    // The texts of the messages on screen, oldest first; gone ones leave at the end of the frame.
    [[nodiscard]] std::vector<std::string> OnScreen() {
        // Lets messages that were replaced or have run out leave the panel before the children are
        // read.
        world.runtime.Step(hud_test::Frame);
        std::vector<std::string> texts;
        const engine::Transform& transform = panel->GetTransform();
        for (std::size_t k = 0; k < transform.ChildCount(); ++k) {
            texts.push_back(transform.GetChild(k).GetGameObject().GetComponent<game::TextInfo>()->text->GetText());
        }
        return texts;
    }

    game::ItemType wood{.ItemName = "Wood"};
    game::ItemList items{{&wood}};
    // Twenty levels, so that eleven upgrades in a row stay clear of the last one.
    std::vector<game::LevelRequirementInfo> manyLevels = std::vector<game::LevelRequirementInfo>(20, {1.0f, &wood, 1});
    game::LevelRequirementList bagLevels{"Bag", manyLevels};
    game::LevelRequirementList dearLevels{"Dear", {{1.0f, &wood, 1000}, {2.0f, nullptr, 0}}};
    game::BagCapacity bagCapacity{"Bag Capacity", "", &bagLevels};
    game::BagCapacity dearValue{"Dear", "", &dearLevels};
    // Declared after the items, levels and values, so the scene goes first on destruction while
    // the data its components point to still exists.
    items_test::GameRecordScene world;
    game::UpgradeableValuesController* upgrades = nullptr;
    game::InGameInfoPanel* panel = nullptr;
};

TEST_F(InGameInfoPanelTest, IsTheGamesMessageServiceWhileItExists) {
    EXPECT_EQ(game::InGameInfoPanel::Instance(), panel);
    EXPECT_EQ(game::IInGameMessages::Current(), panel);

    engine::Object::Destroy(panel->GetGameObject());
    // The destroyed object goes at the end of the frame, so both lookups are checked after a step.
    world.runtime.Step(hud_test::Frame);

    EXPECT_EQ(game::InGameInfoPanel::Instance(), nullptr);
    EXPECT_EQ(game::IInGameMessages::Current(), nullptr);
}

TEST_F(InGameInfoPanelTest, AMessageShowsItsTextInItsColourAndGoesByItself) {
    game::TextInfo* shown = panel->CreateTextInfo("Bag is full!", engine::Color::Red(), 1);

    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text->Color(), engine::Color::Red());
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Bag is full!"});
    const int frames = test_support::StepUntil([this] { return panel->GetTransform().ChildCount() == 0; });
    EXPECT_GT(frames, 0);
    // Half a second at 60 frames a second is about 30 frames; the 3 extra allow for starting the
    // animation and removing the object.
    EXPECT_LE(frames, static_cast<int>(MessageSeconds / hud_test::Frame) + 3);
}

TEST_F(InGameInfoPanelTest, TwoShortfallsInARowLeaveOnlyTheNewerMessage) {
    // Neither call can be paid for, so the level stays the same and both ask for the same message.
    // The second replaces the first, where plain stacking would show two.
    upgrades->Upgrade(dearValue);
    upgrades->Upgrade(dearValue);

    EXPECT_EQ(OnScreen(), std::vector<std::string>{"insufficient resources!"});
}

TEST_F(InGameInfoPanelTest, UpToTenUpgradeMessagesStandAtOnce) {
    // No frame passes between the purchases, so none of the ten messages has had time to float
    // away.
    for (int purchase = 0; purchase < 10; ++purchase) {
        upgrades->Upgrade(bagCapacity);
    }
    std::vector<std::string> ten;
    for (int level = 1; level <= 10; ++level) {
        ten.push_back("Upgraded to level " + std::to_string(level));
    }
    EXPECT_EQ(OnScreen(), ten);

    upgrades->Upgrade(bagCapacity);
    const std::vector<std::string> after = OnScreen();
    ASSERT_EQ(after.size(), 10u);
    // The eleventh message pushes out the oldest. Only two frames have been stepped, far too few
    // for the first to have run out by itself.
    EXPECT_EQ(after.front(), "Upgraded to level 2");
    EXPECT_EQ(after.back(), "Upgraded to level 11");
}

TEST_F(InGameInfoPanelTest, ATemplateWithoutATextShowsNothing) {
    test_support::LogCapture log;
    // This root can be animated but has no TextInfo to write to, so the call returns null and logs
    // an error that names the template.
    panel->warningInfo = {"Bare", [](engine::GameObject& root) {
                              root.AddComponent<Quillon::UI::AnimatedInfo>();
                          }};

    EXPECT_EQ(panel->CreateTextInfo("lost", engine::Color::White(), 3), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Bare"}));
}

} // namespace
