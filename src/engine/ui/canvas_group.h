#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Fades and gates a whole UI subtree at once. The alphas of nested groups multiply; a group that is
// not interactable keeps pointer events from the handlers below it (they still bubble past it to
// handlers above); a group that does not block raycasts lets the pointer through its whole subtree.
// A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    // The product of the alphas of the groups on the object and its ancestors.
    [[nodiscard]] static float AlphaInHierarchy(const GameObject& object);
    // False when a group on the object or an ancestor is not interactable.
    [[nodiscard]] static bool InteractableInHierarchy(const GameObject& object);
    // Whether a group on this very object is not interactable, or does not block raycasts.
    [[nodiscard]] static bool StopsInteractionAt(const GameObject& object);
    [[nodiscard]] static bool LetsRaycastsThroughAt(const GameObject& object);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
