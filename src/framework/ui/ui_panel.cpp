/*
 * Runs opening and closing as routines that wait out the delay, update the state and the manager's
 * list, play the animation, then force the final look and report. Open, Close and Switch look at
 * the state before starting one; OpenRoutine and CloseRoutine skip that check and wrap the same
 * work for a caller to await. BeginAnimation and EndAnimation bracket each animation.
 */
#include "framework/ui/ui_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/animation_end.h"
#include "framework/ui/component_ref.h"
#include "framework/ui/ui_manager.h"

namespace Quillon::UI {

namespace {

// Runs `work` on `owner` and ends when it has. A caller's routine may run on an object that outlives
// the panel; the panel's own work must stop with the panel instead of running on without it.
engine::Routine RunOn(engine::Behaviour& owner, engine::Routine work) {
    const engine::RoutineHandle started = owner.StartRoutine(std::move(work));
    co_await started;
}

} // namespace

void UIPanel::Open(float delay, Callback onOpenedCallback) {
    // The state is tested at the call, not again after the delay.
    if (IsOpen()) {
        return;
    }
    StartRoutine(IOPen(delay, std::move(onOpenedCallback)));
}

void UIPanel::Close(float delay, Callback onClosedCallback) {
    if (!IsOpen()) {
        return;
    }
    StartRoutine(IClose(delay, std::move(onClosedCallback)));
}

void UIPanel::Switch(float delay) {
    if (IsOpen()) {
        Close(delay);
    } else {
        Open(delay);
    }
}

engine::Routine UIPanel::OpenRoutine() { return RunOn(*this, IOPen(0.0f, {})); }

engine::Routine UIPanel::CloseRoutine() { return RunOn(*this, IClose(0.0f, {})); }

void UIPanel::Awake() {
    animator = ComponentRef<engine::Animator>(GetGameObject());
    canvasGroup = ComponentRef<engine::CanvasGroup>(GetGameObject());
    state = UIPanelState::Closed;
    if (engine::Animator* live = animator.Get()) {
        live->SetEnabled(false);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0.0f);
    }
}

void UIPanel::OnDestroy() {
    // Opening put the panel on the manager's list; a closing panel has already left it.
    if (!IsOpen()) {
        return;
    }
    if (UIManager* manager = UIManager::Instance()) {
        manager->Remove(*this);
    }
}

engine::Routine UIPanel::IOPen(float delay, Callback onOpenedCallback) {
    co_await engine::WaitForSeconds{delay};
    // Set before the event, so that listeners already see the panel as open.
    state = UIPanelState::Opening;
    onOpening.Invoke();
    if (UIManager* manager = UIManager::Instance()) {
        manager->Append(*this);
    }
    BeginAnimation(0.0f, true, openSpeed, openTrigger);
    co_await WaitForAnimationEnd(animator.Get());
    // The final state and look come before the event, so a listener that calls Close at once is
    // accepted.
    EndAnimation(UIPanelState::Opened, 1.0f);
    onOpened.Invoke();
    if (onOpenedCallback) {
        onOpenedCallback();
    }
}

engine::Routine UIPanel::IClose(float delay, Callback onClosedCallback) {
    co_await engine::WaitForSeconds{delay};
    if (UIManager* manager = UIManager::Instance()) {
        // Leaves the list as closing starts, so the next Escape reaches the panel below.
        manager->Remove(*this);
    }
    state = UIPanelState::Closing;
    onClosing.Invoke();
    // Pointer blocking ends here, not at the end of the animation, so a fading panel no longer
    // takes clicks.
    BeginAnimation(1.0f, false, closeSpeed, closeTrigger);
    co_await WaitForAnimationEnd(animator.Get());
    EndAnimation(UIPanelState::Closed, 0.0f);
    onClosed.Invoke();
    if (onClosedCallback) {
        onClosedCallback();
    }
}

void UIPanel::BeginAnimation(float alpha, bool blocksRaycasts, float speed, const std::string& trigger) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
        group->SetBlocksRaycasts(blocksRaycasts);
    }
    if (engine::Animator* live = animator.Get()) {
        live->SetEnabled(true);
        live->SetSpeed(speed);
        live->SetTrigger(trigger);
    }
}

void UIPanel::EndAnimation(UIPanelState endState, float alpha) {
    state = endState;
    // The animator stops before the alpha is written, so that it cannot overwrite the final value.
    if (engine::Animator* live = animator.Get()) {
        live->SetEnabled(false);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

} // namespace Quillon::UI
