/*
 * Steps the demo scene in a runtime of its own and reports on the player to `out`. A scene that
 * does not load gives status 1; a missing player is only reported, and the walk goes on.
 */
#include "app/demo_walk.h"

#include <iomanip>

#include "content/demo_island.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/characters/character_controller.h"

namespace app {

namespace {
constexpr int FramesPerSecond = 60;
} // namespace

int RunDemoWalk(int frames, std::ostream& out) {
    engine::Runtime runtime;
    content::RegisterDemoWalkScene(runtime.Scenes());
    if (!runtime.Scenes().LoadScene(content::DemoWalkSceneName)) {
        return 1;
    }
    out << std::fixed << std::setprecision(2);
    for (int frame = 1; frame <= frames; ++frame) {
        runtime.Step(engine::FixedFrameSeconds);
        // Frames count from 1, so frame 60 closes second 1. With 150 frames, seconds 1 and 2 are
        // printed and the last 30 frames run silently.
        if (frame % FramesPerSecond != 0) {
            continue;
        }
        out << "second " << frame / FramesPerSecond << ": ";
        if (const game::CharacterController* player = game::CharacterController::Instance()) {
            const engine::Vector3 p = player->GetTransform().Position();
            out << "player at (" << p.x << ", " << p.y << ", " << p.z << ")" << (player->IsMove() ? ", walking" : "")
                << '\n';
        } else {
            out << "no player\n";
        }
    }
    return 0;
}

} // namespace app
