#include "app/game_window.h"

#include <SDL.h>

#include "app/leak_check_pause.h"

namespace app {

namespace {

void* LookUp(const char* symbol) { return SDL_GL_GetProcAddress(symbol); }

} // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings, std::string& error) {
    const LeakCheckPause driverStart;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL cannot start its video: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GameWindow> opened(new GameWindow());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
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
        error = std::string("SDL cannot make an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    std::string missing;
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
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
