/*
 * Covers two small displays that float information over the game: a pick-up note that writes an
 * icon and a signed count, and a text line with an optional colour. Both write to labels handed to
 * them beforehand, and a repeated Set replaces what the last one wrote.
 */
#include <gtest/gtest.h>

#include "game/screens/collecting_item_display.h"
#include "game/screens/text_info.h"
#include "hud_scene.h"

namespace {

class FloatingInfoDisplaysTest : public testing::Test {
protected:
    hud_test::HudScene world;
    engine::GameObject& root = world.AddRoot("Info");
    engine::Text& label = world.AddElement<engine::Text>(root, "Label");
};

TEST_F(FloatingInfoDisplaysTest, PickUpNoteShowsTheIconAndPlusTheCount) {
    auto& note = root.AddComponent<game::CollectingItemDisplay>();
    note.icon = world.AddElement<engine::Image>(root, "Icon").SelfRef<engine::Image>();
    note.countText = label.SelfRef<engine::Text>();
    const game::ItemType stone{.ItemIcon = "stone", .ItemName = "Stone"};

    note.Set(stone, 1);
    EXPECT_EQ(label.GetText(), "+1");
    EXPECT_EQ(note.icon->Sprite(), "stone");

    note.Set(stone, 25);
    EXPECT_EQ(label.GetText(), "+25");
}

TEST_F(FloatingInfoDisplaysTest, TextInfoSetsTextAndOnlyOptionallyTheColour) {
    auto& info = root.AddComponent<game::TextInfo>();
    info.text = label.SelfRef<engine::Text>();

    info.Set("Bag is full!", engine::Color::Red());
    EXPECT_EQ(label.GetText(), "Bag is full!");
    EXPECT_EQ(label.Color(), engine::Color::Red());

    // Without a colour argument the label keeps the red of the call before; it does not fall back
    // to a default.
    info.Set("again");
    EXPECT_EQ(label.GetText(), "again");
    EXPECT_EQ(label.Color(), engine::Color::Red());
}

} // namespace
