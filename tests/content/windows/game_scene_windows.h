#pragma once

// The game scene of the default content on a phone-sized screen, with what a test needs to find the
// windows' parts by name and to tap them as a finger would.

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_panel.h"
#include "support/scoped_preference_store.h"
#include "support/test_support.h"

namespace window_look_test {

constexpr float Frame = 1.0f / 60.0f;
constexpr engine::Vector2 Screen{540.0f, 960.0f};
// The reference screen is 1080 × 1920, so the phone shows every canvas unit as half a pixel.
constexpr float PixelsPerUnit = Screen.x / 1080.0f;

class GameSceneWindows : public testing::Test {
protected:
    // Loads the scene; `creative` lets the scene's creative mode on, as ISLEWRIGHT_CREATIVE=1 does.
    void LoadGame(bool creative = false) {
        creativeSetting.emplace("ISLEWRIGHT_CREATIVE", creative ? std::optional<std::string>("1") : std::nullopt);
        design = content::LoadGameContent(content::DefaultContentFolder()).Data;
        ASSERT_NE(design, nullptr);
        // Without the missions, whose panels would come and go over the windows under test.
        design->Missions().Missions.clear();
        content::RegisterGameScenes(runtime.Scenes(), *design);
        ASSERT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
        runtime.Service<engine::CanvasRegistry>().SetScreenSize(Screen);
        runtime.Step(Frame);
    }

    void Steps(int frames) {
        for (int k = 0; k < frames; ++k) {
            runtime.Step(Frame);
        }
    }

    // The first object of that name in the scene, or below `under` when given; without one the test
    // fails on the exception.
    engine::GameObject& Named(const std::string& name, const engine::GameObject* under = nullptr) {
        engine::GameObject* found = nullptr;
        for (const auto& scene : runtime.Scenes().LoadedScenes()) {
            for (const auto& object : scene->Objects()) {
                if (found == nullptr && !object->IsDestroyed() && object->Name() == name &&
                    (under == nullptr || IsBelow(*object, *under))) {
                    found = object.get();
                }
            }
        }
        if (found == nullptr) {
            throw std::logic_error("no object named \"" + name + "\"");
        }
        return *found;
    }

    Quillon::UI::UIPanel& Window(const std::string& name) { return *Named(name).GetComponent<Quillon::UI::UIPanel>(); }

    // Opens the panel and lets its animation play out.
    void Open(Quillon::UI::UIPanel& panel) {
        panel.Open(0.0f);
        Steps(30);
    }

    // The middle of an element, in screen pixels.
    [[nodiscard]] static engine::Vector2 Centre(const engine::GameObject& object) {
        std::array<engine::Vector3, 4> corners;
        object.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    // A finger's press and release on the middle of `object`, then a frame.
    void Tap(const engine::GameObject& object) {
        engine::EventSystem& events = runtime.Service<engine::EventSystem>();
        const engine::Vector2 at = Centre(object);
        EXPECT_TRUE(events.InjectPointerDown(at));
        events.InjectPointerUp(at);
        runtime.Step(Frame);
    }

    void PressEscape() {
        engine::Input::PressKey(engine::Key::Escape);
        runtime.Step(Frame);
        engine::Input::ReleaseKey(engine::Key::Escape);
        Steps(30);
    }

    // Declared before the runtime, so that they outlive the scene.
    std::optional<test_support::ScopedEnv> creativeSetting;
    test_support::ScopedPreferenceStore store;
    std::unique_ptr<content::DesignData> design;
    engine::Runtime runtime;

private:
    static bool IsBelow(const engine::GameObject& object, const engine::GameObject& ancestor) {
        for (const engine::Transform* at = &object.GetTransform(); at != nullptr; at = at->Parent()) {
            if (&at->GetGameObject() == &ancestor) {
                return true;
            }
        }
        return false;
    }
};

} // namespace window_look_test
