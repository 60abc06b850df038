#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/guidance/arrow_3d.h"
#include "game/guidance/tutorial_hand.h"

namespace content {

// The floating arrow over mission targets: "Mission Arrow", a low-poly arrow pointing down that
// bobs and turns on its child "Arrow Model", hidden until a mission shows it.
game::Arrow3D& BuildMissionArrow(engine::Scene& scene);

// The tutorial's pointing hand on `canvas`, "Tutorial Hand", whose picture ("Hand Picture") has its
// fingertip on the hand's position and taps toward it; hidden until a mission shows it. Make it after
// what it points at, so that it lies over it.
game::TutorialHand& BuildTutorialHand(engine::GameObject& canvas);

} // namespace content
