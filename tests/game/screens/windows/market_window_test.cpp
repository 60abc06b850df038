/*
 * Checks selling at the market, from the slider in a row to the coins in the bag. A row offers a
 * share of the stack, the window sells what the bag really holds and can be paid for, and the
 * market that opened the window is told of the sale. Rows are kept between openings and hidden
 * when they would pay nothing. The last test covers the arithmetic beneath it: payments cut toward
 * zero, held within an int, and sales reduced until the payment fits the bag.
 */
#include "game/screens/windows/market_window.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/screens/windows/exchange_payment.h"
#include "window_scene.h"

namespace {

// A market that writes down the sales the window reports to it.
class RecordingMarket final : public engine::Behaviour, public game::IMarketSale {
public:
    // Each sale becomes one line of text, so a single comparison covers the item, both counts, the
    // order and the number of reports.
    void OnWindowSale(const game::ItemType& sold, int soldCount, int paidCount) override {
        sales.push_back(sold.ItemName + " " + std::to_string(soldCount) + " for " + std::to_string(paidCount));
    }
    std::vector<std::string> sales;
};

engine::Template RowTemplate() {
    return {"Sell Row", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto& row = root.AddComponent<game::SellItemDisplay>();
                // Makes a child with its own rect for each part, as the row needs two images and
                // two texts that must be told apart.
                const auto child = [&](const char* name) -> engine::GameObject& {
                    engine::GameObject& object = root.GetScene().CreateGameObject(name, &root.GetTransform());
                    object.AddComponent<engine::RectTransform>();
                    return object;
                };
                row.inItemIcon = child("In Icon").AddComponent<engine::Image>().SelfRef<engine::Image>();
                row.outItemIcon = child("Out Icon").AddComponent<engine::Image>().SelfRef<engine::Image>();
                row.inItemCount = child("In Count").AddComponent<engine::Text>().SelfRef<engine::Text>();
                row.outItemCount = child("Out Count").AddComponent<engine::Text>().SelfRef<engine::Text>();
                row.slider = child("Slider").AddComponent<engine::Slider>().SelfRef<engine::Slider>();
                row.sellButton = child("Sell").AddComponent<engine::Button>().SelfRef<engine::Button>();
            }};
}

class MarketWindowTest : public testing::Test {
protected:
    // The window gets its content and row template while the scene is being set up, and the market
    // is a separate object that is handed to the window on opening.
    void Create(std::vector<game::ItemData> held) {
        scene.Start(design, std::move(held), [&] {
            engine::GameObject& panel = scene.AddPanel("Market Window");
            window = &panel.AddComponent<game::MarketWindow>();
            content = &scene.AddRect(panel, "Content");
            window->content = content->GetComponent<engine::RectTransform>()->SelfRef<engine::RectTransform>();
            window->sellItemDisplayTemplate = RowTemplate();
            market = &scene.scene.CreateGameObject("Market").AddComponent<RecordingMarket>();
        });
    }

    void OpenAtMarket() {
        window->Open(*market);
        scene.Frames(3);
    }

    // The result is dereferenced unchecked, so ask just for items that have a row; use FindDisplay
    // where a missing row is possible.
    [[nodiscard]] game::SellItemDisplay& Row(const std::string& name) const { return *window->FindDisplay(name); }
    [[nodiscard]] int Held(const std::string& name) const { return scene.bag->GetItemCount(name); }

    // Declared before the scene so that the item types are destroyed after it, as the bag and rows
    // refer to them.
    windows_test::WindowItems design;
    windows_test::WindowScene scene;
    game::MarketWindow* window = nullptr;
    engine::GameObject* content = nullptr;
    RecordingMarket* market = nullptr;
};

// One slider position with the count it should offer and the payment it should show, both as whole
// numbers.
struct SliderCase {
    const char* name;
    int held;
    float rate;
    float slider;
    int offered;
    int paid;
};

// Amounts cut toward zero at each step, as the row shows them.
const SliderCase SliderCases[] = {
    {"half of 7 at rate 0.5", 7, 0.5f, 0.5f, 3, 1},
    {"all of 7 at rate 0.5", 7, 0.5f, 1.0f, 7, 3},
    {"nothing", 7, 0.5f, 0.0f, 0, 0},
    {"a third of 10 at rate 2", 10, 2.0f, 0.34f, 3, 6},
    {"nearly all of 10", 10, 2.0f, 0.99f, 9, 18},
};

TEST_F(MarketWindowTest, TheSliderPicksAShareOfTheStackAndItsPayment) {
    // Berries start at 0 and still get a row, so the row can be fetched once and used for all
    // cases.
    Create({game::ItemData(design.berry, 0)});
    OpenAtMarket();
    game::SellItemDisplay& row = Row("Berry");
    // The count is cut first and the payment is worked out from the cut count. For 10 held at 0.99
    // the share 9.9 becomes 9, which at rate 2 pays 18; paying for 9.9 would have given 19.
    for (const SliderCase& slider : SliderCases) {
        SCOPED_TRACE(slider.name);
        design.berry.ExchangeRate = slider.rate;
        // Takes away more than any case holds, which brings the stack to 0, so that each case
        // starts from its own count and not from the sum of the earlier ones.
        scene.bag->DecreaseItem("Berry", 100);
        scene.bag->IncreaseItem("Berry", slider.held);
        row.slider->SetValue(slider.slider);
        // The rate was changed on the item type directly, so the row is refreshed by hand before
        // its texts are read.
        row.UpdateUI();
        EXPECT_EQ(row.GetCount(), slider.offered);
        EXPECT_EQ(row.inItemCount->GetText(), std::to_string(slider.offered));
        EXPECT_EQ(row.outItemCount->GetText(), std::to_string(slider.paid));
    }
}

TEST_F(MarketWindowTest, ASalePaysForWhatLeftTheBagAndTellsTheMarket) {
    Create({game::ItemData(design.planks, 10), game::ItemData(design.berry, 7), game::ItemData(design.wood, 4)});
    EXPECT_TRUE(window->Panel()->EnableEscapeClose());
    OpenAtMarket();
    // Only salable kinds get rows, with the whole stack offered at first.
    EXPECT_EQ(window->DisplayCount(), 2u);
    EXPECT_EQ(window->FindDisplay("Wood"), nullptr);
    game::SellItemDisplay& planks = Row("Planks");
    EXPECT_EQ(planks.inItemIcon->Sprite(), "planks");
    EXPECT_EQ(planks.outItemIcon->Sprite(), "coin");
    EXPECT_EQ(planks.inItemCount->GetText(), "10");

    planks.slider->SetValue(0.5f);
    EXPECT_EQ(planks.inItemCount->GetText(), "5");
    planks.sellButton->onClick.Invoke();
    // Half of 10 planks leaves 5, and at a rate of 2 the 5 sold bring 10 coins.
    EXPECT_EQ(Held("Planks"), 5);
    EXPECT_EQ(Held("Coin"), 10);

    // Asked for more than the bag holds, the window sells and pays only what is there.
    EXPECT_EQ(window->SellItems(design.planks, 50), 5);
    EXPECT_EQ(Held("Planks"), 0);
    EXPECT_EQ(Held("Coin"), 20);
    // With the planks gone the sale returns 0, pays nothing and is not reported: the market's list
    // below has two entries for three calls to SellItems.
    EXPECT_EQ(window->SellItems(design.planks, 3), 0);
    EXPECT_EQ(Held("Coin"), 20);
    EXPECT_EQ(market->sales, (std::vector<std::string>{"Planks 5 for 10", "Planks 5 for 10"}));
}

TEST_F(MarketWindowTest, RowsThatWouldPayNothingHideAndRowsAreReusedAcrossOpenings) {
    Create({game::ItemData(design.berry, 3)});
    OpenAtMarket();
    game::SellItemDisplay* berry = &Row("Berry");
    EXPECT_TRUE(berry->GetGameObject().ActiveSelf());

    // All 3 berries at 0.5 pay 1 (the half left over is lost, as the rate has it): the emptied row hides.
    berry->Sell();
    EXPECT_EQ(Held("Berry"), 0);
    EXPECT_EQ(Held("Coin"), 1);
    EXPECT_FALSE(berry->GetGameObject().ActiveSelf());

    window->Close(*market);
    scene.Frames(3);
    // The bag changes while the window is closed, so the next opening must add a row for planks
    // and bring back the hidden one for berries.
    scene.bag->IncreaseItem("Planks", 4);
    scene.bag->IncreaseItem("Berry", 2);
    OpenAtMarket();
    EXPECT_EQ(window->DisplayCount(), 2u);
    // The content's children are counted as well, so a second berry row left beside the reused one
    // would be noticed.
    EXPECT_EQ(content->GetTransform().ChildCount(), 2u);
    EXPECT_EQ(&Row("Berry"), berry);
    EXPECT_TRUE(berry->GetGameObject().ActiveSelf());
    // Two berries at 0.5 pay 1, enough for the row to be shown again, and the slider offers the
    // whole new stack.
    EXPECT_EQ(berry->inItemCount->GetText(), "2");
}

TEST_F(MarketWindowTest, ASaleWhosePaymentWouldNotFitIsCutToOneThatFits) {
    // Coins that take room, in a bag of 100 with 90 planks: each plank sold frees 1 and pays 2, so
    // 10 planks fill the bag, and selling all 90 would have lost the payment of 80.
    design.coin.BagSpace = 1;
    Create({game::ItemData(design.planks, 90)});
    OpenAtMarket();
    // Ten planks out and 20 coins in take the bag from 90 to exactly 100.
    EXPECT_EQ(window->SellItems(design.planks, 90), 10);
    EXPECT_EQ(Held("Coin"), 20);
    EXPECT_EQ(Held("Planks"), 80);
    // The bag is now full with 80 planks and 20 coins. One more plank would free 1 and need 2, so
    // nothing is sold.
    EXPECT_EQ(window->SellItems(design.planks, 90), 0);
    EXPECT_EQ(Held("Planks"), 80);
}

TEST_F(MarketWindowTest, OnlyTheMarketThatOpenedTheWindowClosesIt) {
    Create({game::ItemData(design.planks, 1)});
    OpenAtMarket();
    auto& other = scene.scene.CreateGameObject("Other Market").AddComponent<RecordingMarket>();
    // A market that did not open the window asks to close it and is ignored; the same call from
    // the one that did must work right after.
    window->Close(other);
    scene.Frames(3);
    EXPECT_TRUE(window->Panel()->IsOpen());
    window->Close(*market);
    scene.Frames(3);
    EXPECT_FALSE(window->Panel()->IsOpen());
}

TEST(ExchangePayment, IsCutTowardZeroAndHeldWithinACount) {
    game::ItemType coin{.ItemName = "Coin"};
    game::ItemType gem{.ItemName = "Gem", .ExchangeItem = &coin, .ExchangeRate = 1000.0f};
    EXPECT_EQ(game::ExchangePayment(gem, 3), 3000);
    // The product is two million million, far beyond an int, so the payment stops at the largest
    // int and does not wrap round.
    EXPECT_EQ(game::ExchangePayment(gem, 2'000'000'000), 2'147'483'647);
    EXPECT_EQ(game::ExchangePayment(gem, -5), 0);
    game::ItemType dust{.ItemName = "Dust", .ExchangeItem = &coin, .ExchangeRate = 0.1f};
    // 29 at 0.1 make 2.9, and the part below a whole coin is dropped.
    EXPECT_EQ(game::ExchangePayment(dust, 29), 2);
    // Payment in room-taking coins: 3 free units and each dust frees 1 and pays 0.1.
    coin.BagSpace = 1;
    // The last argument is the free room. Even with none, all 29 can go, as they bring just 2
    // coins.
    EXPECT_EQ(game::SaleThatFits(dust, 29, 0), 29);
    gem.BagSpace = 1;
    // Each gem frees 1 and brings 1000 coins, a net need of 999. Three need 2997 of the 3003 free
    // units; four would need 3996.
    EXPECT_EQ(game::SaleThatFits(gem, 10, 3003), 3);
    // A negative count is treated as nothing to sell, as in the payment above.
    EXPECT_EQ(game::SaleThatFits(gem, -4, 10), 0);
}

} // namespace
