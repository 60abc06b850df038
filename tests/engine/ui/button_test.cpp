/*
 * Taps one button on a test canvas and counts its clicks: while it is interactable, while it is
 * not, and with a release outside its rectangle.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui_scene.h"

namespace {

using ui_test::At;

TEST(UiButton, ClicksOnlyWhileInteractable) {
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    auto& button = ui.Add<engine::Image>("button", canvas, At({0, 0}, {200, 100}))
                       .GetGameObject()
                       .AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    const engine::Vector2 centre{540.0f, 960.0f};

    ui.Tap(centre);
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    ui.Tap(centre);
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    ui.events.InjectPointerDown(centre);
    // The button is 200 wide around x 540, so it ends at x 640 and this release at 690 misses it.
    // The count stays at 1 although the press itself landed.
    ui.events.InjectPointerUp(centre + engine::Vector2(150.0f, 0.0f));
    EXPECT_EQ(clicks, 1) << "released off the button";
}

} // namespace
