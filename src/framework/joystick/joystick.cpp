#include "framework/joystick/joystick.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace Quillon {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

// The unit vector, or zero for a drag too short to point anywhere.
engine::Vector2 Normalised(const engine::Vector2& value) {
    const float length = glm::length(value);
    return length > 1e-5f ? value / length : engine::Vector2(0.0f);
}

} // namespace

engine::Vector2 Joystick::Direction() const {
    if (held) {
        return _input;
    }
    const engine::Vector2 keys = FilterAxes(keyboardDirection);
    const float length = glm::length(keys);
    return length > 1.0f ? keys / length : keys;
}

void Joystick::SetMoveThreshold(float value) { _moveThreshold = std::abs(value); }

void Joystick::SetHandleRange(float value) { _handleRange = std::abs(value); }

void Joystick::SetIsVisible(bool value) {
    if (value != _isVisible) {
        SetVisible(value);
    }
}

void Joystick::SetMode(JoystickType type) {
    _joystickType = type;
    if (type == JoystickType::Fixed) {
        if (engine::RectTransform* base = _background.Get()) {
            base->SetAnchoredPosition(_fixedPosition);
        }
        if (!_isVisible) {
            SetVisible(true);
        }
    } else if (_autoHide) {
        SetVisible(false);
    }
}

void Joystick::Start() {
    _handleRange = std::abs(_handleRange);
    _baseRect = engine::RectTransform::Require(GetGameObject()).SelfRef<engine::RectTransform>();
    if (engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>()) {
        _canvas = canvas->SelfRef<engine::Canvas>();
    } else {
        engine::Log::Error("The Joystick is not placed inside a canvas");
    }
    // Centred pivots make the knob's anchored position its offset from the base's centre, which is
    // what the drag computes.
    if (engine::RectTransform* base = _background.Get()) {
        base->SetPivot(kCentre);
        _fixedPosition = base->AnchoredPosition();
    }
    if (engine::RectTransform* knob = _handle.Get()) {
        knob->SetAnchors(kCentre, kCentre);
        knob->SetPivot(kCentre);
        knob->SetAnchoredPosition(engine::Vector2(0.0f));
    }
    SetMode(_joystickType);
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    // The camera is needed here already, to place the base, not only from the first drag on.
    RefreshCamera();
    if (_joystickType != JoystickType::Fixed) {
        if (engine::RectTransform* base = _background.Get()) {
            base->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position));
            if (!_autoHide) {
                base->GetGameObject().SetActive(true);
            }
        }
    }
    held = true;
    OnDrag(eventData);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    RefreshCamera();
    engine::RectTransform* base = _background.Get();
    engine::RectTransform* knob = _handle.Get();
    const engine::Canvas* canvas = _canvas.Get();
    if (base == nullptr || knob == nullptr || canvas == nullptr) {
        return;
    }
    // Tested against the previous drag's input, so the base shows one event after the input got there.
    if (_joystickType != JoystickType::Fixed && _autoHide && glm::length(_input) >= _visibleMagnitude &&
        !_isVisible) {
        SetVisible(true);
    }
    const engine::EventCamera* cam = _cam.Get();
    const engine::Vector2 centre =
        engine::RectTransformUtility::WorldToScreenPoint(cam, base->GetTransform().Position());
    const engine::Vector2 radius = base->Size() * 0.5f;
    _input = FilterAxes((eventData.position - centre) / (radius * canvas->ScaleFactor()));
    HandleInput(glm::length(_input), Normalised(_input), radius, cam);
    knob->SetAnchoredPosition(_input * radius * _handleRange);
}

void Joystick::HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius,
                           const engine::EventCamera* /*cam*/) {
    if (_joystickType == JoystickType::Dynamic && magnitude > _moveThreshold) {
        if (engine::RectTransform* base = _background.Get()) {
            base->SetAnchoredPosition(base->AnchoredPosition() + normalised * (magnitude - _moveThreshold) * radius);
        }
    }
    if (magnitude <= 0.0f) {
        _input = engine::Vector2(0.0f);
    } else if (magnitude > 1.0f) {
        _input = normalised;
    }
}

void Joystick::OnPointerUp(engine::PointerEventData& /*eventData*/) { ReleaseStick(); }

// A stick switched off while held never hears the finger lift; letting go here keeps the character
// from walking on by itself once it is switched back on.
void Joystick::OnDisable() { ReleaseStick(); }

void Joystick::ReleaseStick() {
    if (_joystickType != JoystickType::Fixed && _autoHide && _isVisible) {
        SetVisible(false);
    }
    held = false;
    _input = engine::Vector2(0.0f);
    if (engine::RectTransform* knob = _handle.Get()) {
        knob->SetAnchoredPosition(engine::Vector2(0.0f));
    }
    // A fixed base goes back home; the others wait at their anchor until the next touch places them.
    if (engine::RectTransform* base = _background.Get()) {
        base->SetAnchoredPosition(_joystickType == JoystickType::Fixed ? _fixedPosition : engine::Vector2(0.0f));
    }
}

void Joystick::SetVisible(bool isVisible) {
    if (engine::RectTransform* base = _background.Get()) {
        base->GetGameObject().SetActive(isVisible);
    }
    _isVisible = isVisible;
}

engine::Vector2 Joystick::ScreenPointToAnchoredPosition(const engine::Vector2& screenPosition) const {
    const engine::RectTransform* area = _baseRect.Get();
    const engine::RectTransform* base = _background.Get();
    engine::Vector2 local;
    if (area == nullptr || base == nullptr ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screenPosition, _cam.Get(), local)) {
        return engine::Vector2(0.0f);
    }
    // From the area's pivot to the base's anchor point, which its anchored position is measured from.
    const engine::Vector2 size = area->Size();
    return local - base->AnchorMax() * size + area->Pivot() * size;
}

engine::Vector2 Joystick::FilterAxes(engine::Vector2 value) const {
    if (_axisOptions == Quillon::AxisOptions::Horizontal) {
        value.y = 0.0f;
    } else if (_axisOptions == Quillon::AxisOptions::Vertical) {
        value.x = 0.0f;
    }
    return value;
}

void Joystick::RefreshCamera() {
    _cam = nullptr;
    if (const engine::Canvas* canvas = _canvas.Get()) {
        if (engine::EventCamera* camera = canvas->GetEventCamera()) {
            _cam = camera->SelfRef<engine::EventCamera>();
        }
    }
}

} // namespace Quillon
