#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui_scene.h"

namespace {

using engine::Color;
using engine::Selectable;
using engine::SelectionTransition;
using engine::Vector3;
using ui_test::At;

class UiSelectable : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& background = ui.Add<engine::Image>("button", canvas, At({0, 0}, {200, 100}));
    engine::Button& button = background.GetGameObject().AddComponent<engine::Button>();
    const engine::Vector2 centre{540.0f, 960.0f};
};

TEST_F(UiSelectable, TheColourTintFollowsPressAndDisabledStatesAndSparesTheColour) {
    background.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_EQ(button.TargetGraphic().Get(), &background) << "found on its own object";
    EXPECT_EQ(background.Tint(), button.Colors().normalColor);

    ui.events.InjectPointerDown(centre);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(background.Tint(), button.Colors().pressedColor);
    ui.events.InjectPointerUp(centre);
    EXPECT_EQ(background.Tint(), button.Colors().normalColor);

    button.SetInteractable(false);
    EXPECT_EQ(background.Tint(), button.Colors().disabledColor);
    EXPECT_EQ(background.Color(), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST_F(UiSelectable, AGroupAboveThatStopsInteractionShowsAsDisabledByTheNextFrame) {
    auto& group = canvas.GetGameObject().AddComponent<engine::CanvasGroup>();
    ui.Step();
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    ui.Step();
    EXPECT_EQ(background.Tint(), button.Colors().disabledColor);
    group.SetInteractable(true);
    ui.Step();
    EXPECT_EQ(background.Tint(), button.Colors().normalColor);
}

TEST_F(UiSelectable, TheScaleTransitionShrinksWhilePressedAndRestoresTheScale) {
    button.SetTransition(SelectionTransition::Scale);
    button.SetPressedScale(0.9f);
    background.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});

    ui.events.InjectPointerDown(centre);
    ui_test::ExpectNear(background.GetTransform().LocalScale(), Vector3(1.8f, 1.8f, 0.9f));
    ui.events.InjectPointerUp(centre);
    ui_test::ExpectNear(background.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 1.0f));

    ui.events.InjectPointerDown(centre);
    button.SetEnabled(false);
    ui_test::ExpectNear(background.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FALSE(button.IsPressed());
}

} // namespace
