/*
 * Covers a label that shows a count over a capacity. Set writes the text, picks the colour from a
 * gradient at the share filled, and raises the change event, which it does even when no label is
 * wired. The fixture supplies a green-to-red gradient and counts the events.
 */
#include "game/screens/capacity_display.h"

#include <string>

#include <gtest/gtest.h>

#include "hud_scene.h"

namespace {

constexpr engine::Color Empty{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color Full{1.0f, 0.0f, 0.0f, 1.0f};

class CapacityDisplayTest : public testing::Test {
protected:
    CapacityDisplayTest() {
        engine::GameObject& root = world.AddRoot("Capacity");
        display.text = world.AddElement<engine::Text>(root, "Label").SelfRef<engine::Text>();
        display.colorGradient.keys = {{0.0f, Empty}, {1.0f, Full}};
        display.onChangedEvent.AddListener([this] { ++changes; });
    }

    hud_test::HudScene world;
    game::CapacityDisplay& display = world.AddRoot("Display").AddComponent<game::CapacityDisplay>();
    int changes = 0;
};

TEST_F(CapacityDisplayTest, ShowsCountOverCapacityColouredByTheRealShareFilled) {
    struct Case {
        int count;
        int capacity;
        const char* text;
        float share;
    };
    const Case cases[] = {
        {5, 10, "5/10", 0.5f}, {10, 10, "10/10", 1.0f}, {0, 10, "0/10", 0.0f}, {1, 3, "1/3", 1.0f / 3.0f},
        // Bad capacities read as full and never divide by zero.
        {0, 0, "0/0", 1.0f}, {4, -2, "4/-2", 1.0f},
    };
    // Halfway between green and red, given as a literal: the loop below compares against the
    // gradient's own Evaluate and would not notice a wrong gradient.
    display.Set(5, 10);
    EXPECT_EQ(display.text->Color(), (engine::Color{0.5f, 0.5f, 0.0f, 1.0f}));
    // Starts at 1 because the Set above has already raised the event once.
    int raised = 1;
    for (const Case& c : cases) {
        display.Set(c.count, c.capacity);
        EXPECT_EQ(display.text->GetText(), c.text);
        EXPECT_EQ(display.text->Color(), display.colorGradient.Evaluate(c.share)) << c.text;
        EXPECT_EQ(changes, ++raised);
    }
}

TEST_F(CapacityDisplayTest, WithoutALabelItStillAnnouncesTheChange) {
    display.text.Reset();
    display.Set(3, 10);
    EXPECT_EQ(changes, 1);
}

} // namespace
