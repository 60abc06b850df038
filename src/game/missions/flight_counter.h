#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/design/item_type.h"
#include "game/transfer/item_receiver.h"

namespace game {

// Adds up the counts of the item flights heard on one event of a receiver, for the missions that
// count deliveries, pick-ups or sales. The sum waits until the mission's next progress check takes
// it, so flights heard while the mission panel is not yet open are not lost.
class FlightCounter {
public:
    enum class Moment { ReceiveStart, ReceiveEnd };

    FlightCounter() = default;
    // The listener holds this counter's address.
    FlightCounter(const FlightCounter&) = delete;
    FlightCounter& operator=(const FlightCounter&) = delete;
    ~FlightCounter() { Stop(); }

    // Stops any earlier listening first. With `onlyItem`, only flights of an item of the same name count.
    void Listen(ItemReceiver& receiver, Moment moment, const ItemType* onlyItem = nullptr);
    void Stop();

    void Add(int count) { pending += count; }
    // The sum so far, which starts again from 0.
    [[nodiscard]] int Take();

private:
    [[nodiscard]] ItemReceiver::FlightEvent* ListenedEvent() const;

    engine::Ref<ItemReceiver> receiver;
    Moment moment = Moment::ReceiveStart;
    engine::Event<>::ListenerId listenerId = 0;
    int pending = 0;
};

} // namespace game
