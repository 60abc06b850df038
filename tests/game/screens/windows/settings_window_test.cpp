/*
 * Checks that the sound and vibration switches take their state from the preference store, apply
 * it to the engine and write each change to disk. Launch builds the window as a loading scene
 * would, so its start-up reads the store; a test then flips a switch or launches again after
 * reopening the store. Volume and haptics are global to the process, so tests set them to the
 * opposite value first and the fixture restores them at the end.
 */
#include "game/screens/windows/settings_window.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_settings.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/haptics.h"
#include "engine/ui/rect_transform.h"
#include "support/scoped_preference_store.h"
#include "support/test_support.h"

namespace {

class SettingsWindowTest : public testing::Test {
protected:
    // Volume and haptics outlive the fixture, so they are put back here; otherwise a test that
    // switched sound off would leave it off for the next one.
    ~SettingsWindowTest() override {
        engine::AudioSettings::SetGlobalVolume(1.0f);
        engine::Haptics::SetCurrent(nullptr);
    }

    // The window with its two switches, made as the game scene loads.
    game::SettingsWindow& Launch() {
        // The batch holds the objects together until both switches are assigned, so the window
        // does not start with a missing toggle.
        runtime.Scenes().BeginBatch();
        engine::GameObject& panel = scene.CreateGameObject("Settings Window");
        panel.AddComponent<engine::RectTransform>();
        panel.AddComponent<Quillon::UI::UIPanel>();
        auto& window = panel.AddComponent<game::SettingsWindow>();
        const auto toggle = [&](const char* name) {
            engine::GameObject& object = scene.CreateGameObject(name, &panel.GetTransform());
            object.AddComponent<engine::RectTransform>();
            return object.AddComponent<engine::Toggle>().SelfRef<engine::Toggle>();
        };
        window.soundToggle = toggle("Sound");
        window.vibrationToggle = toggle("Vibration");
        runtime.Scenes().EndBatch();
        return window;
    }

    // The raw text of the file, for showing that nothing at all was written and not just that two
    // values are the same.
    [[nodiscard]] std::string Stored() const { return test_support::ReadFile(store.File()); }

    // Declared before the runtime, so the store is in place before the scene exists and is still
    // there while the runtime is torn down.
    test_support::ScopedPreferenceStore store;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
};

TEST_F(SettingsWindowTest, OnAFirstStartBothAreOnAndNothingIsWritten) {
    // Both are turned off first, so finding them on later proves that the window applied its
    // defaults.
    engine::AudioSettings::SetGlobalVolume(0.0f);
    engine::Haptics::Current().SetEnabled(false);
    game::SettingsWindow& window = Launch();
    EXPECT_TRUE(window.Panel()->EnableEscapeClose());
    EXPECT_TRUE(window.soundToggle->IsOn());
    EXPECT_TRUE(window.vibrationToggle->IsOn());
    EXPECT_EQ(engine::AudioSettings::GlobalVolume(), 1.0f);
    EXPECT_TRUE(engine::Haptics::Current().IsEnabled());
    // A default that was merely shown must not be stored, so the keys stay absent until the player
    // uses a switch.
    EXPECT_FALSE(store.Store().HasKey("sound"));
    EXPECT_FALSE(store.Store().HasKey("vibration"));
}

TEST_F(SettingsWindowTest, ASwitchIsStoredAndAppliedAtOnceAndHoldsAtTheNextStart) {
    {
        game::SettingsWindow& window = Launch();
        window.soundToggle->SetIsOn(false);
        EXPECT_EQ(engine::AudioSettings::GlobalVolume(), 0.0f);
        window.vibrationToggle->SetIsOn(false);
        EXPECT_FALSE(engine::Haptics::Current().IsEnabled());
        // Written to the file, not only to the store in memory.
        const engine::PreferenceStore onDisk(store.File());
        // The fallback of -1 tells a stored 0, meaning off, from a key that was not written.
        EXPECT_EQ(onDisk.GetInt("sound", -1), 0);
        EXPECT_EQ(onDisk.GetInt("vibration", -1), 0);
        window.vibrationToggle->SetIsOn(true);
        EXPECT_TRUE(engine::Haptics::Current().IsEnabled());
        EXPECT_EQ(store.Store().GetInt("vibration", -1), 1);
    }

    // The next launch: sound stays off, vibration on, and starting writes nothing back.
    store.Reopen();
    // Back to full volume, so the 0 read after the launch can come from nowhere but the stored
    // setting.
    engine::AudioSettings::SetGlobalVolume(1.0f);
    const std::string before = Stored();
    game::SettingsWindow& next = Launch();
    EXPECT_FALSE(next.soundToggle->IsOn());
    EXPECT_TRUE(next.vibrationToggle->IsOn());
    EXPECT_EQ(engine::AudioSettings::GlobalVolume(), 0.0f);
    EXPECT_EQ(Stored(), before);
}

TEST_F(SettingsWindowTest, AStoredValueOtherThanOneCountsAsOff) {
    // Any number but 1 means off, so 7 is not taken as on for being nonzero.
    store.Store().SetInt("sound", 7);
    store.Store().SetString("vibration", "yes");
    game::SettingsWindow& window = Launch();
    EXPECT_FALSE(window.soundToggle->IsOn());
    // A text where a number belongs reads as never stored: on.
    EXPECT_TRUE(window.vibrationToggle->IsOn());
}

} // namespace
