/*
 * Checks the menu as a whole: the page and button chosen at start, the change made by a click, and
 * the scrollbar that mirrors the pages. The journal of the scene gives the order of openings and
 * closings.
 */
#include "framework/ui/scrollable_menu.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "framework/ui/scrollable_menu_scene.h"

namespace {

using menu_test::Journal;

class FrameworkScrollableMenu : public ::testing::Test {
protected:
    menu_test::MenuScene scene;
};

TEST_F(FrameworkScrollableMenu, StartsOnTheFirstPageWithItsButtonSelectedAtSixtyFramesPerSecond) {
    scene.ui.Step();
    EXPECT_EQ(scene.journal, (Journal{"open 0"}));
    EXPECT_TRUE(scene.TitleShown(0));
    EXPECT_FALSE(scene.TitleShown(1));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

TEST_F(FrameworkScrollableMenu, ClickingTheThirdButtonSelectsItOpensTheThirdPageAndClosesThePreviousOne) {
    scene.ui.Step();
    scene.ClickButton(2);
    // The old page closes before the new one opens, and the journal is complete right after the
    // click, without a further frame.
    EXPECT_EQ(scene.journal, (Journal{"open 0", "close 0", "open 2"}));
    EXPECT_TRUE(scene.TitleShown(2));
    EXPECT_FALSE(scene.TitleShown(0));

    scene.ClickButton(2);
    EXPECT_EQ(scene.journal.size(), 3u) << "the open page is not opened again";
}

TEST_F(FrameworkScrollableMenu, TheBarUnderTheButtonsFollowsThePagesAndIsSizedByTheFlexibleWidth) {
    scene.ui.Step();
    EXPECT_FLOAT_EQ(scene.bar->Size(), 1.0f / 3.0f) << "2 / (2 + 5 - 1)";
    scene.ClickButton(2);
    scene.ui.Step(120);
    // Page 2 of 0 to 4 lies at 2 / 4 of the way.
    EXPECT_NEAR(scene.bar->Value(), 0.5f, 1e-3f);

    struct WidthCase {
        float flexibleWidth;
        float size;
    };
    // The size is w / (w + 5 - 1) for flexible width w: 1 / 5 = 0.2 and 6 / 10 = 0.6.
    for (const WidthCase c : {WidthCase{1.0f, 0.2f}, WidthCase{6.0f, 0.6f}}) {
        scene.menu->SetFlexibleWidth(c.flexibleWidth);
        scene.menu->UpdateButtonScrollbarSize();
        EXPECT_FLOAT_EQ(scene.bar->Size(), c.size) << c.flexibleWidth;
    }
}

} // namespace
