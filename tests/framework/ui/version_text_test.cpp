/*
 * Checks that adding the version component beside a text fills that text with "V " and the
 * application's version, without a frame being stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/version_text.h"

namespace {

TEST(VersionText, ShowsTheApplicationsVersion) {
    ui_test::UiScene ui;
    engine::GameObject& object = ui.scene.CreateGameObject("Version");
    auto& label = object.AddComponent<engine::Text>();
    object.AddComponent<Quillon::UI::VersionText>();
    EXPECT_EQ(label.GetText(), "V " + engine::Application::Version());
}

} // namespace
