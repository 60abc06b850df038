#pragma once

#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/data/game_data_controller.h"

namespace game {

// Hears every load of the game record on behalf of one component (the bag, the upgrades controller).
//
// The record's owner loads in its own creation step. A listener created after it (the scene puts the
// owner first in the earliest group) has missed that load, so Listen also calls back at once when the
// owner has already loaded; a listener created before it hears the load through the event. Either
// way the callback runs for the first load and for every later one.
class GameDataLoadListener {
public:
    // `listenerName` names the caller in the warning logged when the scene has no record owner.
    // The callback must not outlive its component: pass one that checks a Ref, and Stop on destroy.
    void Listen(std::function<void()> onLoaded, std::string_view listenerName);
    void Stop();

private:
    engine::Ref<GameDataController> owner;
    engine::Event<>::ListenerId listenerId = 0;
};

} // namespace game
