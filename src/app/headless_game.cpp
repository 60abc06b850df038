#include "app/headless_game.h"

#include "app/autoplay_bot.h"
#include "app/command_line.h"
#include "app/game_startup.h"
#include "app/game_status.h"
#include "app/save_report.h"
#include "content/loader_scene.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"

namespace app {

namespace {

constexpr int FramesPerSecond = 60;
// A bot run without --frames ends by itself; this only bounds a bot that keeps making progress
// forever, which would be a fault of its own.
constexpr int BotFrameLimit = FramesPerSecond * 60 * 60 * 4;
constexpr int SoftLockStatus = 3;

void PrintStatus(std::ostream& out, const HeadlessRun& run, int frame) {
    const GameStatus status = ReadGameStatus(static_cast<double>(frame) / FramesPerSecond);
    if (run.json) {
        WriteStatusJson(out, status);
    } else {
        WriteStatusProse(out, status);
    }
}

// Runs the frames; returns the exit status the bot asks for (0 while it has no complaint).
int RunFrames(engine::Runtime& runtime, const HeadlessRun& run, std::ostream& out) {
    const int frames = run.frames.value_or(run.bot ? BotFrameLimit : DefaultHeadlessFrames);
    AutoplayBot bot;
    for (int frame = 1; frame <= frames; ++frame) {
        if (run.bot) {
            const AutoplayBot::Verdict verdict = bot.Step(runtime.Scenes(), &runtime.Service<engine::EventSystem>());
            for (const std::string& note : bot.TakeNotes()) {
                out << note << '\n';
            }
            if (verdict == AutoplayBot::Verdict::SoftLocked) {
                out << "bot: soft-lock: " << bot.Reason() << '\n';
                return SoftLockStatus;
            }
            if (verdict == AutoplayBot::Verdict::Finished && !run.frames) {
                out << "bot: finished: " << bot.Reason() << " after " << frame / FramesPerSecond
                    << " simulated seconds\n";
                return 0;
            }
        }
        runtime.Step(engine::FixedFrameSeconds);
        if (frame == 1) {
            engine::Application::AnnounceFocus();
        }
        if (frame % FramesPerSecond == 0) {
            PrintStatus(out, run, frame);
        }
    }
    if (run.bot && !run.frames) {
        out << "bot: soft-lock: still playing after " << frames / FramesPerSecond << " simulated seconds\n";
        return SoftLockStatus;
    }
    return 0;
}

} // namespace

int RunHeadless(const HeadlessRun& run, std::ostream& out) {
    const std::unique_ptr<content::DesignData> design = StartGame();
    if (!design) {
        return 1;
    }

    int status = 0;
    {
        engine::Runtime runtime;
        // Straight into the game scene: no one sees a loading screen here, and the bot and the status
        // lines count the game's frames from the first.
        if (!content::BeginGame(runtime.Scenes(), *design, content::LoaderPassage::AtOnce)) {
            return 1;
        }
        status = RunFrames(runtime, run, out);
        engine::Application::SetFocus(false);
        engine::Application::Quit();
    }
    out << "stopped after " << engine::Time::FrameCount() << " frames; ";
    if (!ReportSave(out)) {
        status = 1;
    }
    StopGame();
    return status;
}

} // namespace app
