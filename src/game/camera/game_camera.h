#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

namespace game {

// The camera of the game scene. It hovers at a fixed angle and distance above and behind the followed
// object and glides after it. A focus sends it for a moment to another object at a constant speed and
// brings it back by itself; while a focus runs the player ignores the joystick (IsFocused).
//
// Placement runs in LateUpdate, after everything else has moved for the frame.
class GameCamera : public engine::Behaviour {
public:
    // The scene's camera, or null.
    [[nodiscard]] static GameCamera* Instance() { return instance.Get(); }

    // Set in the scene. `yaw` turns the offset about X (the tilt above the look point) and `pitch`
    // about Y (the heading around it); both in degrees.
    float yaw = 45.0f;
    float pitch = 45.0f;
    // Replaced when the camera is created: 24 in creative mode, else 30.
    float distance = 10.0f;
    // The follow rate, times the frame time; while focusing, world units per second.
    float speed = 10.0f;
    // The followed object; once destroyed it reads as none and the camera holds still.
    engine::Ref<engine::GameObject> target;

    // Enables the camera and follows `newTarget`, with the look point put on it at once (no glide).
    void SetTarget(engine::Transform& newTarget);
    // Travels to `focusTarget` at `focusSpeed` units per second, stays 1.5 s and travels back to the
    // followed object. Ignored while a focus runs; a focus cannot be cancelled.
    void FocusTarget(engine::Transform& focusTarget, float focusSpeed);
    [[nodiscard]] bool IsFocused() const { return isFocused; }
    void SetIsFocused(bool value) { isFocused = value; }

    // Brings `distance` to `goal` at 5 units per second; to be started on this camera.
    [[nodiscard]] engine::Routine Zoom(float goal);
    // Stops the zoom started here last, if it still runs, and starts Zoom(goal) in its place.
    void ZoomTo(float goal);

    // Moves the look point one step toward the followed object and places the camera. Nothing
    // happens without a followed object.
    void UpdatePosition(float step);

    // The smoothed point the camera looks at.
    [[nodiscard]] const engine::Vector3& TargetPos() const { return targetPos; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Routine IFocusTarget(engine::Ref<engine::GameObject> focusTarget, float focusSpeed);
    // Whether a focus leg toward `awaited` is over: the look point is within 0.1 of it, it is gone, or
    // the camera no longer follows it (SetTarget chose another object), which would never be reached.
    [[nodiscard]] bool LegOver(const engine::Ref<engine::GameObject>& awaited) const;

    static inline engine::Ref<GameCamera> instance;

    engine::Vector3 targetPos{0.0f};
    bool isFocused = false;
    engine::RoutineHandle zoomRoutine;
};

} // namespace game
