#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_anchor.h"

namespace content {

// Where a HUD element sits in its parent: anchors, size beyond what the anchors span, pivot and
// offset from the anchor point, in canvas units (the screen's are those of 1080 × 1920).
struct ElementPlace {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 offset{0.0f, 0.0f};
};

// A rectangle filling its whole parent.
inline constexpr ElementPlace FillParent{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}};

// The look of a label.
struct LabelStyle {
    int fontSize = 48;
    engine::Color color = engine::Color::White();
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
};

engine::RectTransform& AddElement(engine::GameObject& parent, const std::string& name, const ElementPlace& place);
// A sprite (or a plain colour with an empty name). Nothing of the HUD takes the pointer: the
// joystick's touch band lies under it.
engine::Image& AddPicture(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                          const std::string& sprite, const engine::Color& color);
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const ElementPlace& place,
                       const LabelStyle& style);

} // namespace content
