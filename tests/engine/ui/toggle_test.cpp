/*
 * Taps a toggle and sets it from code, then checks its value, whether its check mark is enabled,
 * and what its listener heard.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "ui_scene.h"

namespace {

using ui_test::At;

TEST(UiToggle, AClickFlipsItShowsTheCheckMarkAndReportsTheNewValue) {
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& box = ui.Add<engine::Image>("toggle", canvas, At({0, 0}, {100, 100}));
    auto& toggle = box.GetGameObject().AddComponent<engine::Toggle>();
    engine::Image& check = ui.Add<engine::Image>("check", box, At({0, 0}, {60, 60}));
    // The mark covers the middle of the box, where the taps land, so it is taken out of pointer
    // hits.
    check.SetRaycastTarget(false);
    toggle.SetGraphic(check.SelfRef<engine::Graphic>());
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&changes](bool value) { changes.push_back(value); });
    EXPECT_FALSE(check.IsEnabled());

    ui.Tap({540.0f, 960.0f});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.IsEnabled());
    // Setting the value it already has reports nothing, and the quiet set changes the mark without
    // a report. The two taps therefore leave two entries, both true.
    toggle.SetIsOn(true);
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check.IsEnabled());
    ui.Tap({540.0f, 960.0f});
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));

    toggle.SetInteractable(false);
    ui.Tap({540.0f, 960.0f});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes.size(), 2u);
}

} // namespace
