/*
 * Creates the HUD's child objects from a place and a look. AddElement makes the object and its
 * rectangle; AddPicture and AddLabel both go through it before adding their image or text to the
 * same object, so placement is settled in one spot.
 */
#include "content/hud_elements.h"

#include "engine/core/scene.h"

namespace content {

engine::RectTransform& AddElement(engine::GameObject& parent, const std::string& name, const ElementPlace& place) {
    engine::GameObject& object = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    // A new rectangle keeps its object's local position, which is not its anchor: put it there.
    rect.SetAnchoredPosition(place.offset);
    return rect;
}

engine::Image& AddPicture(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                          const std::string& sprite, const engine::Color& color) {
    auto& image = AddElement(parent, name, place).GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// The wording is not set here: `name` names only the object, and the text is left to whoever holds
// the returned component.
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                       const LabelStyle& style) {
    auto& text = AddElement(parent, name, place).GetGameObject().AddComponent<engine::Text>();
    text.SetFontSize(style.fontSize);
    text.SetColor(style.color);
    text.SetAlignment(style.alignment);
    text.SetRaycastTarget(false);
    return text;
}

} // namespace content
