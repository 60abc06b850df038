#pragma once

#include "engine/core/component.h"

namespace Quillon {

// Reminds the player to come back: a notification a day after the game leaves the front, repeated daily,
// and all of them withdrawn once it is back. Lives in the first scene and survives scene changes.
class GameNotificationManager : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
};

} // namespace Quillon
