/*
 * Moves the loading bar in two steps: events from the loader and the panel only set a target, and
 * the frame update brings the fill towards it.
 */
#include "content/loader_scene_progress_bar.h"

#include <algorithm>

#include "engine/core/time.h"

namespace content {

// Subscribes through the refs, so they must be set before this runs.
void LoaderSceneProgressBar::Awake() {
    if (engine::Image* image = fill.Get()) {
        image->SetFillAmount(0.0f);
    }
    if (Quillon::UI::SceneLoader* live = loader.Get()) {
        progressListener = live->onProggressChangedEvent.AddListener([this](float value) { Show(value); });
    }
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        closingListener = live->OnClosing().AddListener([this] { Show(1.0f); });
    }
}

void LoaderSceneProgressBar::Update() {
    engine::Image* image = fill.Get();
    if (image == nullptr || image->FillAmount() == progress) {
        return;
    }
    // A report below what is shown (a new load begins) empties the bar at once; growth glides.
    const float step = engine::Time::UnscaledDeltaTime() / FillSeconds;
    // A frame of 0.03 s adds 0.2. The minimum stops growth exactly on the target, which lets the
    // equality test above end the work.
    image->SetFillAmount(progress < image->FillAmount() ? progress : std::min(progress, image->FillAmount() + step));
}

// The listeners capture this object, so they must not outlive it.
void LoaderSceneProgressBar::OnDestroy() {
    if (Quillon::UI::SceneLoader* live = loader.Get()) {
        live->onProggressChangedEvent.RemoveListener(progressListener);
    }
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->OnClosing().RemoveListener(closingListener);
    }
}

void LoaderSceneProgressBar::Show(float value) { progress = std::clamp(value, 0.0f, 1.0f); }

} // namespace content
