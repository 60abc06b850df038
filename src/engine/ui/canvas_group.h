#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/canvas_change.h"

namespace engine {

class GameObject;

// Fades and gates a whole UI subtree at once. The alphas of nested groups multiply; a group that is
// not interactable keeps pointer events from the handlers below it (they still bubble past it to
// handlers above); a group that does not block raycasts lets the pointer through its whole subtree.
// A disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) {
        Change(alpha, value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value), CanvasChange::Look);
    }
    [[nodiscard]] bool Interactable() const { return interactable; }
    // Draws nothing differently by itself: the controls below are told, and tint themselves.
    void SetInteractable(bool value);
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { Change(blocksRaycasts, value, CanvasChange::Layout); }

    // Between OnEnable and OnDisable: a group being destroyed stops counting as its OnDisable runs.
    [[nodiscard]] bool Working() const { return working; }

    // The product of the alphas of the groups on the object and its ancestors.
    [[nodiscard]] static float AlphaInHierarchy(const GameObject& object);
    // False when a group on the object or an ancestor is not interactable.
    [[nodiscard]] static bool InteractableInHierarchy(const GameObject& object);
    // Whether a group on this very object is not interactable, or does not block raycasts.
    [[nodiscard]] static bool StopsInteractionAt(const GameObject& object);
    [[nodiscard]] static bool LetsRaycastsThroughAt(const GameObject& object);

    // What the group does shows in its canvases' drawing and hit tests (Canvas::ContentVersion), and
    // in the controls below when it stops interaction.
    void OnEnable() override;
    void OnDisable() override;

    // Counts every change to a group's settings, or to whether a group is switched on: controls that
    // show the interactable state of the groups above them need look again only when it moves.
    [[nodiscard]] static std::uint64_t ChangeCount() { return changeCount; }

private:
    template <typename T>
    void Change(T& field, const T& value, CanvasChange kind) {
        if (field != value) {
            field = value;
            NoteChange(kind);
        }
    }
    void NoteChange(CanvasChange kind) const;
    // Selectable::OnCanvasGroupChanged on every running control of the group's subtree.
    void TellControlsBelow();

    static inline std::uint64_t changeCount = 0;

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool working = false;
};

} // namespace engine
