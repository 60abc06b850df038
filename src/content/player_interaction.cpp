/*
 * Equips the player to interact with the world: a body collider, a sender and a receiver for
 * items, and four abilities gathered under one interaction controller. The abilities share the
 * same state machine, and all but the event one share the player's bag as well.
 * AttachPlayerInteraction needs the bag on the player first, and should run after the collector is
 * attached so that the taking ability can be linked to it.
 */
#include "content/player_interaction.h"

#include "content/flying_item.h"
#include "engine/core/log.h"
#include "engine/physics/capsule_collider.h"
#include "game/interaction/interaction_controller.h"
#include "game/interaction/invoke_event_ability.h"
#include "game/items/item_collector.h"
#include "game/items/main_character_bag_controller.h"
#include "game/market/sell_item_ability.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"
#include "game/transfer/required_item_transfer_ability.h"
#include "game/transfer/take_item_ability.h"

namespace content {

namespace {

// The body: a capsule standing on the ground, as tall and wide as the character's look.
constexpr float BodyRadius = 0.4f;
constexpr float BodyHeight = 1.6f;

} // namespace

void AttachPlayerInteraction(engine::GameObject& player, Quillon::StateMachine& stateMachine) {
    auto* bag = player.GetComponent<game::MainCharacterBagController>();
    // Checked before anything is added, so a player without a bag is left unchanged, with no
    // collider, layer or abilities half set up.
    if (bag == nullptr) {
        engine::Log::Error("the player has no bag; its interaction is not attached");
        return;
    }
    // Taken as the base bag type, which is what the abilities' bagController fields are given.
    const engine::Ref<game::CharacterBagController> bagRef = bag->SelfRef<game::CharacterBagController>();
    const engine::Ref<Quillon::StateMachine> machine = stateMachine.SelfRef<Quillon::StateMachine>();

    player.SetLayer(game::GameLayers::Character);
    auto& body = player.AddComponent<engine::CapsuleCollider>(BodyRadius, BodyHeight);
    // Raises the centre to 0.8, half the height, so that the capsule's lower end rests at the
    // player's origin instead of reaching below the ground.
    body.SetCenter({0.0f, BodyHeight / 2.0f, 0.0f});
    // One sender serves both delivering and selling, so items leaving the player by either way
    // start from the same component and use the same flying item template.
    auto& sender = player.AddComponent<game::ItemSender>();
    sender.transfaredItemTemplate = FlyingItemTemplate();
    // One receiver for the player: the collector, built first, books what lands on it into the bag.
    auto* found = player.GetComponent<game::ItemReceiver>();
    // Adding a second receiver here would split the flights: the collector listens to the one it
    // was given, and items landing on another would not reach it.
    game::ItemReceiver& receiver = found != nullptr ? *found : player.AddComponent<game::ItemReceiver>();

    auto& delivering = player.AddComponent<game::RequiredItemTransferAbility>();
    delivering.stateMachine = machine;
    delivering.itemSender = sender.SelfRef<game::ItemSender>();
    delivering.bagController = bagRef;
    auto& taking = player.AddComponent<game::TakeItemAbility>();
    taking.stateMachine = machine;
    taking.bagController = bagRef;
    taking.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
    // The pick-up volume, when it is built first, says when the bag is full.
    if (auto* collector = player.GetComponentInChildren<game::ItemCollector>(true)) {
        // Looked up once: a collector attached after this call is not linked, and itemCollector
        // stays unset.
        taking.itemCollector = collector->SelfRef<game::ItemCollector>();
    }
    auto& selling = player.AddComponent<game::SellItemAbility>();
    selling.stateMachine = machine;
    selling.itemSender = sender.SelfRef<game::ItemSender>();
    // Selling is the one ability with both ends: it sends items out through the sender and has the
    // receiver for what comes back.
    selling.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
    selling.bagController = bagRef;
    auto& opening = player.AddComponent<game::InvokeEventAbility>();
    opening.stateMachine = machine;

    auto& interaction = player.AddComponent<game::InteractionController>();
    interaction.isMainCharacter = true;
    // The controller gets the abilities as Refs to their common base, so each has to be added and
    // wired above before it is listed here.
    interaction.abilities = {delivering.SelfRef<game::InteractionAbility>(), taking.SelfRef<game::InteractionAbility>(),
                             selling.SelfRef<game::InteractionAbility>(), opening.SelfRef<game::InteractionAbility>()};
}

} // namespace content
