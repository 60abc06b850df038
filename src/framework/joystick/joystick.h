#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"
#include "framework/joystick/axis_options.h"
#include "framework/joystick/joystick_type.h"

namespace engine {
class Canvas;
class EventCamera;
class RectTransform;
} // namespace engine

namespace Quillon {

// The on-screen stick: a base (`_background`) with a knob (`_handle`), on the touch area this
// component sits on. Pressing the area and dragging moves the knob; Direction reports the drag in
// base radii, never longer than 1. The base is a direct child of the touch area and the knob a child
// of the base; the touch area needs a raycast-target graphic to catch the pointer.
//
// On desktop the platform feeds the keys through SetKeyboardDirection; Direction reports that
// while no pointer holds the stick.
class Joystick : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    // The drag while a pointer holds the stick, else the keyboard direction; length at most 1.
    [[nodiscard]] engine::Vector2 Direction() const;
    [[nodiscard]] float Horizontal() const { return Direction().x; }
    [[nodiscard]] float Vertical() const { return Direction().y; }

    // Dynamic mode: knob distance, in base radii, past which the base follows the finger.
    [[nodiscard]] float MoveThreshold() const { return _moveThreshold; }
    void SetMoveThreshold(float value);
    // Knob travel at full input, in base radii.
    [[nodiscard]] float HandleRange() const { return _handleRange; }
    void SetHandleRange(float value);
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool value);
    void SetAxisOptions(Quillon::AxisOptions value) { _axisOptions = value; }

    // Authored settings, read at start (SetMode switches the mode later).
    void SetJoystickType(JoystickType value) { _joystickType = value; }
    // Hides the base while untouched (not in Fixed mode).
    void SetAutoHide(bool value) { _autoHide = value; }
    // With auto-hide: the input length from which the base shows.
    void SetVisibleMagnitude(float value) { _visibleMagnitude = value; }
    void SetBackground(engine::Ref<engine::RectTransform> value) { _background = std::move(value); }
    [[nodiscard]] const engine::Ref<engine::RectTransform>& Background() const { return _background; }
    void SetHandle(engine::Ref<engine::RectTransform> value) { _handle = std::move(value); }

    // Arrow keys or WASD mapped to a direction; longer than 1 is shortened to 1, and the axis options
    // apply as to a drag. Zero when no key is held.
    void SetKeyboardDirection(const engine::Vector2& value) { keyboardDirection = value; }

    // A fixed base goes to its home and shows; a placed one hides if it auto-hides.
    void SetMode(JoystickType type);

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDisable() override;

protected:
    // Drags the base along in Dynamic mode and keeps the input within length 1. `radius` is the base's
    // half size in canvas units.
    virtual void HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                             const engine::EventCamera* cam);
    virtual void SetVisible(bool isVisible);

    // The anchored position of the base that puts it under a screen point; (0, 0) when the point
    // cannot be seen on the touch area.
    [[nodiscard]] engine::Vector2 ScreenPointToAnchoredPosition(const engine::Vector2& screenPosition) const;

private:
    void ReleaseStick();
    // Zeroes the axes the options leave out.
    [[nodiscard]] engine::Vector2 FilterAxes(engine::Vector2 value) const;
    // The camera the canvas is seen through, none for an overlay.
    void RefreshCamera();

    float _moveThreshold = 1.0f;
    JoystickType _joystickType = JoystickType::Fixed;
    bool _autoHide = false;
    float _visibleMagnitude = 0.0f;
    engine::Vector2 _fixedPosition{0.0f};
    float _handleRange = 1.0f;
    Quillon::AxisOptions _axisOptions = Quillon::AxisOptions::Both;
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<engine::RectTransform> _handle;
    engine::Ref<engine::RectTransform> _baseRect;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::EventCamera> _cam;
    engine::Vector2 _input{0.0f};
    bool _isVisible = false;

    // Between a press on the touch area and its release; the keyboard is not heard meanwhile.
    bool held = false;
    engine::Vector2 keyboardDirection{0.0f};
};

} // namespace Quillon
