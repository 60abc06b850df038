/*
 * Covers the counter that shows one item's icon and count, and the variant that trades the count
 * for a check mark once the requirement is met. Make builds either kind with its picture, label
 * and a play-counting effect, and the tests then drive the display directly. SetText plays the
 * effect on every call, and a display with nothing wired must still accept changes.
 */
#include "game/screens/item_display.h"

#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "game/screens/required_item_display.h"
#include "hud_scene.h"

namespace {

class ItemDisplayTest : public testing::Test {
protected:
    // Builds either kind of display fully wired. Objects and references are set up inside one
    // scene batch, which must be closed before the display is used.
    template <typename Display>
    Display& Make() {
        world.runtime.Scenes().BeginBatch();
        engine::GameObject& root = world.AddRoot("Counter");
        auto& display = root.AddComponent<Display>();
        // The effect is not handed to the display, which has to find it among the components of
        // its own object.
        effect = &root.AddComponent<hud_test::CountingEffect>();
        display.icon = world.AddElement<engine::Image>(root, "Icon").template SelfRef<engine::Image>();
        display.countText = world.AddElement<engine::Text>(root, "Count").template SelfRef<engine::Text>();
        // Decided at compile time, so the line that wires the check mark is dropped when Make
        // builds the plain display.
        if constexpr (std::is_same_v<Display, game::RequiredItemDisplay>) {
            display.approvalImage = world.AddElement<engine::Image>(root, "Check").template SelfRef<engine::Image>();
        }
        world.runtime.Scenes().EndBatch();
        return display;
    }

    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    hud_test::HudScene world;
    hud_test::CountingEffect* effect = nullptr;
};

TEST_F(ItemDisplayTest, InitShowsTheItemsIcon) {
    game::ItemDisplay& display = Make<game::ItemDisplay>();
    EXPECT_EQ(display.Item(), nullptr);

    display.Init(wood);

    EXPECT_EQ(display.Item(), &wood);
    EXPECT_EQ(display.icon->Sprite(), "wood");
}

TEST_F(ItemDisplayTest, EverySetTextPlaysTheEffectWhateverTheText) {
    game::ItemDisplay& display = Make<game::ItemDisplay>();
    // The repeated "3" and the empty string show that the text is not compared with the old one
    // before the effect plays.
    const std::string texts[] = {"3", "3", "", "12/40"};
    int plays = 0;
    for (const std::string& text : texts) {
        display.SetText(text);
        EXPECT_EQ(display.countText->GetText(), text);
        EXPECT_EQ(effect->plays, ++plays) << "after \"" << text << "\"";
    }
}

TEST_F(ItemDisplayTest, WithoutAnEffectOrLabelsItStillTakesChanges) {
    world.runtime.Scenes().BeginBatch();
    auto& bare = world.AddRoot("Bare").AddComponent<game::ItemDisplay>();
    world.runtime.Scenes().EndBatch();

    // Icon, label and effect are all unset here: both calls must skip them, and Init still has to
    // remember the item.
    bare.Init(wood);
    bare.SetText("7");

    EXPECT_EQ(bare.Item(), &wood);
}

TEST_F(ItemDisplayTest, RequiredCounterSwapsItsCountForACheckMarkWhenCompleted) {
    game::RequiredItemDisplay& display = Make<game::RequiredItemDisplay>();
    // The state before any call to SetIsCompleted: the count is visible and the check mark is
    // already hidden.
    EXPECT_FALSE(display.IsCompleted());
    EXPECT_TRUE(display.countText->IsEnabled());
    EXPECT_FALSE(display.approvalImage->IsEnabled());

    display.SetIsCompleted(true);
    EXPECT_TRUE(display.IsCompleted());
    EXPECT_FALSE(display.countText->IsEnabled());
    EXPECT_TRUE(display.approvalImage->IsEnabled());

    // Completion can be taken back, which restores the count and hides the mark again.
    display.SetIsCompleted(false);
    EXPECT_TRUE(display.countText->IsEnabled());
    EXPECT_FALSE(display.approvalImage->IsEnabled());
}

} // namespace
