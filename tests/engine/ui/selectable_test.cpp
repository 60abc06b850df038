/*
 * Checks how a selectable control shows its state on its graphic, using a button on an image as
 * the subject. Pointer events injected at the button's middle, or changes to the button and to the
 * canvas groups above it, drive the state. The tests then read back the image's tint or the
 * transform's scale. Tint and scale go on top of what was authored, so the authored colour and
 * scale must come back unchanged. The fixture serves the single-button cases, while the table of
 * group changes builds its own scene for each row.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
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

// The members initialise from one another in declaration order: scene, canvas, image, then the
// button on the image's object. Reordering them would read references that are not yet bound.
class UiSelectable : public ::testing::Test {
protected:
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& background = ui.Add<engine::Image>("button", canvas, At({0, 0}, {200, 100}));
    engine::Button& button = background.GetGameObject().AddComponent<engine::Button>();
    // The middle of the 1080 by 1920 screen, 1080 / 2 and 1920 / 2, which is where At({0, 0}) puts
    // the button.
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

    // No frame is stepped here, so the tint has to change within the call itself.
    button.SetInteractable(false);
    EXPECT_EQ(background.Tint(), button.Colors().disabledColor);
    // The tint is held apart from the image's own colour, so the value set at the top survives
    // normal, pressed and disabled.
    EXPECT_EQ(background.Color(), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

TEST_F(UiSelectable, AGroupAboveThatStopsInteractionShowsAsDisabledByTheNextFrame) {
    auto& group = canvas.GetGameObject().AddComponent<engine::CanvasGroup>();
    ui.Step();
    group.SetInteractable(false);
    // The query answers at once, before the frame in which the tint is checked.
    EXPECT_FALSE(button.IsInteractable());
    ui.Step();
    EXPECT_EQ(background.Tint(), button.Colors().disabledColor);
    group.SetInteractable(true);
    ui.Step();
    EXPECT_EQ(background.Tint(), button.Colors().normalColor);
}

// Every way the groups above a control can come to allow or stop it, each seen without a frame
// passing: the control is told, it does not look every frame.
TEST(UiSelectableUnderGroups, TheControlShowsWhatTheGroupsAboveItAllowAsTheyChange) {
    // A button on a panel whose group stops interaction.
    struct Grouped {
        ui_test::UiScene ui;
        engine::Canvas& canvas = ui.MakeCanvas("Canvas");
        engine::GameObject& panel = ui.Element("panel", canvas, At({0, 0}, {400, 400})).GetGameObject();
        engine::Image& background = ui.Add<engine::Image>("button", canvas, At({0, 0}, {200, 100}));
        engine::Button& button = background.GetGameObject().AddComponent<engine::Button>();
        // At construction the panel and the button are siblings under the canvas, so this group
        // does not yet affect the button. The loop moves the button under the panel before it
        // blocks the group.
        engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    };
    struct Case {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so whatever a case
        // changes has to arrive as an argument.
        void (*apply)(Grouped& t, engine::GameObject& panel, engine::CanvasGroup& group);
        bool interactable;
    };
    const Case cases[] = {
        {"the group stops interaction", [](Grouped&, engine::GameObject&, engine::CanvasGroup&) {}, false},
        {"the group allows it again",
         [](Grouped&, engine::GameObject&, engine::CanvasGroup& group) { group.SetInteractable(true); }, true},
        {"the group switched off",
         [](Grouped&, engine::GameObject&, engine::CanvasGroup& group) { group.SetEnabled(false); }, true},
        {"the group's object switched off and on",
         [](Grouped&, engine::GameObject& panel, engine::CanvasGroup&) {
             // Switching the object off and on leaves the group's own setting at false, so the
             // button ends up blocked again.
             panel.SetActive(false);
             panel.SetActive(true);
         },
         false},
        {"the control moved out from under the group",
         [](Grouped& t, engine::GameObject&, engine::CanvasGroup&) {
             t.background.GetTransform().SetParent(&t.canvas.GetTransform());
         },
         true},
        {"the control's holder moved out from under the group",
         [](Grouped& t, engine::GameObject& panel, engine::CanvasGroup&) {
             // The holder starts under the panel, so the button is still blocked after moving into
             // it. Moving the holder then frees the button without touching the button's own
             // parent, which covers a change further up the chain.
             engine::Transform& holder = t.ui.scene.CreateGameObject("holder", &panel.GetTransform()).GetTransform();
             t.background.GetTransform().SetParent(&holder);
             holder.SetParent(&t.canvas.GetTransform());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row keeps one case's reparenting or disabling out of the next.
        Grouped t;
        t.background.GetTransform().SetParent(&t.panel.GetTransform());
        t.group.SetInteractable(false);
        c.apply(t, t.panel, t.group);
        EXPECT_EQ(t.button.IsInteractable(), c.interactable);
        // Both the query and the shown tint are compared, since a control could answer correctly
        // while still showing the old colour. No Step has run at this point.
        EXPECT_EQ(t.background.Tint(), c.interactable ? t.button.Colors().normalColor : t.button.Colors().disabledColor);
    }
}

TEST_F(UiSelectable, AGroupDestroyedStopsCountingForTheControlsBelow) {
    auto& group = canvas.GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    // An assertion, because the later return to the normal colour proves nothing unless the group
    // had first turned the button disabled.
    ASSERT_EQ(background.Tint(), button.Colors().disabledColor);
    engine::Object::Destroy(group);
    // The result of the destruction is read after a frame, unlike the direct changes to a group in
    // the table above.
    ui.Step();
    EXPECT_EQ(background.Tint(), button.Colors().normalColor);
}

TEST_F(UiSelectable, TheScaleTransitionShrinksWhilePressedAndRestoresTheScale) {
    button.SetTransition(SelectionTransition::Scale);
    button.SetPressedScale(0.9f);
    background.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});

    ui.events.InjectPointerDown(centre);
    // The pressed scale multiplies the authored one on all three axes: 2.0 * 0.9 = 1.8 for x and
    // y, and 1.0 * 0.9 = 0.9 for z.
    ui_test::ExpectNear(background.GetTransform().LocalScale(), Vector3(1.8f, 1.8f, 0.9f));
    ui.events.InjectPointerUp(centre);
    ui_test::ExpectNear(background.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 1.0f));

    ui.events.InjectPointerDown(centre);
    // Disabled while still held, with no pointer up to follow, so switching off has to end the
    // press and restore the scale itself.
    button.SetEnabled(false);
    ui_test::ExpectNear(background.GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_FALSE(button.IsPressed());
}

} // namespace
