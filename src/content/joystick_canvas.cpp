#include "content/joystick_canvas.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

// In canvas units of the 1080 × 1920 reference screen.
constexpr float TouchBandHeight = 800.0f;
constexpr float BaseSize = 300.0f;
constexpr float KnobSize = 130.0f;

engine::RectTransform& AddRect(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                               const engine::Vector2& anchorMin, const engine::Vector2& anchorMax,
                               const engine::Vector2& sizeDelta) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(sizeDelta);
    // A new rectangle keeps its object's local position, which is not its anchor: put it there.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// A picture that only shows: the touch band behind it takes the finger.
void Show(engine::RectTransform& rect, const char* sprite, const engine::Color& color) {
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
}

} // namespace

Quillon::Joystick& BuildJoystickCanvas(engine::Scene& scene) {
    engine::GameObject& overlay = scene.CreateGameObject("Joystick Canvas");
    overlay.AddComponent<engine::RectTransform>();
    overlay.AddComponent<engine::Canvas>();

    engine::RectTransform& band =
        AddRect(scene, "Joystick Area", overlay.GetTransform(), {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, TouchBandHeight});
    band.SetPivot({0.5f, 0.0f});
    // Clear, but a raycast target: it catches the finger anywhere in the band.
    band.GetGameObject().AddComponent<engine::Image>().SetColor({1.0f, 1.0f, 1.0f, 0.0f});

    const engine::Vector2 middle{0.5f, 0.5f};
    engine::RectTransform& base = AddRect(scene, "Base", band.GetTransform(), middle, middle, {BaseSize, BaseSize});
    Show(base, "circle", {1.0f, 1.0f, 1.0f, 0.25f});
    engine::RectTransform& rim = AddRect(scene, "Rim", base.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Show(rim, "ring", {1.0f, 1.0f, 1.0f, 0.7f});
    engine::RectTransform& knob = AddRect(scene, "Knob", base.GetTransform(), middle, middle, {KnobSize, KnobSize});
    Show(knob, "circle", {1.0f, 1.0f, 1.0f, 0.85f});

    auto& joystick = band.GetGameObject().AddComponent<Quillon::Joystick>();
    joystick.SetBackground(base.SelfRef<engine::RectTransform>());
    joystick.SetHandle(knob.SelfRef<engine::RectTransform>());
    return joystick;
}

} // namespace content
