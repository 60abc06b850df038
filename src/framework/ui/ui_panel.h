#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/ui_panel_state.h"

namespace engine {
class Animator;
class CanvasGroup;
} // namespace engine

namespace Quillon::UI {

// A window, HUD block or overlay that opens and closes by playing an authored animation on the
// animator of its element, while the element's canvas group fades it and gates the pointer. Every
// panel starts hidden (closed, transparent, letting the pointer through) whatever the scene shows.
// The animator runs only while an opening or closing animation plays, and the end of each forces the
// look the animation should have left: opaque when opened, transparent when closed.
//
// Opening animations are expected to start from opacity 0 and closing ones from 1, each ending in a
// state that plays to its end on the base layer.
class UIPanel : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    [[nodiscard]] UIPanelState State() const { return state; }
    // Opening or Opened.
    [[nodiscard]] bool IsOpen() const { return state == UIPanelState::Opening || state == UIPanelState::Opened; }

    // Authored settings.
    [[nodiscard]] bool EnableEscapeClose() const { return enableEscapeClose; }
    void SetEnableEscapeClose(bool value) { enableEscapeClose = value; }
    // The animator triggers that start the opening and closing animations.
    [[nodiscard]] const std::string& OpenAnimationName() const { return openTrigger; }
    void SetOpenAnimationName(std::string value) { openTrigger = std::move(value); }
    [[nodiscard]] const std::string& CloseAnimationName() const { return closeTrigger; }
    void SetCloseAnimationName(std::string value) { closeTrigger = std::move(value); }
    // The animator's playback speed while opening and while closing.
    void SetOpenSpeed(float value) { openSpeed = value; }
    void SetCloseSpeed(float value) { closeSpeed = value; }

    [[nodiscard]] engine::Event<>& OnOpening() { return onOpening; }
    [[nodiscard]] engine::Event<>& OnOpened() { return onOpened; }
    [[nodiscard]] engine::Event<>& OnClosing() { return onClosing; }
    [[nodiscard]] engine::Event<>& OnClosed() { return onClosed; }

    // Accepted only while Closing or Closed, else ignored. Returns at once: the state changes once
    // `delay` seconds of game time have passed, in the next frame at the earliest. `onOpened` runs
    // once, after the OnOpened event, for this call only.
    void Open(float delay = 0.0f, Callback onOpened = {});
    void Open(Callback onOpened) { Open(0.0f, std::move(onOpened)); }
    // Accepted only while Opening or Opened; otherwise as Open.
    void Close(float delay = 0.0f, Callback onClosed = {});
    void Close(Callback onClosed) { Close(0.0f, std::move(onClosed)); }
    // Opens a closing or closed panel, else closes it.
    void Switch(float delay = 0.0f);

    // Opens or closes without delay and ends when done, for a caller's routine to wait on. No state
    // check: an open panel plays its opening again. The work runs on this panel and stops with it,
    // so a caller on another object never waits on a panel that is gone.
    [[nodiscard]] engine::Routine OpenRoutine();
    [[nodiscard]] engine::Routine CloseRoutine();

protected:
    // Derived panels extend the set-up and the clean-up; call these first.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IOPen(float delay, Callback onOpenedCallback);
    engine::Routine IClose(float delay, Callback onClosedCallback);
    // Sets the starting look of an animation and plays it from `trigger` at `speed`.
    void BeginAnimation(float alpha, bool blocksRaycasts, float speed, const std::string& trigger);
    // Forces the look the animation should have ended on and stops the animator.
    void EndAnimation(UIPanelState endState, float alpha);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    UIPanelState state = UIPanelState::Closed;
    bool enableEscapeClose = false;
    std::string openTrigger;
    float openSpeed = 1.0f;
    std::string closeTrigger;
    float closeSpeed = 1.0f;
    engine::Event<> onOpening;
    engine::Event<> onOpened;
    engine::Event<> onClosing;
    engine::Event<> onClosed;
};

} // namespace Quillon::UI
