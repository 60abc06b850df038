#pragma once

#include <functional>

#include "game/progression/upgradeable_value.h"

namespace game {

// A bag's subscription to its capacity value's changes, held while the bag is enabled. The value is
// design data that lives for the whole run, so keeping its address is safe.
class CapacityListener {
public:
    // Stops any earlier subscription first; a null value is not listened to.
    void Listen(UpgradeableValue* value, std::function<void()> onChanged);
    void Stop();

private:
    UpgradeableValue* listened = nullptr;
    engine::Event<UpgradeableValue&>::ListenerId listenerId = 0;
};

} // namespace game
