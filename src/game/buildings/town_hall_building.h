#pragma once

#include "engine/core/component.h"

namespace game {

// The town hall: standing at its stop point opens the upgrades window, and leaving closes it. Its stop
// point's enter and exit events are bound to OnEnter and OnExit in the scene.
class TownHallBuilding : public engine::Behaviour {
public:
    void OnEnter();
    void OnExit();
};

} // namespace game
