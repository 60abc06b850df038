/*
 * Sums the counts heard on one receiver event until they are taken. Listen attaches the callback
 * and Stop detaches it, but Stop leaves the sum in place, so units heard earlier can still be
 * taken.
 */
#include "game/missions/flight_counter.h"

#include <string>

namespace game {

void FlightCounter::Listen(ItemReceiver& listened, Moment heard, const ItemType* onlyItem) {
    // Has to run before receiver and moment are overwritten, because Stop uses them to find the
    // event that holds the old listener.
    Stop();
    receiver = listened.SelfRef<ItemReceiver>();
    moment = heard;
    // The name is copied: only the kind matters, and the definition need not outlive the listening.
    const std::string onlyName = onlyItem != nullptr ? onlyItem->ItemName : std::string();
    const bool anyItem = onlyItem == nullptr;
    listenerId = ListenedEvent()->AddListener(
        [this, onlyName, anyItem](ItemSender* /*sender*/, const ItemType& item, int count,
                                  engine::Component* /*value*/) {
            if (anyItem || item.ItemName == onlyName) {
                pending += count;
            }
        });
}

void FlightCounter::Stop() {
    // With no receiver, or one that is gone, there is no event to detach from and only the fields
    // are reset.
    if (ItemReceiver::FlightEvent* event = ListenedEvent()) {
        event->RemoveListener(listenerId);
    }
    receiver.Reset();
    listenerId = 0;
}

int FlightCounter::Take() {
    const int taken = pending;
    pending = 0;
    return taken;
}

ItemReceiver::FlightEvent* FlightCounter::ListenedEvent() const {
    ItemReceiver* live = receiver.Get();
    if (live == nullptr) {
        return nullptr;
    }
    return moment == Moment::ReceiveStart ? &live->OnItemReceiveStartEvent() : &live->OnItemReceiveEndEvent();
}

} // namespace game
