/*
 * Drives the settings window through taps in the loaded game scene and checks what each switch
 * does in three places: the toggle itself, the engine-wide sound or haptics state, and the stored
 * preference. That engine state is global and outlives a test, so the fixture resets it after each
 * one.
 */
#include "content/windows/settings_window_look.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_settings.h"
#include "engine/platform/haptics.h"
#include "engine/ui/toggle.h"
#include "game/screens/windows/settings_window.h"
#include "game_scene_windows.h"

namespace {

using window_look_test::GameSceneWindows;

class SettingsWindowLook : public GameSceneWindows {
protected:
    void SetUp() override { LoadGame(); }
    // Whatever a test switched off, the next one starts with sound and vibration on.
    void TearDown() override {
        engine::AudioSettings::SetGlobalVolume(1.0f);
        engine::Haptics::Current().SetEnabled(true);
    }
};

TEST_F(SettingsWindowLook, TheGearOpensItAndEachSwitchIsStoredAndAppliedAtOnce) {
    Tap(Named("Settings Button"));
    // Gives the window 30 frames to finish opening; the switches are tapped only once it has
    // reached Opened.
    Steps(30);
    ASSERT_EQ(Window("Settings Window").State(), Quillon::UI::UIPanelState::Opened);
    const engine::GameObject& sound = Named("Sound Toggle");
    const engine::GameObject& vibration = Named("Vibration Toggle");
    EXPECT_TRUE(sound.GetComponent<engine::Toggle>()->IsOn());

    Tap(sound);
    EXPECT_FALSE(sound.GetComponent<engine::Toggle>()->IsOn());
    EXPECT_EQ(engine::AudioSettings::GlobalVolume(), 0.0f);
    // The fallback is the opposite of the expected value, so a key that was never written reads as
    // 1 and fails.
    EXPECT_EQ(store.Store().GetInt(game::SettingsWindow::SoundKey, 1), 0);

    Tap(vibration);
    EXPECT_FALSE(engine::Haptics::Current().IsEnabled());
    EXPECT_EQ(store.Store().GetInt(game::SettingsWindow::VibrationKey, 1), 0);

    Tap(sound);
    EXPECT_EQ(engine::AudioSettings::GlobalVolume(), 1.0f);
    EXPECT_EQ(store.Store().GetInt(game::SettingsWindow::SoundKey, 0), 1);
}

} // namespace
