#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

// True when some enabled group on the object passes the test.
template <typename Test>
bool AnyGroupAt(const GameObject& object, Test test) {
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
        if (group != nullptr && !group->IsDestroyed() && group->IsEnabled() && test(*group)) {
            return true;
        }
    }
    return false;
}

} // namespace

void CanvasGroup::OnEnable() { NoteChange(CanvasChange::Layout); }

void CanvasGroup::OnDisable() { NoteChange(CanvasChange::Layout); }

void CanvasGroup::NoteChange(CanvasChange kind) const {
    ++changeCount;
    Canvas::NoteContentChange(GetGameObject(), kind);
}

float CanvasGroup::AlphaInHierarchy(const GameObject& object) {
    float product = 1.0f;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        AnyGroupAt(t->GetGameObject(), [&product](const CanvasGroup& group) {
            product *= group.Alpha();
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
