/*
 * Works out what canvas groups do to the alpha, interaction and raycasts of an object, and passes
 * on changes to them. The hierarchy queries climb the parents and count working groups only. A
 * change raises a count shared by all groups, then goes up to the enclosing canvases' versions,
 * down to the controls of the subtree, or both.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// True when some working group on the object passes the test.
template <typename Test>
bool AnyGroupAt(const GameObject& object, Test test) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group != nullptr && group->Working() && test(*group)) {
            return true;
        }
    }
    return false;
}

void TellControlsIn(GameObject& object) {
    // An object inactive in the hierarchy has no active descendants, so the whole branch is
    // skipped.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.Components()) {
        auto* control = dynamic_cast<Selectable*>(component.get());
        if (control != nullptr && !control->IsDestroyed() && control->IsActiveAndEnabled()) {
            control->OnCanvasGroupChanged();
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        TellControlsIn(child->GetGameObject());
    }
}

} // namespace

void CanvasGroup::SetInteractable(bool value) {
    if (interactable != value) {
        interactable = value;
        // Raised before the controls are told, so that one comparing the count sees it moved. No
        // canvas version changes, as hit lists do not depend on this flag.
        ++changeCount;
        TellControlsBelow();
    }
}

void CanvasGroup::OnEnable() {
    // Set before anyone is told: AnyGroupAt passes over a group that is not working, so a control
    // asking during the notice would miss it.
    working = true;
    NoteChange(CanvasChange::Layout);
    if (!interactable) {
        TellControlsBelow();
    }
}

void CanvasGroup::OnDisable() {
    working = false;
    NoteChange(CanvasChange::Layout);
    if (!interactable) {
        TellControlsBelow();
    }
}

void CanvasGroup::TellControlsBelow() { TellControlsIn(GetGameObject()); }

void CanvasGroup::NoteChange(CanvasChange kind) const {
    ++changeCount;
    Canvas::NoteContentChange(GetGameObject(), kind);
}

float CanvasGroup::AlphaInHierarchy(const GameObject& object) {
    float product = 1.0f;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        AnyGroupAt(t->GetGameObject(), [&product](const CanvasGroup& group) {
            product *= group.Alpha();
            // False keeps AnyGroupAt going, so that several groups on one object all multiply; 0.5
            // under 0.5 gives 0.25.
            return false;
        });
    }
    return product;
}

bool CanvasGroup::InteractableInHierarchy(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (StopsInteractionAt(t->GetGameObject())) {
            return false;
        }
    }
    return true;
}

bool CanvasGroup::StopsInteractionAt(const GameObject& object) {
    return AnyGroupAt(object, [](const CanvasGroup& group) { return !group.Interactable(); });
}

bool CanvasGroup::LetsRaycastsThroughAt(const GameObject& object) {
    return AnyGroupAt(object, [](const CanvasGroup& group) { return !group.BlocksRaycasts(); });
}

} // namespace engine
