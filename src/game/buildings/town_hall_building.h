#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// The town hall: standing at its stop point opens the upgrades window. Its stop point's enter and exit
// events are bound to OnEnter and OnExit in the scene; the window listens to the two events here until
// it can be reached directly.
class TownHallBuilding : public engine::Behaviour {
public:
    engine::Event<> OnUpgradesWindowOpen;
    engine::Event<> OnUpgradesWindowClose;

    void OnEnter() { OnUpgradesWindowOpen.Invoke(); }
    void OnExit() { OnUpgradesWindowClose.Invoke(); }
};

} // namespace game
