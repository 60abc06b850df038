/*
 * Gives the player a trigger ball on a child object and links its collector to the player's bag
 * and item receiver. AttachPlayerCollector looks for the bag just once, so the bag has to be on
 * the player before the call. ShowCollectorOnHud comes after it, finding the collector among the
 * player's children to hand it the displays and note templates.
 */
#include "content/player_collector.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "game/items/main_character_bag_controller.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_receiver.h"

namespace content {

namespace {

template <typename T>
T& FindOrAdd(engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? *found : object.AddComponent<T>();
}

} // namespace

game::MainCharacterItemCollector& AttachPlayerCollector(engine::GameObject& player) {
    engine::GameObject& volume = player.GetScene().CreateGameObject("Collector", &player.GetTransform());
    volume.SetLayer(game::GameLayers::Collector);
    volume.GetTransform().SetLocalPosition(engine::Vector3(0.0f, CollectorHeight, 0.0f));
    // Centred 0.5 up with radius 1.4, the ball spans from 0.9 below the player's origin to 1.9
    // above it, and reaches about 1.31 sideways at the height of the origin.
    volume.AddComponent<engine::SphereCollider>(CollectorRadius).SetIsTrigger(true);
    auto& collector = volume.AddComponent<game::MainCharacterItemCollector>();
    // Without a bag the collector is still built, but its bagController stays unset.
    if (auto* bag = player.GetComponent<game::MainCharacterBagController>()) {
        collector.bagController = bag->SelfRef<game::CharacterBagController>();
    }
    // The player has one receiver: whichever builder comes first adds it, the other takes it.
    collector.itemReceiver = FindOrAdd<game::ItemReceiver>(player).SelfRef<game::ItemReceiver>();
    collector.itemCollectionSound = volume.AddComponent<engine::AudioSource>().SelfRef<engine::AudioSource>();
    return collector;
}

void ShowCollectorOnHud(engine::GameObject& player, const PlayerHud& hud) {
    auto* collector = player.GetComponentInChildren<game::MainCharacterItemCollector>(true);
    if (collector == nullptr) {
        return;
    }
    collector->capacityDisplay = hud.capacityDisplay;
    collector->animatedInfoPanel = hud.animatedInfoPanel;
    collector->collectingItemInfo = CollectingItemInfoTemplate();
    collector->textInfo = TextInfoTemplate();
}

} // namespace content
