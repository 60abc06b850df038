#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

// The loader scene's start-up: it shows the loading screen, loads the scene "Game" in place of the
// loaded scenes and hides the screen again over the new scene. Its object survives the change of
// scene so that the routine can finish, and stays for the rest of the run doing nothing more.
class InitController : public engine::Behaviour {
public:
    static constexpr const char* GameSceneName = "Game";

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine IStart();
};

} // namespace game
