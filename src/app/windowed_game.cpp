#include "app/windowed_game.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <mutex>
#include <string>

#include "app/autoplay_bot.h"
#include "app/debug_overlay.h"
#include "app/game_startup.h"
#include "app/game_window.h"
#include "app/keyboard_steering.h"
#include "app/lifecycle_save.h"
#include "app/platform_events.h"
#include "app/renderer.h"
#include "app/save_failure_notice.h"
#include "app/save_report.h"
#include "app/screenshot.h"
#include "content/game_scene.h"
#include "content/loader_scene.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_system.h"

namespace app {

namespace {

// A frame longer than this (a dragged window, a debugger stop) counts as this long, so the game
// never jumps far in one step.
constexpr float LongestFrameSeconds = 0.1f;

class FrameClock {
public:
    // The wall-clock length of the frame that has just ended.
    float Tick() {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        const float seconds =
            last == 0 ? static_cast<float>(engine::FixedFrameSeconds)
                      : static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
        last = now;
        return seconds;
    }

private:
    std::uint64_t last = 0;
};

struct Loop {
    GameWindow& window;
    Renderer& renderer;
    engine::Runtime& runtime;
    const WindowedRun& run;
    // The performance counter when the run started.
    std::uint64_t started;
};

double MillisecondsSince(std::uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

struct FramesRun {
    int frames = 0;
    // Whether the game scene came in behind the loading screen.
    bool reachedGame = false;
};

// Runs frames until the window closes or the frame count is reached.
FramesRun RunFrames(const Loop& loop, engine::Vector2& lastDrawable) {
    PlatformEvents platform(loop.runtime.Service<engine::EventSystem>());
    engine::CanvasRegistry& canvases = loop.runtime.Service<engine::CanvasRegistry>();
    KeyboardSteering steering;
    AutoplayBot bot;
    bool botPlaying = loop.run.bot;
    DebugOverlay overlay;
    SaveFailureNotice notice(engine::PreferenceStore::Shared());
    LifecycleSave lifecycle;
    const int hook = loop.runtime.AddPhaseHook(engine::FramePhase::Render, [&] {
        loop.renderer.Render(loop.runtime, lastDrawable, &overlay, &notice);
    });
    FrameClock clock;
    FramesRun played;
    int& frame = played.frames;
    while (!loop.run.frames || frame < *loop.run.frames) {
        const float wallSeconds = clock.Tick();
        const engine::Vector2 windowSize = loop.window.Size();
        const engine::Vector2 drawable = loop.window.DrawableSize();
        // Before the pointers, so they hit the interface as it is laid out for this size. A minimised
        // window has no size; the canvases keep the last one.
        if (drawable != lastDrawable && canvases.SetScreenSize(drawable)) {
            lastDrawable = drawable;
        }
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            const std::lock_guard game(lifecycle.GameMutex());
            platform.Handle(event, windowSize, drawable);
        }
        {
            const std::lock_guard game(lifecycle.GameMutex());
            if (platform.QuitRequested() || engine::Application::IsQuitting()) {
                break;
            }
            const bool inGame = loop.runtime.Scenes().ActiveScene().Name() == content::GameSceneName;
            if (inGame && !played.reachedGame) {
                played.reachedGame = true;
                engine::Log::Info("game scene shown " + std::to_string(std::lround(MillisecondsSince(loop.started))) +
                                  " ms after start");
            }
            // The bot waits for the game scene: the loading screen has no player to steer.
            if (botPlaying && inGame) {
                // Once the bot stops, the window stays open on the game as it left it.
                botPlaying = bot.Step(loop.runtime.Scenes(), &loop.runtime.Service<engine::EventSystem>()) == AutoplayBot::Verdict::Playing;
                if (!botPlaying) {
                    engine::Log::Info("bot stopped: " + bot.Reason());
                }
            } else if (!loop.run.bot) {
                steering.Steer(loop.runtime.Scenes());
            }
            overlay.Update(wallSeconds, loop.renderer.Stats().drawCalls);
            notice.Update(wallSeconds);
            loop.runtime.Step(loop.run.frames ? engine::FixedFrameSeconds : std::min(wallSeconds, LongestFrameSeconds));
            ++frame;
            if (frame == 1) {
                engine::Application::AnnounceFocus();
            }
        }
        // The last frame of a counted run stays in the back buffer for the screenshot.
        if (!loop.run.frames || frame < *loop.run.frames) {
            loop.window.Swap();
        }
        if (frame == 1) {
            engine::Log::Info("first frame shown " + std::to_string(std::lround(MillisecondsSince(loop.started))) +
                              " ms after start");
        }
    }
    loop.runtime.RemovePhaseHook(hook);
    return played;
}

} // namespace

int RunWindowed(const WindowedRun& run, std::ostream& out) {
    const std::uint64_t started = SDL_GetPerformanceCounter();
    const std::unique_ptr<content::DesignData> design = StartGame();
    if (!design) {
        return 1;
    }
    std::string error;
    const WindowSettings settings{.vsync = !run.frames, .profile = GlProfileFromEnvironment()};
    const std::unique_ptr<GameWindow> window = GameWindow::Open(settings, error);
    if (!window) {
        std::cerr << "islewright: " << error << "\n"
                  << "islewright: with no display, run the game headless: islewright --headless --frames N\n";
        StopGame();
        return 1;
    }
    // So that a report from a player's machine says what ran.
    engine::Log::Info("OpenGL context: " + window->ContextDescription());
    const std::unique_ptr<Renderer> renderer = Renderer::Create(window->Gl(), DefaultFontPath, error);
    if (!renderer) {
        std::cerr << "islewright: " << error << '\n';
        StopGame();
        return 1;
    }
    FramesRun played;
    int status = 0;
    {
        engine::Runtime runtime;
        runtime.Service<engine::AudioSystem>().SetBackend(engine::SdlAudioBackend::OpenOrSilent());
        if (!content::BeginGame(runtime.Scenes(), *design, content::LoaderPassage::ThroughLoadingScreen)) {
            StopGame();
            return 1;
        }
        engine::Vector2 drawable{0.0f};
        played = RunFrames({*window, *renderer, runtime, run, started}, drawable);
        if (run.screenshot && !SaveScreenshot(window->Gl(), static_cast<int>(drawable.x), static_cast<int>(drawable.y),
                                              *run.screenshot, error)) {
            std::cerr << "islewright: " << error << '\n';
            status = 1;
        }
        // Closing is leaving: the game loses focus (and saves), then quits, unless it quit by itself.
        if (!engine::Application::IsQuitting()) {
            engine::Application::SetFocus(false);
            engine::Application::Quit();
        }
    }
    out << "rendered " << played.frames << " frames";
    if (run.screenshot && status == 0) {
        out << "; the last is in " << run.screenshot->string();
    }
    out << "; ";
    if (!played.reachedGame) {
        // Closed on the loading screen: no record was read, so none was written and the last save stands.
        out << "closed before the game came in; nothing was saved\n";
    } else if (!ReportSave(out)) {
        status = 1;
    }
    StopGame();
    return status;
}

} // namespace app
