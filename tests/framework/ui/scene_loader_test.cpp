/*
 * Checks a loading screen that replaces the loaded scenes with a registered one, reports progress
 * and calls back when done. The loader's object is kept across scene changes, while the object
 * "Old" goes with the first scene and so shows whether that scene was really replaced. Progress
 * reports and scene builds are collected by listeners that the fixture installs before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/scene_loader.h"
#include "support/animated_ui.h"
#include "support/test_support.h"

namespace {

using Quillon::UI::SceneLoader;

// A loader on a panel that survives scene changes, beside a scene "Next" that notes when it is built.
class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        engine::GameObject& object = ui.scene.CreateGameObject("Loader");
        test_support::AddPanel(object);
        loader = &object.AddComponent<SceneLoader>();
        // Without this the loader would go with the scene it replaces, and the tests would be left
        // with a dangling pointer.
        engine::Object::DontDestroyOnLoad(object);
        loader->onProggressChangedEvent.AddListener([this](float progress) { reports.push_back(progress); });
        // Registering just stores the builder; it runs when the scene is loaded, which is what the
        // count measures.
        ui.runtime.Scenes().RegisterScene("Next", [this](engine::Scene& scene) {
            scene.CreateGameObject("Built");
            ++builds;
        });
        old = ui.scene.CreateGameObject("Old").SelfRef();
    }

    // True when "Next" is the one scene loaded and the old scene's object is gone. Checking the
    // name alone would miss a scene added beside the old one.
    [[nodiscard]] bool NextIsLoaded() {
        const auto& loaded = ui.runtime.Scenes().LoadedScenes();
        return loaded.size() == 1 && loaded.front()->Name() == "Next" && !old;
    }

    ui_test::UiScene ui;
    SceneLoader* loader = nullptr;
    std::vector<float> reports;
    int builds = 0;
    engine::Ref<engine::GameObject> old;
};

TEST_F(SceneLoaderTest, TakesThePanelOnItsElement) {
    ASSERT_NE(loader->Panel(), nullptr);
    EXPECT_EQ(&loader->Panel()->GetGameObject(), &loader->GetGameObject());
}

TEST_F(SceneLoaderTest, SetProgressReportsTheValue) {
    loader->SetProgress(0.5f);
    EXPECT_EQ(reports, std::vector<float>{0.5f});
}

TEST_F(SceneLoaderTest, LoadRoutineReplacesTheLoadedScenesAndReportsOnlyZero) {
    auto& caller = ui.scene.CreateGameObject("Caller").AddComponent<test_support::RoutineWaiter>();
    // The caller runs the routine that waits for the load, so it has to survive the change as
    // well.
    engine::Object::DontDestroyOnLoad(caller.GetGameObject());
    caller.Await([this] { return loader->LoadRoutine("Next"); });
    EXPECT_TRUE(caller.done) << "the engine builds a scene at once";
    EXPECT_TRUE(NextIsLoaded());
    EXPECT_EQ(builds, 1);
    // One report of 0 at the start; the steps below show that no later frame adds another.
    EXPECT_EQ(reports, std::vector<float>{0.0f});
    ui.Step(3);
    EXPECT_EQ(reports, std::vector<float>{0.0f}) << "no report once the load is done";
    EXPECT_TRUE(loader->GetGameObject().ActiveInHierarchy()) << "the loading screen survives";
}

TEST_F(SceneLoaderTest, LoadCallsItsCallbackOnceTheSceneIsLoaded) {
    bool loadedAtCall = false;
    int calls = 0;
    loader->Load("Next", [&] {
        // Noted inside the callback, because a check after the steps couldn't tell whether the
        // call came too early.
        loadedAtCall = NextIsLoaded();
        ++calls;
    });
    ui.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loadedAtCall);
}

TEST_F(SceneLoaderTest, LoadWithoutACallbackJustLoads) {
    loader->Load("Next");
    ui.Step();
    EXPECT_TRUE(NextIsLoaded());
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedAndNothingChanges) {
    test_support::LogCapture log;
    loader->Load("Nowhere");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"Nowhere"}));
    // The current scene must not be unloaded for a name that can't be found.
    EXPECT_TRUE(old);
    EXPECT_EQ(builds, 0);
}

} // namespace
