/*
 * Works out a control's state from its flags and canvas groups and shows it as a tint or a scale
 * on the target. Setters and pointer handlers change their field first, then pass the new
 * CurrentState to Show. ClearLook undoes what Show applied, and must run before the transition or
 * the target graphic is replaced, while the old target can still be reached.
 */
#include "engine/ui/selectable.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    Show(CurrentState());
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableInHierarchy(GetGameObject());
}

Selectable::State Selectable::CurrentState() const {
    // Disabled outranks pressed, but the pressed flag survives, so a control enabled again while
    // still held shows as pressed.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    return pressed ? State::Pressed : State::Normal;
}

void Selectable::SetTransition(SelectionTransition value) {
    ClearLook();
    transition = value;
    Show(CurrentState());
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    Show(CurrentState());
}

void Selectable::SetTargetGraphic(Ref<Graphic> value) {
    ClearLook();
    targetGraphic = std::move(value);
    Show(CurrentState());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    pressed = true;
    Show(CurrentState());
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed = false;
    Show(CurrentState());
}

void Selectable::Awake() {
    RectTransform::Require(GetGameObject());
    // A target assigned before Awake is kept.
    if (!targetGraphic) {
        if (auto* graphic = GetGameObject().GetComponent<Graphic>()) {
            targetGraphic = graphic->SelfRef<Graphic>();
        }
    }
}

void Selectable::OnEnable() { Show(CurrentState()); }

void Selectable::OnDisable() {
    pressed = false;
    ClearLook();
}

void Selectable::OnCanvasGroupChanged() {
    // Skips the work when the group's change leaves this control's state as it was.
    if (CurrentState() != shown) {
        Show(CurrentState());
    }
}

void Selectable::OnTransformParentChanged() { OnCanvasGroupChanged(); }

void Selectable::Show(State state) {
    shown = state;
    if (transition == SelectionTransition::ColorTint) {
        if (Graphic* graphic = targetGraphic.Get()) {
            const Color& tint = state == State::Pressed    ? colors.pressedColor
                                : state == State::Disabled ? colors.disabledColor
                                                           : colors.normalColor;
            graphic->SetTint(tint);
        }
    } else if (transition == SelectionTransition::Scale) {
        Transform& target = ScaleTarget();
        // The shrunk flag keeps a repeated Show from taking the shrunken scale as the resting one:
        // at 0.95, a second pass would shrink to 0.9025 and lose the original.
        if (state == State::Pressed && !shrunk) {
            restingScale = target.LocalScale();
            target.SetLocalScale(restingScale * pressedScale);
            shrunk = true;
        } else if (state != State::Pressed && shrunk) {
            target.SetLocalScale(restingScale);
            shrunk = false;
        }
    }
}

void Selectable::ClearLook() {
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == SelectionTransition::ColorTint) {
        graphic->SetTint(Color::White());
    }
    // Asks the flag, not the transition, so the scale is restored exactly when Show has changed
    // it.
    if (shrunk) {
        ScaleTarget().SetLocalScale(restingScale);
        shrunk = false;
    }
    shown = State::Normal;
}

Transform& Selectable::ScaleTarget() const {
    const Graphic* graphic = targetGraphic.Get();
    return graphic != nullptr ? graphic->GetTransform() : GetTransform();
}

} // namespace engine
