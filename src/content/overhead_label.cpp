/*
 * Builds labels that float over a character in the world. AddOverheadCanvas makes the canvas a
 * child of the character, so it moves along with it, and AddCapacityLabel puts a count on such a
 * canvas. The count starts out transparent, and its own change event is what reveals it and plays
 * the pulse.
 */
#include "content/overhead_label.h"

#include "engine/core/scene.h"
#include "engine/math/color_gradient.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/effects/look_to_camera.h"
#include "game/effects/scale_highlight_animation.h"
#include "game/screens/capacity_display.h"

namespace content {

namespace {

// Over the head of a character about 1.6 units tall.
constexpr float LabelHeight = 2.1f;
// Canvas units per world unit: a label is about 2 by 0.8 units.
constexpr float PixelsPerUnit = 80.0f;
// At 80 canvas units to a world unit, 420 gives a canvas 5.25 world units on a side, which leaves
// space around a label of 200 by 84.
constexpr engine::Vector2 CanvasSize{420.0f, 420.0f};
constexpr int LabelFontSize = 56;

} // namespace

engine::ColorGradient CapacityFillColors() {
    // Yellow sits at 0.7 and not halfway, so the colour shifts slowly at first and turns from
    // yellow to red over the last 0.3.
    return {{{0.0f, {0.55f, 1.0f, 0.45f, 1.0f}}, {0.7f, {1.0f, 0.9f, 0.3f, 1.0f}}, {1.0f, {1.0f, 0.4f, 0.32f, 1.0f}}}};
}

engine::GameObject& AddOverheadCanvas(engine::GameObject& character, const std::string& name) {
    engine::GameObject& canvas = character.GetScene().CreateGameObject(name, &character.GetTransform());
    canvas.GetTransform().SetLocalPosition({0.0f, LabelHeight, 0.0f});
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta(CanvasSize);
    auto& world = canvas.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    world.SetPixelsPerUnit(PixelsPerUnit);
    canvas.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    canvas.AddComponent<game::LookToCamera>();
    return canvas;
}

game::CapacityDisplay& AddCapacityLabel(engine::GameObject& canvas, const ElementPlace& place) {
    engine::GameObject& label = AddElement(canvas, "Capacity", place).GetGameObject();
    AddPicture(label, "Back", FillParent, "pill", OverheadLabelBack);
    auto& capacity = label.AddComponent<game::CapacityDisplay>();
    capacity.text = AddLabel(label, "Text", FillParent, {LabelFontSize}).SelfRef<engine::Text>();
    capacity.colorGradient = CapacityFillColors();
    auto& shown = label.AddComponent<engine::CanvasGroup>();
    shown.SetAlpha(0.0f);
    auto& pulse = label.AddComponent<game::ScaleHighlightAnimation>();
    pulse.body = label.SelfRef();
    // The listener holds Refs and tests each one, so a change reported after the group or the
    // pulse is gone does nothing for it. The alpha is set to 1 at every change and nothing here
    // lowers it again, so the label stays visible after the first one.
    capacity.onChangedEvent.AddListener(
        [shown = shown.SelfRef<engine::CanvasGroup>(), pulse = pulse.SelfRef<game::ScaleHighlightAnimation>()] {
            if (engine::CanvasGroup* group = shown.Get()) {
                group->SetAlpha(1.0f);
            }
            if (game::ScaleHighlightAnimation* effect = pulse.Get()) {
                effect->Play();
            }
        });
    return capacity;
}

} // namespace content
