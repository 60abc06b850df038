/*
 * Builds the label over the player and the notes that float up from it. BuildPlayerHud sets up the
 * canvas with the capacity count and an empty notes panel, and returns Refs to both for the
 * collector to use. The two templates describe single notes: each holds a function that fills a
 * fresh root object whenever a note is made from it.
 */
#include "content/player_hud.h"

#include "content/floating_info_animation.h"
#include "content/hud_elements.h"
#include "content/overhead_label.h"
#include "engine/core/scene.h"
#include "game/screens/collecting_item_display.h"
#include "game/screens/text_info.h"

namespace content {

namespace {

constexpr engine::Vector2 LabelSize = CapacityLabelSize;
constexpr int NoteFontSize = 58;
// Notes start just above the label and rise a little over a unit.
constexpr float NotesAbove = 70.0f;
constexpr FloatingInfoMotion NoteMotion{1.0f, 130.0f};

constexpr engine::Color LabelBack = OverheadLabelBack;
constexpr engine::Color Warning{1.0f, 0.42f, 0.36f, 1.0f};

} // namespace

PlayerHud BuildPlayerHud(engine::GameObject& player) {
    engine::GameObject& canvas = AddOverheadCanvas(player, "Player Label");
    game::CapacityDisplay& capacity = AddCapacityLabel(canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, LabelSize});

    // The pivot is the bottom edge, so the notes area begins 70 units above the canvas centre. The
    // label reaches 42 up from there, half of its 84, which leaves a gap of 28.
    engine::GameObject& notes =
        AddElement(canvas, "Notes", {{0.5f, 0.5f}, {0.5f, 0.5f}, LabelSize, {0.5f, 0.0f}, {0.0f, NotesAbove}})
            .GetGameObject();
    auto& panel = notes.AddComponent<Quillon::UI::AnimatedInfoPanel>();
    return {capacity.SelfRef<game::CapacityDisplay>(), panel.SelfRef<Quillon::UI::AnimatedInfoPanel>()};
}

engine::Template CollectingItemInfoTemplate() {
    // The animation is made once, together with the template, and the function keeps it, so each
    // note built from this template plays the same one.
    return {"Collecting Item Info", [animation = FloatingInfoAnimation(NoteMotion)](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta(LabelSize);
                engine::GameObject& body = MakeFloatingInfo(root, "Collecting Item", animation);
                AddPicture(body, "Back", FillParent, "pill", LabelBack);
                auto& note = root.AddComponent<game::CollectingItemDisplay>();
                // Placed from the left edge: 14 units in and 68 wide, the icon ends at 82. The
                // sprite name is empty here because the item is not known until the note is shown.
                note.icon = AddPicture(body, "Icon", {{0.0f, 0.5f}, {0.0f, 0.5f}, {68.0f, 68.0f}, {0.0f, 0.5f}, {14.0f, 0.0f}},
                                       "", engine::Color::White())
                                .SelfRef<engine::Image>();
                // Stretched with the body but 96 narrower and held 12 from the right edge. On a
                // body 200 wide the text runs from 84 to 188, starting 2 units after the icon;
                // widening the icon means raising the 96 too.
                note.countText = AddLabel(body, "Count",
                                          {{0.0f, 0.0f}, {1.0f, 1.0f}, {-96.0f, 0.0f}, {1.0f, 0.5f}, {-12.0f, 0.0f}},
                                          {NoteFontSize, engine::Color::White(), engine::TextAnchor::MiddleLeft})
                                     .SelfRef<engine::Text>();
            }};
}

engine::Template TextInfoTemplate() {
    return {"Text Info", [animation = FloatingInfoAnimation(NoteMotion)](engine::GameObject& root) {
                // More than twice as wide as a pick-up note, and as wide as the overhead canvas,
                // because it carries words and not a short count.
                root.AddComponent<engine::RectTransform>().SetSizeDelta({420.0f, LabelSize.y});
                engine::GameObject& body = MakeFloatingInfo(root, "Text Info", animation);
                AddPicture(body, "Back", FillParent, "wide pill", LabelBack);
                // The display component sits on the root while its text lies inside the animated
                // body, so the text moves with the body. The font is 50, 8 below that of the
                // pick-up notes.
                root.AddComponent<game::TextInfo>().text =
                    AddLabel(body, "Text", FillParent, {NoteFontSize - 8, Warning}).SelfRef<engine::Text>();
            }};
}

} // namespace content
