#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

// How a control shows that it is pressed or disabled.
enum class SelectionTransition {
    None,
    // The target graphic is tinted by the colour of the state.
    ColorTint,
    // The target graphic's object (or the control's own) shrinks by pressedScale while pressed.
    Scale,
};

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// The base of controls the pointer works: buttons, toggles, sliders, scroll bars. It keeps the
// interactable flag and the pressed state and shows them through its transition.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // The own flag, and no enclosing canvas group that is not interactable.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsPressed() const { return pressed; }
    [[nodiscard]] State CurrentState() const;

    [[nodiscard]] SelectionTransition Transition() const { return transition; }
    void SetTransition(SelectionTransition value);
    [[nodiscard]] const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);
    [[nodiscard]] float PressedScale() const { return pressedScale; }
    void SetPressedScale(float value) { pressedScale = value; }
    // Defaults to the graphic on the control's own object.
    [[nodiscard]] const Ref<Graphic>& TargetGraphic() const { return targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> value);

    // Shows the state anew after a canvas group above changed what it allows; the group tells the
    // controls below it.
    void OnCanvasGroupChanged();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Under a new parent the groups above are others.
    void OnTransformParentChanged() override;

private:
    void Show(State state);
    void ClearLook();
    [[nodiscard]] Transform& ScaleTarget() const;

    bool interactable = true;
    bool pressed = false;
    SelectionTransition transition = SelectionTransition::ColorTint;
    ColorBlock colors;
    float pressedScale = 0.95f;
    Ref<Graphic> targetGraphic;
    State shown = State::Normal;
    // The scale to return to, while the scale transition has shrunk the target.
    bool shrunk = false;
    Vector3 restingScale{1.0f};
};

} // namespace engine
