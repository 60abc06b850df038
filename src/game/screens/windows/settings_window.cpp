/*
 * Keeps two toggles, the preference store and the engine's audio and haptic switches in step.
 * Awake reads the store, sets the toggles and applies both values; later a flipped toggle calls
 * SetSound or SetVibration, which writes first and then applies. Calling a setter directly does
 * not move its toggle.
 */
#include "game/screens/windows/settings_window.h"

#include "engine/audio/audio_settings.h"
#include "engine/platform/haptics.h"
#include "engine/platform/preference_store.h"
#include "framework/ui/component_ref.h"

namespace game {

namespace {

// A switch flipped is written at once: a setting must not wait for the next save moment of the game.
void Store(const char* key, bool value) {
    engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    store.SetInt(key, value ? 1 : 0);
    store.Save();
}

} // namespace

void SettingsWindow::Awake() {
    panel = Quillon::UI::ComponentRef<Quillon::UI::UIPanel>(GetGameObject());
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->SetEnableEscapeClose(true);
    }
    isInit = true;
    const engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    // Only a stored 1 counts as on; any other stored number reads as off.
    const bool sound = store.GetInt(SoundKey, 1) == 1;
    const bool vibration = store.GetInt(VibrationKey, 1) == 1;
    // The toggles show the stored state without announcing it; the calls below apply it.
    if (engine::Toggle* toggle = soundToggle.Get()) {
        toggle->SetIsOnWithoutNotify(sound);
        soundListener = toggle->onValueChanged.AddListener([this](bool on) { SetSound(on); });
    }
    if (engine::Toggle* toggle = vibrationToggle.Get()) {
        toggle->SetIsOnWithoutNotify(vibration);
        vibrationListener = toggle->onValueChanged.AddListener([this](bool on) { SetVibration(on); });
    }
    // Called outside the toggle checks, so the stored values take effect even when a toggle is not
    // set.
    SetSound(sound);
    SetVibration(vibration);
    // Must come after both calls above: from here on each setter call writes to the store.
    isInit = false;
}

void SettingsWindow::OnDestroy() {
    if (engine::Toggle* toggle = soundToggle.Get()) {
        toggle->onValueChanged.RemoveListener(soundListener);
    }
    if (engine::Toggle* toggle = vibrationToggle.Get()) {
        toggle->onValueChanged.RemoveListener(vibrationListener);
    }
}

void SettingsWindow::SetSound(bool value) {
    if (!isInit) {
        Store(SoundKey, value);
    }
    engine::AudioSettings::SetGlobalVolume(value ? 1.0f : 0.0f);
}

void SettingsWindow::SetVibration(bool value) {
    if (!isInit) {
        Store(VibrationKey, value);
    }
    engine::Haptics::Current().SetEnabled(value);
}

} // namespace game
