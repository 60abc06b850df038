/*
 * Hands the layers to the base class and adds no calls.
 */
#include "game/characters/state_controller.h"

#include <utility>

namespace game {

StateController::StateController(std::vector<Layer> layers) : StateMachine(std::move(layers)) {}

} // namespace game
