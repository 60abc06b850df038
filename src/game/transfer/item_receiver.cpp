/*
 * Passes the start and landing of an item flight to listeners, and adds particles and sound on
 * landing.
 */
#include "game/transfer/item_receiver.h"

#include "game/services/game_controller.h"

namespace game {

void ItemReceiver::OnReceiveStart(ItemSender* sender, const ItemType& item, int count, engine::Component* value) {
    if (onItemReceiveStartEvent.HasListeners()) {
        onItemReceiveStartEvent.Invoke(sender, item, count, value);
    }
}

void ItemReceiver::OnReceiveEnd(ItemSender* sender, const ItemType& item, int count, engine::Component* value) {
    // Listeners run before the effects, so they hear of the landing even when both effects are
    // disabled.
    if (onItemReceiveEndEvent.HasListeners()) {
        onItemReceiveEndEvent.Invoke(sender, item, count, value);
    }
    if (!disableParticle) {
        if (engine::ParticleSystem* particle = receivedParticle.Get()) {
            particle->Play();
        }
    }
    if (!disableSound) {
        engine::AudioSource* sound = receivedItemSound.Get();
        const GameController* services = GameController::Instance();
        // Without a sound source, game controller or item presentation the landing is silent, but
        // the event has already been raised.
        if (sound != nullptr && services != nullptr && services->itemPresentation != nullptr) {
            sound->SetClip(services->itemPresentation->CollectionSound(item));
            sound->Play();
        }
    }
}

} // namespace game
