#pragma once

#include "engine/core/component.h"

namespace engine {

// Fades and gates a whole UI subtree at once.
class CanvasGroup : public Behaviour {
public:
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
