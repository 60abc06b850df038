#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"
#include "framework/ui/ui_panel.h"

namespace game {

// The settings window: switches for sound and vibration, stored in the preference store as 1 (on)
// or 0 (off), on when never stored, and applied at once: sound sets the global audio volume,
// vibration the haptic switch. It must be created with the game scene, since it applies the stored
// settings then, without writing them back. Escape or the back button closes it.
class SettingsWindow : public engine::Behaviour {
public:
    static constexpr const char* SoundKey = "sound";
    static constexpr const char* VibrationKey = "vibration";

    // Set in the scene.
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> vibrationToggle;

    [[nodiscard]] Quillon::UI::UIPanel* Panel() const { return panel.Get(); }

    // Each stores its value (except while the stored ones are being applied) and applies it.
    void SetSound(bool value);
    void SetVibration(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Quillon::UI::UIPanel> panel;
    // Set while the stored values are applied at creation, so that they are not written back.
    bool isInit = false;
    engine::Event<bool>::ListenerId soundListener = 0;
    engine::Event<bool>::ListenerId vibrationListener = 0;
};

} // namespace game
