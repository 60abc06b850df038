/*
 * Holds at most one change subscription on an upgradeable value, dropping the previous one before
 * taking the next.
 */
#include "game/items/capacity_listener.h"

#include <utility>

namespace game {

void CapacityListener::Listen(UpgradeableValue* value, std::function<void()> onChanged) {
    Stop();
    if (value == nullptr) {
        return;
    }
    listened = value;
    listenerId = value->OnValueChanged.AddListener(
        [onChanged = std::move(onChanged)](UpgradeableValue& /*changed*/) { onChanged(); });
}

void CapacityListener::Stop() {
    if (listened != nullptr) {
        listened->OnValueChanged.RemoveListener(listenerId);
    }
    // Cleared so that a second Stop finds nothing to remove.
    listened = nullptr;
    listenerId = 0;
}

} // namespace game
