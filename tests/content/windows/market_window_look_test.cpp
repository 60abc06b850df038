/*
 * Opens the market window in the loaded game scene and sells through it by touch. Setup puts wood
 * and stone in the bag before the window opens, so the rows have stacks to show. Tests then read
 * the row's texts, tap its button or drag its slider through the event system, and check the bag
 * for the outcome.
 */
#include "content/windows/market_window_look.h"

#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/market_window.h"
#include "game/screens/windows/sell_item_display.h"
#include "game_scene_windows.h"

namespace {

using window_look_test::GameSceneWindows;

class MarketWindowLook : public GameSceneWindows {
protected:
    void SetUp() override {
        LoadGame();
        // Within the bag's first capacity of 10.
        game::BagController::Instance()->IncreaseItem("Wood", 5);
        game::BagController::Instance()->IncreaseItem("Stone", 4);
        Open(*game::MarketWindow::Instance()->Panel());
    }

    // Looks a row up by its item, because the row's object name, Sell Row, does not say which item
    // it sells.
    engine::GameObject& Row(const std::string& itemName) {
        return game::MarketWindow::Instance()->FindDisplay(itemName)->GetGameObject();
    }
    // The search is limited to one row, since both rows have parts with the same names. A missing
    // part throws and fails the test.
    std::string TextOf(const std::string& part, const engine::GameObject& row) {
        return Named(part, &row).GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(MarketWindowLook, ARowPerSalableKindOffersTheWholeStackForItsPay) {
    ASSERT_EQ(game::MarketWindow::Instance()->DisplayCount(), 2u);
    const engine::GameObject& wood = Row("Wood");
    EXPECT_EQ(wood.Name(), "Sell Row");
    EXPECT_EQ(TextOf("Sold Count", wood), "5");
    // Five wood pay 2, while four stone pay 4 in the next test, so the pay depends on the kind.
    EXPECT_EQ(TextOf("Paid Count", wood), "2");
    EXPECT_TRUE(Named("Sell Button", &wood).ActiveInHierarchy());
}

TEST_F(MarketWindowLook, TappingSellSellsWhatTheSliderPicks) {
    game::BagController& bag = *game::BagController::Instance();
    const engine::GameObject& stone = Row("Stone");
    // The slider has not been touched, so it still picks the whole stack of four.
    Tap(Named("Sell Button", &stone));
    EXPECT_EQ(bag.GetItemCount("Stone"), 0);
    EXPECT_EQ(bag.GetItemCount("Coin"), 4);
}

TEST_F(MarketWindowLook, DraggingTheHandleToTheTracksStartSellsNothing) {
    const engine::GameObject& wood = Row("Wood");
    const engine::GameObject& handle = Named("Handle", &wood);
    const engine::GameObject& track = Named("Track", &wood);
    std::array<engine::Vector3, 4> corners;
    track.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    engine::EventSystem& events = runtime.Service<engine::EventSystem>();
    const engine::Vector2 from = Centre(handle);
    ASSERT_TRUE(events.InjectPointerDown(from));
    // The first move pulls the handle 40 pixels left, and the second goes 20 pixels past the
    // track's corner. Overshooting avoids having to hit the end exactly, and the value must still
    // stop at 0.
    events.InjectPointerMove({from.x - 40.0f, from.y});
    events.InjectPointerMove({corners[0].x - 20.0f, from.y});
    events.InjectPointerUp({corners[0].x - 20.0f, from.y});
    runtime.Step(window_look_test::Frame);

    EXPECT_EQ(Named("Share Slider", &wood).GetComponent<engine::Slider>()->Value(), 0.0f);
    EXPECT_EQ(TextOf("Sold Count", wood), "0");
    // Selling a share of nothing must leave the bag as it was, with five wood.
    Tap(Named("Sell Button", &wood));
    EXPECT_EQ(game::BagController::Instance()->GetItemCount("Wood"), 5);
}

} // namespace
