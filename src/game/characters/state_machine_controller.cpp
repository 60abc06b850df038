/*
 * Ties the base machine to the component's life: Awake initializes the layers that Update then
 * ticks.
 */
#include "game/characters/state_machine_controller.h"

#include <utility>

namespace game {

StateMachineController::StateMachineController(std::vector<Layer> layers) : StateMachine(std::move(layers)) {}

void StateMachineController::Awake() { Initialize(); }

void StateMachineController::Update() { UpdateLayers(); }

} // namespace game
