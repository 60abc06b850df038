#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace game {

// The model of a boat that sails one route.
class Boat : public engine::Behaviour {
public:
    // Set in the scene: where the character stands during a trip.
    engine::Ref<engine::GameObject> BoatPoint;
};

} // namespace game
