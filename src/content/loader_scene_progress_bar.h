#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "framework/ui/scene_loader.h"
#include "framework/ui/ui_panel.h"

namespace content {

// The bar of the loading screen: its fill shows the progress the loader reports and is full once the
// screen closes, which it does only when the load is done. The engine builds a scene within one frame,
// so the loader reports just the 0 before the build; the fill glides to each new value instead of
// jumping, and so fills up visibly as the screen fades out over the new scene.
class LoaderSceneProgressBar : public engine::Behaviour {
public:
    // Seconds an empty fill takes to become full.
    static constexpr float FillSeconds = 0.15f;

    // Set in the template: the loader whose progress this shows, its panel, and the filled image.
    engine::Ref<Quillon::UI::SceneLoader> loader;
    engine::Ref<Quillon::UI::UIPanel> panel;
    engine::Ref<engine::Image> fill;

    // The progress the fill is heading for, 0 to 1.
    [[nodiscard]] float Progress() const { return progress; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show(float value);

    float progress = 0.0f;
    std::size_t progressListener = 0;
    std::size_t closingListener = 0;
};

} // namespace content
