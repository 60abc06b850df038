/*
 * Checks that a click on a menu button glides to its page and that titles and animators follow the
 * selection.
 */
#include "framework/ui/scrollable_menu_button.h"

#include <gtest/gtest.h>

#include "framework/ui/scrollable_menu_scene.h"

namespace {

class FrameworkScrollableMenuButton : public ::testing::Test {
protected:
    menu_test::MenuScene scene;
};

TEST_F(FrameworkScrollableMenuButton, AClickCentresItsPageSmoothly) {
    scene.ui.Step();
    scene.ClickButton(3);
    EXPECT_EQ(scene.snap->CurrentElementIndex(), 3);
    // Page 0 is centred at -150 and each further page lies 300 to the left, so page 3 ends at -150
    // - 900 = -1050.
    EXPECT_FLOAT_EQ(scene.pages->AnchoredPosition().x, -150.0f) << "not moved yet";
    scene.ui.Step();
    EXPECT_LT(scene.pages->AnchoredPosition().x, -150.0f);
    scene.ui.Step(120);
    EXPECT_NEAR(scene.pages->AnchoredPosition().x, -1050.0f, 0.01f);
}

TEST_F(FrameworkScrollableMenuButton, TheSelectedButtonShowsItsTitleAndPlaysSelectedAndTheFormerOnePlaysDeselected) {
    scene.ui.Step();
    scene.ClickButton(1);
    scene.ui.Step();
    EXPECT_TRUE(scene.Plays(1, "Selected"));
    EXPECT_TRUE(scene.Plays(0, "Deselected"));
    // Button 2 was neither chosen nor left, so no trigger has moved it from its default state.
    EXPECT_TRUE(scene.Plays(2, "Idle"));
    EXPECT_TRUE(scene.TitleShown(1));
    EXPECT_FALSE(scene.TitleShown(0));
}

} // namespace
