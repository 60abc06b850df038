/*
 * Opens an SDL window with an OpenGL context, fills the table of entry points and tears it all
 * down again. Open runs in a fixed order: video, context attributes, window, context, entry
 * points, swap interval. A failure returns null with the reason, and once video has started the
 * half-built object's destructor undoes what was reached.
 */
#include "app/game_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "app/leak_check_pause.h"
#include "engine/core/log.h"

namespace app {

namespace {

void* LookUp(const char* symbol) { return SDL_GL_GetProcAddress(symbol); }

const char* ContextName(GlProfile profile) {
    return profile == GlProfile::Es30 ? "OpenGL ES 3.0" : "OpenGL 3.3 core";
}

std::string GlString(const GlApi& gl, GLenum name) {
    // glGetString gives null on an error, and a std::string must not be built from null.
    const auto* text = reinterpret_cast<const char*>(gl.GetString(name));
    return text != nullptr ? text : "unknown";
}

} // namespace

GlProfile GlProfileFromEnvironment() {
    const char* setting = std::getenv("ISLEWRIGHT_GL");
    if (setting == nullptr || *setting == '\0') {
        return NativeGlProfile;
    }
    const std::string_view name(setting);
    // The match is exact: "ES" falls through to the warning, while an unset or empty setting has
    // already fallen back silently.
    if (name == "es") {
        return GlProfile::Es30;
    }
    if (name == "core") {
        return GlProfile::Core33;
    }
    engine::Log::Warning("ISLEWRIGHT_GL=" + std::string(name) + " is neither es nor core; using the platform's own");
    return NativeGlProfile;
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string& error) {
    // Declared before the window object, so it outlives it and the cleanup of a failed start is
    // covered too.
    const LeakCheckPause driverStart;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return nullptr;
    }
    // From here the destructor pairs with SDL_InitSubSystem, so the object must not exist when
    // that call failed.
    std::unique_ptr<GameWindow> opened(new GameWindow());
    const bool es = settings.profile == GlProfile::Es30;
    // SDL applies these to windows and contexts made later, so they come before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    opened->window = SDL_CreateWindow("Islewright", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                      settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window == nullptr) {
        error = std::string("SDL cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    opened->context = SDL_GL_CreateContext(opened->window);
    if (opened->context == nullptr) {
        error = std::string("SDL cannot make an ") + ContextName(settings.profile) + " context: " + SDL_GetError();
        return nullptr;
    }
    opened->gl.profile = settings.profile;
    std::string missing;
    // Creating the context also made it current, which the lookups need.
    if (!LoadGlApi(opened->gl, LookUp, missing)) {
        error = "the OpenGL driver has no " + missing;
        return nullptr;
    }
    // Not every driver can wait for the display; the game runs either way.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return opened;
}

GameWindow::~GameWindow() {
    const LeakCheckPause driverStop;
    // Either pointer may still be null after a failed Open. The context goes before its window.
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GameWindow::ContextDescription() const {
    return GlString(gl, GL_VERSION) + " on " + GlString(gl, GL_RENDERER);
}

engine::Vector2 GameWindow::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

engine::Vector2 GameWindow::DrawableSize() const {
    int width = 0;
    int height = 0;
    // At a display scale of 2, a 540 by 960 window gives 1080 by 1920 here.
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GameWindow::Swap() {
    SDL_GL_SwapWindow(window);
    // SDL's offscreen driver draws into an EGL pbuffer, where swapping does nothing: unflushed, a
    // software driver keeps queueing every frame's work and memory grows with the frame count.
    gl.Flush();
}

} // namespace app
