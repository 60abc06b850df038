/*
 * Checks how a label splits its text into runs and which colour each run is drawn with. Markup
 * makes separate runs while rich text is on, and the drawn colour combines the run's colour, the
 * label's tint and the alpha of the group above.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

namespace {

using engine::Color;
using engine::Text;

TEST(UiText, RunsFollowTheTextAndTheRichTextSwitch) {
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    auto& label = ui.Add<Text>("label", canvas, ui_test::At({0, 0}, {300, 60}));
    label.SetText("Lv. <color=red>2</color>");
    ASSERT_EQ(label.Runs().size(), 2u);
    EXPECT_EQ(label.Runs()[1].text, "2");

    // Switching the setting rebuilds the runs from the stored text, so the tags come back as plain
    // characters.
    label.SetRichText(false);
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs()[0].text, "Lv. <color=red>2</color>");
}

TEST(UiText, RunColoursAreTintedAndFadedLikeTheText) {
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    canvas.GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
    auto& label = ui.Add<Text>("label", canvas, ui_test::At({0, 0}, {300, 60}));
    label.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    label.SetTint({0.5f, 0.5f, 0.5f, 1.0f});
    label.SetText("a<color=white>b");
    EXPECT_EQ(label.RunColorForRendering(label.Runs()[0]), (Color{0.0f, 0.0f, 0.0f, 0.5f}));
    // White from the tag replaces the label's black, then 1 * 0.5 from the tint gives 0.5; alpha
    // is 1 * 0.5 from the group.
    EXPECT_EQ(label.RunColorForRendering(label.Runs()[1]), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

} // namespace
