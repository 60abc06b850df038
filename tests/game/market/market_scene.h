#pragma once

// A market beside the transfer tests' characters: its receiver, its paying sender and its sell point,
// and a player that also sells and books every flight toward it into its bag.

#include <string>

#include "game/market/market_building.h"
#include "game/market/sell_item_ability.h"
#include "support/transfer_scene.h"

namespace market_test {

using transfer_test::FlightLog;
using transfer_test::Vector3;

constexpr Vector3 Away{20.0f, 0.0f, 0.0f};
constexpr Vector3 MarketPlace{3.0f, 0.0f, 0.0f};

class MarketScene : public transfer_test::TransferScene {
protected:
    MarketScene() {
        player.BookFlightsIntoBag();
        runtime.Scenes().BeginBatch();
        selling = &player.root.AddComponent<game::SellItemAbility>();
        selling->stateMachine = player.machine.SelfRef<Quillon::StateMachine>();
        selling->itemSender = player.sender.SelfRef<game::ItemSender>();
        selling->itemReceiver = player.receiver.SelfRef<game::ItemReceiver>();
        selling->bagController = player.bag.SelfRef<game::CharacterBagController>();
        runtime.Scenes().EndBatch();
        player.interaction.abilities.push_back(selling->SelfRef<game::InteractionAbility>());
        payments.Listen(player.receiver);
        Steps(1);
    }

    struct Market {
        engine::GameObject& root;
        game::MarketBuilding& market;
        game::ItemReceiver& receiver;
        transfer_test::StopPointParts point;
    };

    // A market buying `in` for `out` in batches of `batch`, made in one creation batch as a template
    // copy is, with its sell point on it.
    Market MakeMarket(const game::ItemType& in, const game::ItemType& out, int batch) {
        runtime.Scenes().BeginBatch();
        engine::GameObject& root = scene.CreateGameObject("Market");
        root.GetTransform().SetPosition(MarketPlace);
        auto& receiver = root.AddComponent<game::ItemReceiver>();
        auto& sender = root.AddComponent<game::ItemSender>();
        sender.transfaredItemTemplate = transfer_test::FlyingItemTemplate();
        auto& market = root.AddComponent<game::MarketBuilding>();
        market.inItem = &in;
        market.outItem = &out;
        market.inItemMultiplierCount = batch;
        market.itemSender = sender.SelfRef<game::ItemSender>();
        market.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
        transfer_test::StopPointParts point =
            MakeStopPoint(game::StopPointType::SellItems, MarketPlace, &root.GetTransform());
        market.stopPoint = point.point.SelfRef<game::StopPoint>();
        runtime.Scenes().EndBatch();
        return {root, market, receiver, point};
    }

    game::ItemType& wood = Item("Wood");
    game::ItemType& stone = Item("Stone");
    game::ItemType& coin = Item("Coin", 0);
    transfer_test::Character player = MakeCharacter("Player", Away);
    game::SellItemAbility* selling = nullptr;
    // Every flight toward the player: the payments and whatever the market sends back.
    FlightLog payments;
};

} // namespace market_test
