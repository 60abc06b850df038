#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "framework/joystick/joystick.h"

namespace content {

// Puts the player's movement on `player`: its navigation agent, the joystick steering, the footstep
// sound, and a "States" child carrying the animator (a running bob of the child at `modelPath`, whose
// footfalls are the step events), the feet, the idle decision state and the movement state on layer 0.
// Returns the "States" child.
engine::GameObject& AttachPlayerMovement(engine::GameObject& player, Quillon::Joystick& joystick,
                                         const std::string& modelPath);

} // namespace content
