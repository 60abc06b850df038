#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace game {

// Shows a quantity as a share of an ordered list of pieces: the first (or, with `reverse`, the last)
// value × count pieces are counted as active. Pieces pop in and out with a short scale tween, and
// listeners hear about each piece that is shown or hidden.
//
// Listeners of OnActivePart and OnDeactivePart must not replace the parts: they are raised while the
// parts are being walked.
class PartController : public engine::Behaviour {
public:
    struct Part {
        engine::Ref<engine::GameObject> partObject;
        // Every piece starts counted as active.
        bool isActive = true;
        // The piece's running pop, stopped when the piece changes again before it ends; otherwise a
        // late hide tween would switch off a piece that has just been shown again.
        engine::Tween tween;
    };

    // Set in the scene.
    // Count the active pieces from the end of the list.
    bool reverse = false;
    // Show the pieces counted as inactive and hide those counted as active.
    bool reverseActive = false;
    // Pop a piece in (scale 0 to 1) when it is shown.
    bool activeAnimation = false;
    // Pop a piece out (scale 1 to 0) before it is switched off.
    bool passiveAnimation = false;
    // Round value × count up instead of truncating it.
    bool ceiling = false;

    // Raised with the piece's transform when a piece is shown, and when one is hidden.
    engine::Event<engine::Transform&> OnActivePart;
    engine::Event<engine::Transform&> OnDeactivePart;

    [[nodiscard]] float Value() const { return value; }
    // Stores the value limited to 0..100 (above 1 shows the same as 1) and updates the pieces with
    // events and animations.
    void SetValue(float newValue);
    // Stores the value limited to 0..1 and updates the pieces at once, without events or animations;
    // for setting an object up or restoring it.
    void ResetParts(float newValue);

    [[nodiscard]] std::vector<Part>& Parts() { return parts; }
    [[nodiscard]] const std::vector<Part>& Parts() const { return parts; }
    void SetParts(std::vector<Part> value) { parts = std::move(value); }

    // Parts counted as active; with `reverseActive` these are the hidden ones.
    [[nodiscard]] int ActivePartCount() const;

    // Brings every piece whose count changed to its new state; pieces without an object are skipped.
    void UpdateObjects(bool isReset);

private:
    void SetPart(Part& part, bool shown, bool isReset);
    void ShowPart(Part& part, engine::GameObject& object, bool isReset);
    void HidePart(Part& part, engine::GameObject& object, bool isReset);

    float value = 1.0f;
    std::vector<Part> parts;
};

} // namespace game
