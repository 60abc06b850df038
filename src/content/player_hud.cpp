#include "content/player_hud.h"

#include "content/floating_info_animation.h"
#include "content/hud_elements.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/effects/look_to_camera.h"
#include "game/effects/scale_highlight_animation.h"
#include "game/screens/collecting_item_display.h"
#include "game/screens/text_info.h"

namespace content {

namespace {

// Over the head of a character about 1.6 units tall.
constexpr float LabelHeight = 2.1f;
// Canvas units per world unit: the label is about 2 by 0.8 units.
constexpr float PixelsPerUnit = 80.0f;
constexpr engine::Vector2 CanvasSize{420.0f, 420.0f};
constexpr engine::Vector2 LabelSize{200.0f, 84.0f};
constexpr int LabelFontSize = 56;
constexpr int NoteFontSize = 58;
// Notes start just above the label and rise a little over a unit.
constexpr float NotesAbove = 70.0f;
constexpr FloatingInfoMotion NoteMotion{1.0f, 130.0f};

constexpr engine::Color LabelBack{0.1f, 0.13f, 0.18f, 0.7f};
constexpr engine::Color Warning{1.0f, 0.42f, 0.36f, 1.0f};

} // namespace

engine::ColorGradient CapacityFillColors() {
    return {{{0.0f, {0.55f, 1.0f, 0.45f, 1.0f}}, {0.7f, {1.0f, 0.9f, 0.3f, 1.0f}}, {1.0f, {1.0f, 0.4f, 0.32f, 1.0f}}}};
}

PlayerHud BuildPlayerHud(engine::GameObject& player) {
    engine::GameObject& canvas = player.GetScene().CreateGameObject("Player Label", &player.GetTransform());
    canvas.GetTransform().SetLocalPosition({0.0f, LabelHeight, 0.0f});
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta(CanvasSize);
    auto& world = canvas.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    world.SetPixelsPerUnit(PixelsPerUnit);
    canvas.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    canvas.AddComponent<game::LookToCamera>();

    engine::GameObject& label = AddElement(canvas, "Capacity", {{0.5f, 0.5f}, {0.5f, 0.5f}, LabelSize}).GetGameObject();
    AddPicture(label, "Back", FillParent, "pill", LabelBack);
    auto& capacity = label.AddComponent<game::CapacityDisplay>();
    capacity.text = AddLabel(label, "Text", FillParent, {LabelFontSize}).SelfRef<engine::Text>();
    capacity.colorGradient = CapacityFillColors();
    // Hidden until its collector first fills it in, then pulsing at every change of the count.
    auto& shown = label.AddComponent<engine::CanvasGroup>();
    shown.SetAlpha(0.0f);
    auto& pulse = label.AddComponent<game::ScaleHighlightAnimation>();
    pulse.body = label.SelfRef();
    capacity.onChangedEvent.AddListener(
        [shown = shown.SelfRef<engine::CanvasGroup>(), pulse = pulse.SelfRef<game::ScaleHighlightAnimation>()] {
            if (engine::CanvasGroup* group = shown.Get()) {
                group->SetAlpha(1.0f);
            }
            if (game::ScaleHighlightAnimation* effect = pulse.Get()) {
                effect->Play();
            }
        });

    engine::GameObject& notes =
        AddElement(canvas, "Notes", {{0.5f, 0.5f}, {0.5f, 0.5f}, LabelSize, {0.5f, 0.0f}, {0.0f, NotesAbove}})
            .GetGameObject();
    auto& panel = notes.AddComponent<Quillon::UI::AnimatedInfoPanel>();
    return {capacity.SelfRef<game::CapacityDisplay>(), panel.SelfRef<Quillon::UI::AnimatedInfoPanel>()};
}

engine::Template CollectingItemInfoTemplate() {
    return {"Collecting Item Info", [animation = FloatingInfoAnimation(NoteMotion)](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta(LabelSize);
                engine::GameObject& body = MakeFloatingInfo(root, "Collecting Item", animation);
                AddPicture(body, "Back", FillParent, "pill", LabelBack);
                auto& note = root.AddComponent<game::CollectingItemDisplay>();
                note.icon = AddPicture(body, "Icon", {{0.0f, 0.5f}, {0.0f, 0.5f}, {68.0f, 68.0f}, {0.0f, 0.5f}, {14.0f, 0.0f}},
                                       "", engine::Color::White())
                                .SelfRef<engine::Image>();
                note.countText = AddLabel(body, "Count",
                                          {{0.0f, 0.0f}, {1.0f, 1.0f}, {-96.0f, 0.0f}, {1.0f, 0.5f}, {-12.0f, 0.0f}},
                                          {NoteFontSize, engine::Color::White(), engine::TextAnchor::MiddleLeft})
                                     .SelfRef<engine::Text>();
            }};
}

engine::Template TextInfoTemplate() {
    return {"Text Info", [animation = FloatingInfoAnimation(NoteMotion)](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>().SetSizeDelta({420.0f, LabelSize.y});
                engine::GameObject& body = MakeFloatingInfo(root, "Text Info", animation);
                AddPicture(body, "Back", FillParent, "wide pill", LabelBack);
                root.AddComponent<game::TextInfo>().text =
                    AddLabel(body, "Text", FillParent, {NoteFontSize - 8, Warning}).SelfRef<engine::Text>();
            }};
}

} // namespace content
