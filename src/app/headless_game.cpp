#include "app/headless_game.h"

#include "app/game_startup.h"
#include "app/save_report.h"
#include "content/game_scene.h"
#include "engine/core/application.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/items/bag_controller.h"

namespace app {

namespace {

constexpr int FramesPerSecond = 60;

void PrintStatus(std::ostream& out, int second) {
    out << "second " << second << ": frame " << engine::Time::FrameCount() << ", game time "
        << engine::Time::GameTimeAsDouble() << " s";
    if (const game::BagController* bag = game::BagController::Instance()) {
        out << ", bag " << bag->GetCount() << "/" << bag->GetCapacity();
    }
    out << '\n';
}

} // namespace

int RunHeadless(int frames, std::ostream& out) {
    const std::unique_ptr<content::DesignData> design = StartGame();
    if (!design) {
        return 1;
    }

    int status = 0;
    {
        engine::Runtime runtime;
        content::RegisterGameScenes(runtime.Scenes(), *design);
        if (!runtime.Scenes().LoadScene(content::GameSceneName)) {
            return 1;
        }
        for (int frame = 1; frame <= frames; ++frame) {
            runtime.Step(engine::FixedFrameSeconds);
            if (frame == 1) {
                engine::Application::AnnounceFocus();
            }
            if (frame % FramesPerSecond == 0) {
                PrintStatus(out, frame / FramesPerSecond);
            }
        }
        engine::Application::SetFocus(false);
        engine::Application::Quit();
    }
    out << "stopped after " << frames << " frames; ";
    if (!ReportSave(out)) {
        status = 1;
    }
    StopGame();
    return status;
}

} // namespace app
