#pragma once

#include "engine/core/scene.h"
#include "game/missions/mission_controller.h"
#include "game/missions/mission_list.h"
#include "game/services/game_controller.h"

namespace content {

// The missions of the game scene and everything that shows them: the "Mission Canvas" over the
// joystick's band and under the windows, with the mission panel under the item bar (hidden in
// creative mode through the services), the completed panel, the end-game panel and the tutorial
// hand; the floating arrow over targets; and the "Missions" controller with its sounds, which begins
// the saved mission once the world is restored. `missions` must outlive the scene. With no missions
// nothing is made and null is returned: there is nothing to run, nor to thank the player for.
game::MissionController* BuildMissionHud(engine::Scene& scene, game::MissionList& missions,
                                         game::GameController& services);

} // namespace content
