/*
 * Opens real windows through app::GameWindow::Open and checks their size, the OpenGL context
 * behind them and the error text on failure. The fixture selects SDL's offscreen driver before
 * each test, so no display is needed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_window.h"

namespace {

class WindowOpen : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

TEST_F(WindowOpen, IsPortraitAndGivesAnOpenGlCoreContext) {
    std::string error;
    const auto window = app::GameWindow::Open({}, error);
    ASSERT_NE(window, nullptr) << error;
    // Empty options stand for the default window, 540 wide by 960 high.
    EXPECT_EQ(window->Size(), engine::Vector2(540.0f, 960.0f));
    EXPECT_EQ(window->DrawableSize(), engine::Vector2(540.0f, 960.0f));
    const auto* version = reinterpret_cast<const char*>(window->Gl().GetString(GL_VERSION));
    ASSERT_NE(version, nullptr);
    EXPECT_GE(std::string(version), std::string("3.3")) << version;
    EXPECT_NE(std::string(version).find("Core"), std::string::npos) << version;
}

TEST_F(WindowOpen, GivesAnOpenGlEsContextWhenAsked) {
    std::string error;
    const auto window = app::GameWindow::Open({200, 100, false, app::GlProfile::Es30}, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->Gl().profile, app::GlProfile::Es30);
    const std::string description = window->ContextDescription();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(description.rfind("OpenGL ES 3.", 0), 0u) << description;
    EXPECT_NE(description.find(" on "), std::string::npos) << "names the renderer too: " << description;
}

TEST_F(WindowOpen, CanBeOpenedAgainAfterClosing) {
    std::string error;
    // This window is a temporary, destroyed at the end of the statement, so it is already closed
    // when the next one opens.
    ASSERT_NE(app::GameWindow::Open({200, 100, false}, error), nullptr) << error;
    const auto again = app::GameWindow::Open({200, 100, false}, error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->Size(), engine::Vector2(200.0f, 100.0f));
}

TEST_F(WindowOpen, WithoutAVideoDriverTheReasonIsGiven) {
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(app::GameWindow::Open({}, error), nullptr);
    EXPECT_NE(error.find("SDL"), std::string::npos) << error;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

} // namespace
