#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/graphics/particle_system.h"
#include "game/design/item_type.h"

namespace game {

class ItemSender;

// The landing end of item flights. Whoever receives (a character, a requirement, a building) books the
// items when a flight starts and reacts when it lands, through the two events.
// `sender` and `value` may be null: a flight outlives neither, and `value` is null unless the sender
// gives one (a seller passes its own receiver, where the payment is to land).
class ItemReceiver : public engine::Behaviour {
public:
    using FlightEvent = engine::Event<ItemSender*, const ItemType&, int, engine::Component*>;

    // Set in the scene.
    engine::Ref<engine::AudioSource> receivedItemSound;
    engine::Ref<engine::ParticleSystem> receivedParticle;
    bool disableSound = false;
    bool disableParticle = false;

    [[nodiscard]] FlightEvent& OnItemReceiveStartEvent() { return onItemReceiveStartEvent; }
    [[nodiscard]] FlightEvent& OnItemReceiveEndEvent() { return onItemReceiveEndEvent; }

    void OnReceiveStart(ItemSender* sender, const ItemType& item, int count, engine::Component* value);
    // Raises the end event, then plays the landing particles and the item's collection sound.
    void OnReceiveEnd(ItemSender* sender, const ItemType& item, int count, engine::Component* value);

private:
    FlightEvent onItemReceiveStartEvent;
    FlightEvent onItemReceiveEndEvent;
};

} // namespace game
