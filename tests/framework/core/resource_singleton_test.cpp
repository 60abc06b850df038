/*
 * Checks a singleton that is made from a registered template on first use. The tests register a
 * template under the type's name, or leave it out, and then read the instance.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/core/resource_singleton.h"
#include "support/test_support.h"

namespace {

class LoaderCanvas : public Quillon::ResourceSingleton<LoaderCanvas> {
public:
    // The name under which the template is looked up; it has to match the key passed to Register.
    static constexpr const char* TypeName = "LoaderCanvas";
};

class ResourceSingletonTest : public ::testing::Test {
protected:
    // Registrations are made through static calls and not on the fixture's runtime, so they are
    // removed here to keep the missing-template case free of an earlier test's template.
    void TearDown() override { engine::Resources::Unregister("LoaderCanvas"); }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
};

TEST_F(ResourceSingletonTest, MadeFromTheTemplateNamedAfterTheType) {
    engine::Resources::Register("LoaderCanvas", engine::Template{"Loader Canvas", [](engine::GameObject& root) {
                                    root.AddComponent<LoaderCanvas>();
                                }});
    LoaderCanvas* canvas = LoaderCanvas::Instance();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetGameObject().Name(), "Loader Canvas");
    EXPECT_EQ(LoaderCanvas::Instance(), canvas);
}

TEST_F(ResourceSingletonTest, MissingTemplateLogsAndYieldsNone) {
    // Has to exist before the read, or the error would be logged unseen.
    test_support::LogCapture log;
    EXPECT_EQ(LoaderCanvas::Instance(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, {"LoaderCanvas", "resources folder"}));
}

TEST_F(ResourceSingletonTest, NothingIsMadeOnceTheApplicationQuits) {
    engine::Resources::Register("LoaderCanvas", engine::Template{"Loader Canvas", [](engine::GameObject& root) {
                                    root.AddComponent<LoaderCanvas>();
                                }});
    ASSERT_NE(LoaderCanvas::Instance(), nullptr);
    engine::Application::Quit();
    // Even an instance that was already handed out is no longer returned after quitting.
    EXPECT_EQ(LoaderCanvas::Instance(), nullptr);
}

} // namespace
