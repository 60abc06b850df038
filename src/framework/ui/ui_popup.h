#pragma once

#include <array>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "framework/ui/ui_popup_direction.h"

namespace engine {
class RectTransform;
}

namespace Quillon::UI {

class UIPanel;

// A panel that stands beside another UI element (a button, an icon) on a requested side, with a
// small arrow pointing at it. It flips to the opposite side while the requested one has no room,
// keeps its body inside its own rectangle, and can close when the user presses outside the body.
//
// It sits on the element of a UIPanel, whose rectangle bounds the body. That element has a child
// "Body" (the visible popup) holding "Arrows/Horizontal Area" with "Arrow Bot" and "Arrow Top", and
// "Arrows/Vertical Area" with "Arrow Right" and "Arrow Left". The popup follows its element every
// frame from the start of opening to the start of closing.
class UIPopup : public engine::Behaviour {
public:
    [[nodiscard]] UIPanel* Panel() const { return panel.Get(); }
    [[nodiscard]] bool AutoClose() const { return autoClose; }
    void SetAutoClose(bool value) { autoClose = value; }
    // The side asked for; it stays as asked while the popup shows on the other side for lack of room.
    [[nodiscard]] UIPopupDirection Direction() const { return direction; }
    void SetDirection(UIPopupDirection value) { direction = value; }
    // The element pointed at. Without one the popup does not move.
    void SetPointRect(engine::Ref<engine::RectTransform> value) { pointRect = std::move(value); }

    // Stores what is given, places the popup once and opens its panel.
    void Open();
    void Open(engine::RectTransform& target);
    void Open(UIPopupDirection side);
    void Open(engine::RectTransform& target, UIPopupDirection side);
    void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Puts the body beside the pointed element, on the side there is room for, with its arrow.
    void UpdatePosition();
    [[nodiscard]] UIPopupDirection ChooseSide(const engine::RectTransform& own, const engine::RectTransform& box) const;
    // Shows the arrow of `side` alone and slides it toward the pointed element.
    void ShowArrow(UIPopupDirection side, const engine::RectTransform& target);
    [[nodiscard]] bool IsPressedOutsideBody() const;

    engine::Ref<engine::RectTransform> body;
    engine::Ref<engine::RectTransform> pointRect;
    UIPopupDirection direction = UIPopupDirection::Top;
    bool autoClose = true;
    engine::Ref<UIPanel> panel;
    engine::Ref<engine::RectTransform> rectTransform;
    // Half the pointed element's size plus half the current arrow's, as of the last placement.
    float heightOfset = 0.0f;
    float widthOfset = 0.0f;
    engine::Vector3 pointPosition{0.0f};
    engine::Ref<engine::RectTransform> horizontalArrowArea;
    engine::Ref<engine::RectTransform> verticalArrowArea;
    // By side: the arrow on the body's edge that faces the pointed element.
    std::array<engine::Ref<engine::RectTransform>, 4> arrows;
    engine::Ref<engine::RectTransform> currentArrow;
    engine::Event<>::ListenerId openingListener = 0;
    engine::Event<>::ListenerId closingListener = 0;
};

} // namespace Quillon::UI
