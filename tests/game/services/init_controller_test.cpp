/*
 * Follows the start-up path from the loader scene to the game scene by recording events in the
 * order they happen. The fixture registers both scenes and, on request, a loading-screen template
 * whose panel and loader events are written to one list with their game times. The tests load the
 * loader scene, step a fixed number of frames and compare the list and the surviving objects. One
 * test has the loading screen and the other leaves it out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/scene_loader.h"
#include "framework/ui/scene_loader_canvas.h"
#include "framework/ui/ui_panel.h"
#include "game/services/init_controller.h"
#include "support/animated_ui.h"
#include "support/test_support.h"

namespace {

// One noted event with the game time at which it was noted.
struct Moment {
    std::string what;
    float time;
};

// The loader scene (an InitController and a camera-like marker), the scene "Game", and the
// loading-screen template, all noting what happens to them.
class InitControllerTest : public ::testing::Test {
protected:
    // Registering only stores the builders. They run when a scene is loaded, which is why the
    // references they fill are empty until then.
    InitControllerTest() {
        runtime.Scenes().RegisterScene("Loader", [this](engine::Scene& scene) {
            init = scene.CreateGameObject("Init").AddComponent<game::InitController>().SelfRef<game::InitController>();
            loaderSceneObject = scene.CreateGameObject("Loader Camera").SelfRef();
        });
        runtime.Scenes().RegisterScene("Game", [this](engine::Scene& scene) {
            scene.CreateGameObject("World");
            Note("game built");
        });
    }
    // The template is registered through a static call and its callbacks capture this fixture, so
    // it must not outlive the test. The call is also made when nothing was registered.
    ~InitControllerTest() override { engine::Resources::Unregister(Quillon::UI::SceneLoaderCanvas::TypeName); }

    // Must be called before the loader scene is loaded. Tests that skip it get a start-up with no
    // loading screen.
    void RegisterLoadingScreen() {
        engine::Resources::Register(
            Quillon::UI::SceneLoaderCanvas::TypeName,
            engine::Template{"Scene Loader Canvas", [this](engine::GameObject& root) {
                                 root.AddComponent<engine::RectTransform>();
                                 root.AddComponent<engine::Canvas>();
                                 auto& canvas = root.AddComponent<Quillon::UI::SceneLoaderCanvas>();
                                 engine::GameObject& screen =
                                     root.GetScene().CreateGameObject("Loading Panel", &root.GetTransform());
                                 screen.AddComponent<engine::RectTransform>();
                                 Quillon::UI::UIPanel& panel = test_support::AddPanel(screen);
                                 auto& loader = screen.AddComponent<Quillon::UI::SceneLoader>();
                                 canvas.Loader = loader.SelfRef<Quillon::UI::SceneLoader>();
                                 panel.OnOpening().AddListener([this] { Note("opening"); });
                                 panel.OnOpened().AddListener([this] { Note("opened"); });
                                 panel.OnClosing().AddListener([this] { Note("closing"); });
                                 panel.OnClosed().AddListener([this] { Note("closed"); });
                                 // The value goes into the text, so a repeated report of the same
                                 // progress appears as a separate, equal entry.
                                 loader.onProggressChangedEvent.AddListener(
                                     [this](float progress) { Note("progress " + std::to_string(progress)); });
                             }});
    }

    void Note(const std::string& what) { moments.push_back({what, engine::Time::GameTime()}); }

    [[nodiscard]] std::vector<std::string> Happenings() const {
        std::vector<std::string> names;
        for (const Moment& moment : moments) {
            names.push_back(moment.what);
        }
        return names;
    }
    // Gives the time of the first match, or -1 if it was never noted. Game time does not go below
    // zero, so -1 cannot be mistaken for a real moment.
    [[nodiscard]] float TimeOf(const std::string& what) const {
        for (const Moment& moment : moments) {
            if (moment.what == what) {
                return moment.time;
            }
        }
        return -1.0f;
    }

    engine::Runtime runtime;
    engine::Ref<game::InitController> init;
    // A Ref turns false once its object is destroyed, which lets the tests ask whether the loader
    // scene is still there without touching a dead object.
    engine::Ref<engine::GameObject> loaderSceneObject;
    std::vector<Moment> moments;
};

TEST_F(InitControllerTest, OpensTheScreenWaitsASecondLoadsTheGameAndClosesTheScreen) {
    RegisterLoadingScreen();
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loader"));
    for (int frame = 0; frame < 180; ++frame) {
        runtime.Step(test_support::Frame);
    }
    // Built with the same to_string call as the noted text, so both read "progress 0.000000". Zero
    // is expected twice, before the panel opens and again once it is open.
    const std::string zero = "progress " + std::to_string(0.0f);
    EXPECT_EQ(Happenings(),
              (std::vector<std::string>{zero, "opening", "opened", zero, "game built", "closing", "closed"}));
    // The wait counts from the opened event, not from the start of loading. It ends on a frame
    // boundary, so up to one and a half frames of difference is allowed.
    EXPECT_NEAR(TimeOf("game built") - TimeOf("opened"), 1.0f, 1.5f * test_support::Frame);

    const auto& loaded = runtime.Scenes().LoadedScenes();
    // The persistent scene is not in this list, so the count is one even though the start-up
    // object lives on in that scene.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.front()->Name(), "Game");
    EXPECT_FALSE(loaderSceneObject) << "the loader scene was replaced";
    ASSERT_TRUE(init) << "the start-up object survives";
    EXPECT_EQ(&init->GetGameObject().GetScene(), &runtime.Scenes().PersistentScene());
    EXPECT_TRUE(init->GetGameObject().ActiveInHierarchy());
    const Quillon::UI::SceneLoaderCanvas* canvas = Quillon::UI::SceneLoaderCanvas::Instance();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Loader->Panel()->State(), Quillon::UI::UIPanelState::Closed);
}

// With no template to create, the start-up must log an error naming the canvas and go no further,
// rather than load the game without a screen.
TEST_F(InitControllerTest, WithoutALoadingScreenItStaysInTheLoaderScene) {
    test_support::LogCapture log;
    ASSERT_TRUE(runtime.Scenes().LoadScene("Loader"));
    for (int frame = 0; frame < 120; ++frame) {
        runtime.Step(test_support::Frame);
    }
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"SceneLoaderCanvas"}));
    EXPECT_TRUE(loaderSceneObject);
    EXPECT_TRUE(init);
    EXPECT_EQ(TimeOf("game built"), -1.0f);
}

} // namespace
