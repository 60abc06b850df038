#pragma once

#include <memory>
#include <string>

#include "app/gl_api.h"
#include "engine/math/vector.h"

struct SDL_Window;

namespace app {

struct WindowSettings {
    // In screen points; a high-density display gives the window more pixels than this.
    int width = 540;
    int height = 960;
    // Waits for the display between frames; off for runs that render a fixed number of frames.
    bool vsync = true;
    GlProfile profile = NativeGlProfile;
};

// The profile the development setting ISLEWRIGHT_GL names ("es" or "core"), else the platform's own;
// an unknown name is logged and ignored.
[[nodiscard]] GlProfile GlProfileFromEnvironment();

// The game's SDL2 window: portrait, resizable, high-DPI aware, with an OpenGL 3.3 core or ES 3.0
// context made current and its entry points loaded. SDL's video is started with the window and
// stopped with it.
class GameWindow {
public:
    // Null, with the reason in `error`, when there is no display (or driver) that can give a window
    // with such a context.
    [[nodiscard]] static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    [[nodiscard]] const GlApi& Gl() const { return gl; }
    // The context the driver gave, as its version and renderer strings name it, for the log.
    [[nodiscard]] std::string ContextDescription() const;
    // The window's size in screen points, and in framebuffer pixels.
    [[nodiscard]] engine::Vector2 Size() const;
    [[nodiscard]] engine::Vector2 DrawableSize() const;
    // Shows the frame drawn and hands its work to the driver.
    void Swap();

private:
    GameWindow() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    GlApi gl;
};

} // namespace app
