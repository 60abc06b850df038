/*
 * Checks the upgrades window against the design data that the game was loaded with: which rows it
 * has, what a row shows at the first, second and top level, and what a tap on its Buy Button does
 * to the level and the bag. The tests look parts up by object name below one row, and the bag
 * capacity value serves as the sample row.
 */
#include "content/windows/upgrades_window_look.h"

#include <gtest/gtest.h>

#include "content/game_scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/upgrades_window.h"
#include "game_scene_windows.h"

namespace {

using window_look_test::GameSceneWindows;

class UpgradesWindowLook : public GameSceneWindows {
protected:
    void SetUp() override { LoadGame(); }

    game::UpgradeableValue& BagCapacity() { return *design->FindUpgradeableValue(content::BagCapacityValueName); }
    engine::GameObject& Row(const game::UpgradeableValue& value) {
        // A row's object carries its value's name, and the search is kept inside the window so
        // that the same name elsewhere in the scene is not picked up.
        return Named(value.ValueName, &Named("Upgrades Window"));
    }
    std::string TextOf(const std::string& part, const engine::GameObject& row) {
        return Named(part, &row).GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(UpgradesWindowLook, HasOneRowPerUpgradeableValueOfTheDesignInItsOrder) {
    const game::UpgradesWindow* window = game::UpgradesWindow::Instance();
    ASSERT_NE(window, nullptr);
    const auto values = design->UpgradeableValues();
    ASSERT_EQ(window->Displays().size(), values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        SCOPED_TRACE(values[k]->ValueName);
        // Pointer equality at each index proves the order as well as the set: the same values in
        // another order would fail.
        EXPECT_EQ(window->Displays()[k]->GetUpgradeableValue(), values[k]);
        EXPECT_EQ(&window->Displays()[k]->GetGameObject(), &Row(*values[k]));
        EXPECT_EQ(TextOf("Name", Row(*values[k])), values[k]->ValueName);
    }
}

TEST_F(UpgradesWindowLook, ARowShowsItsLevelGainAndPriceOnTheBuyButton) {
    Open(*game::UpgradesWindow::Instance()->Panel());
    const engine::GameObject& row = Row(BagCapacity());
    EXPECT_EQ(TextOf("Level", row), "Lv. 1");
    // At level 1 the capacity is 10 and the next level adds 5; the colour tag is part of the raw
    // text.
    EXPECT_EQ(TextOf("Value", row), "10 <color=green>+ 5");
    const engine::GameObject& buy = Named("Buy Button", &row);
    EXPECT_TRUE(buy.ActiveInHierarchy());
    EXPECT_EQ(TextOf("Price", buy), "8");
    EXPECT_EQ(Named("Price Icon", &buy).GetComponent<engine::Image>()->Sprite(), "coin");
    EXPECT_FALSE(Named("Max Level", &row).ActiveInHierarchy());
    EXPECT_FALSE(Named("Locked", &row).ActiveInHierarchy());
    EXPECT_FALSE(Named("Mission Highlight", &row).ActiveInHierarchy());

    game::UpgradesWindow::Instance()->FindDisplay(BagCapacity())->SetIsMissionTarget(true);
    EXPECT_TRUE(Named("Mission Highlight", &row).ActiveInHierarchy());
}

TEST_F(UpgradesWindowLook, TappingTheBuyButtonBuysALevelWithTheBagsItems) {
    game::BagController& bag = *game::BagController::Instance();
    // Exactly the price of the first upgrade, so the purchase must leave 0 coins.
    bag.IncreaseItem("Coin", 8);
    Open(*game::UpgradesWindow::Instance()->Panel());
    const engine::GameObject& row = Row(BagCapacity());

    Tap(Named("Buy Button", &row));

    EXPECT_EQ(BagCapacity().LevelIndex(), 1);
    EXPECT_EQ(bag.GetItemCount("Coin"), 0);
    EXPECT_EQ(TextOf("Level", row), "Lv. 2");
    // The second upgrade is priced in planks. Only coins were added to the bag, so the next tap
    // cannot pay.
    EXPECT_EQ(Named("Price Icon", &row).GetComponent<engine::Image>()->Sprite(), "planks");

    // Without the price, a tap buys nothing.
    Tap(Named("Buy Button", &row));
    EXPECT_EQ(BagCapacity().LevelIndex(), 1);
}

TEST_F(UpgradesWindowLook, AtTheTopLevelTheBuyButtonGivesWayToTheMaxMark) {
    BagCapacity().SetLevel(100);
    Open(*game::UpgradesWindow::Instance()->Panel());
    const engine::GameObject& row = Row(BagCapacity());
    EXPECT_FALSE(Named("Buy Button", &row).ActiveInHierarchy());
    EXPECT_TRUE(Named("Max Level", &row).ActiveInHierarchy());
    // With no further level to buy, the text is the bare value with no gain behind it.
    EXPECT_EQ(TextOf("Value", row), "30");
}

} // namespace
