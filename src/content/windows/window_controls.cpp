/*
 * Makes the controls that windows are assembled from: rounded boxes, buttons, switches and
 * sliders. Each is a new element with pictures laid under or inside it and the interactive
 * component added on top. The button makers build on one another: the text and icon versions go
 * through AddButton, which falls back on MakeButton for shapes that are not square. Callers get
 * the component itself and attach their own listeners or references to it.
 */
#include "content/windows/window_controls.h"

#include <algorithm>
#include <array>

#include "content/windows/window_style.h"
#include "engine/ui/image.h"

namespace content {

namespace {

constexpr float ButtonIconShare = 0.6f;
// The track is thinner than the handle, which stands out 20 above and 20 below it.
constexpr float TrackHeight = 56.0f;
constexpr float HandleSize = 96.0f;

// Turns an existing image into something a press can hit; an object without an image is left as it
// is.
void CatchPointer(engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::Image>()) {
        image->SetRaycastTarget(true);
    }
}

// Pressed buttons and switches shrink instead of being tinted, so that their pictures keep their colours.
void ShrinkWhilePressed(engine::Selectable& control) {
    control.SetTransition(engine::SelectionTransition::Scale);
    control.SetPressedScale(0.93f);
}

engine::Button& AddPressable(engine::GameObject& object) {
    auto& button = object.AddComponent<engine::Button>();
    ShrinkWhilePressed(button);
    return button;
}

} // namespace

// The radius must be at most half the shorter side, or a band's size turns negative. At 300 by 170
// with radius 20, the band is 300 by 130, the column 260 by 170 and each disc 40 across. At
// exactly half the height the band vanishes, and the column and discs alone make a pill.
engine::RectTransform& AddRoundedBox(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                                     float radius, const engine::Color& color, bool catchesPointer) {
    engine::RectTransform& box = AddElement(parent, name, place);
    engine::GameObject& holder = box.GetGameObject();
    const float diameter = radius * 2.0f;
    AddPicture(holder, "Band", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -diameter}}, "", color);
    AddPicture(holder, "Column", {{0.0f, 0.0f}, {1.0f, 1.0f}, {-diameter, 0.0f}}, "", color);
    const std::array<engine::Vector2, 4> corners{{{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}};
    // The corner is both anchor and pivot, so each disc lies inside the box and touches its two
    // edges there.
    for (const engine::Vector2& corner : corners) {
        AddPicture(holder, "Corner", {corner, corner, {diameter, diameter}, corner}, "circle", color);
    }
    if (catchesPointer) {
        // Runs while the box holds just its own six pieces, so nothing a caller adds later is made
        // to catch presses.
        for (engine::Transform* piece : box.GetTransform().Children()) {
            CatchPointer(piece->GetGameObject());
        }
    }
    return box;
}

// The object gets no image of its own; the pieces of its back take the press for it. The back is
// added here, before any label or icon, so that those lie over it.
engine::Button& MakeButton(engine::GameObject& object, float cornerRadius, const engine::Color& color) {
    AddRoundedBox(object, "Back", FillParent, cornerRadius, color, true);
    return AddPressable(object);
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                          const engine::Color& color) {
    engine::GameObject& object = AddElement(parent, name, place).GetGameObject();
    // The shape is judged by the place's size, not by the final rectangle. That is the real size
    // only where both anchors coincide; in a stretched place it is a difference from the parent's,
    // so these buttons need a fixed size. A 200 by 80 button gets radius 40.
    if (place.size.x != place.size.y) {
        return MakeButton(object, std::min(place.size.x, place.size.y) * 0.5f, color);
    }
    // A round one is one disc, which may be see-through.
    CatchPointer(AddPicture(object, "Back", FillParent, "circle", color).GetGameObject());
    return AddPressable(object);
}

engine::Button& AddTextButton(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                              const engine::Color& color, const std::string& word) {
    engine::Button& button = AddButton(parent, name, place, color);
    AddLabel(button.GetGameObject(), "Label", FillParent, {WindowStyle::ButtonFont}).SetText(word);
    return button;
}

engine::Button& AddIconButton(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                              const engine::Color& color, const std::string& sprite) {
    engine::Button& button = AddButton(parent, name, place, color);
    // Measured on the shorter side, so the picture stays square and inside the back: a button of
    // 150 gets an icon of 90.
    const float side = std::min(place.size.x, place.size.y) * ButtonIconShare;
    AddPicture(button.GetGameObject(), "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {side, side}}, sprite,
               engine::Color::White());
    return button;
}

engine::Toggle& AddSwitch(engine::GameObject& parent, const std::string& name, const ElementPlace& place) {
    engine::GameObject& object = AddElement(parent, name, place).GetGameObject();
    // The off picture sits on the toggle's own object and stays visible underneath, so the on
    // picture has to cover it completely.
    auto& off = object.AddComponent<engine::Image>();
    off.SetSprite("switch off");
    auto& toggle = object.AddComponent<engine::Toggle>();
    ShrinkWhilePressed(toggle);
    // Laid over the whole of the off look, and shown only while on.
    toggle.SetGraphic(
        AddPicture(object, "On", FillParent, "switch on", engine::Color::White()).SelfRef<engine::Graphic>());
    return toggle;
}

engine::Slider& AddShareSlider(engine::GameObject& parent, const std::string& name, const ElementPlace& place) {
    engine::GameObject& object = AddElement(parent, name, place).GetGameObject();
    // Clear, but it takes the finger over the whole height.
    object.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    const float inset = HandleSize * 0.5f;
    const ElementPlace track{{0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, TrackHeight}};
    AddRoundedBox(object, "Track", track, TrackHeight * 0.5f, WindowStyle::Track);
    // The fill reaches from the track's left end to the handle's middle, which slides between the
    // track's ends less half a handle each: its area is that span, and it reaches back over the inset.
    engine::GameObject& fillArea =
        AddElement(object, "Fill Area", {{0.0f, 0.5f}, {1.0f, 0.5f}, {-HandleSize, TrackHeight}}).GetGameObject();
    // In a slider 500 wide, the area is 404 wide and runs from 48 to 452. At half, the handle's
    // middle is at 48 + 202 = 250, and the fill, 202 + 48 wide from the left end, stops at the
    // same point. Changing one inset without the other would part them.
    engine::RectTransform& fill =
        AddRoundedBox(fillArea, "Fill", {{0.0f, 0.0f}, {1.0f, 1.0f}, {inset, 0.0f}, {0.0f, 0.5f}, {-inset, 0.0f}},
                      TrackHeight * 0.5f, WindowStyle::Accept);
    engine::GameObject& slideArea =
        AddElement(object, "Handle Slide Area", {{0.0f, 0.5f}, {1.0f, 0.5f}, {-HandleSize, HandleSize}})
            .GetGameObject();
    // Anchored to the area's full height with no extra, the handle is 96 high, which matches its
    // width and keeps it round.
    engine::Image& handle = AddPicture(slideArea, "Handle", {{0.5f, 0.0f}, {0.5f, 1.0f}, {HandleSize, 0.0f}}, "circle",
                                       engine::Color::White());
    // A rim keeps the white handle plain on a light row.
    AddPicture(handle.GetGameObject(), "Rim", FillParent, "ring", WindowStyle::MutedInk);
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetTransition(engine::SelectionTransition::None);
    // The slider moves these two rectangles itself, so their parents must keep the same width and
    // centre.
    slider.SetFillRect(fill.SelfRef<engine::RectTransform>());
    slider.SetHandleRect(
        handle.GetGameObject().GetComponent<engine::RectTransform>()->SelfRef<engine::RectTransform>());
    return slider;
}

} // namespace content
