/*
 * Sells a character's goods in timed flights while it is idle at a market. Entering a stop point
 * remembers the market, going idle makes the ability ready, and Update then calls Sell whenever
 * the delay allows. Sell takes the units out of the bag and sends them with the character's own
 * receiver as the value, which is what makes the market pay. Leaving the point or the idle state
 * clears both the market and the readiness.
 */
#include "game/market/sell_item_ability.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "game/interaction/stop_point.h"
#include "game/items/character_bag_controller.h"
#include "game/items/item_count.h"
#include "game/market/market_building.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"

namespace game {

// With a batch of 2, 5 held gives max(1, 2) = 2, while 26 held gives max(5, 2) = 5, rounded up to
// 6.
int SellItemAbility::SaleAmount(int have, int batch) {
    batch = std::max(batch, 1);
    if (have < batch) {
        return 0;
    }
    // The wider type keeps the sum in the rounding below from overflowing when the batch size is
    // close to the largest int.
    const std::int64_t take = std::max(have / 5, batch);
    // Up to whole batches, in whole numbers so that no large count rounds wrongly; then down to the
    // whole batches actually held.
    const std::int64_t wholeBatches = (take + batch - 1) / batch;
    const std::int64_t held = have - have % batch;
    return ClampToCount(std::min(wholeBatches * batch, held));
}

int SellItemAbility::SaleAmount(int have, int batch, const ItemType& sold, const ItemType* payment, int room) {
    const int amount = SaleAmount(have, batch);
    if (sold.BagSpace > 0 || payment == nullptr || payment->BagSpace == 0) {
        return amount;
    }
    // One payment unit comes back per batch, so a room of 3 with a batch of 2 allows 6 units. No
    // room, or a negative one, allows none.
    const std::int64_t payable = std::int64_t{std::max(room, 0)} * std::max(batch, 1);
    return ClampToCount(std::min<std::int64_t>(amount, payable));
}

void SellItemAbility::OnEnterIdleState() {
    // The stop point has to be entered first: going idle with no market known leaves the ability
    // not ready.
    if (market) {
        isReady = true;
    }
}

void SellItemAbility::OnEnterStopPoint(StopPoint& stopPoint) {
    MarketBuilding* found = stopPoint.GetGameObject().GetComponentInParent<MarketBuilding>();
    // A point with no market above it clears the earlier one, so nothing is sold there.
    market = found != nullptr ? found->SelfRef<MarketBuilding>() : engine::Ref<MarketBuilding>();
}

void SellItemAbility::Forget() {
    market.Reset();
    isReady = false;
}

void SellItemAbility::Update() {
    StopPointInteractionAbility::Update();
    MarketBuilding* served = market.Get();
    if (served == nullptr || !isReady || (delay.IsStart() && !delay.IsTimeOut(SaleSeconds))) {
        return;
    }
    Sell(*served);
}

void SellItemAbility::Sell(MarketBuilding& served) {
    CharacterBagController* bag = bagController.Get();
    ItemSender* sender = itemSender.Get();
    ItemReceiver* payee = itemReceiver.Get();
    ItemReceiver* counter = served.ItemReceiver();
    const ItemType* item = served.InItem();
    if (bag == nullptr || sender == nullptr || payee == nullptr || counter == nullptr || item == nullptr) {
        return;
    }
    const int asked = SaleAmount(bag->GetItemCount(item->ItemName), served.InItemMultiplierCount(), *item,
                                 served.OutItem(), bag->GetRemainingCapacity());
    if (asked == 0) {
        // Returning before the delay starts means an empty-handed character is not held back once
        // it has enough to sell.
        return;
    }
    // Only what actually left the bag flies, so the market pays for nothing the bag no longer held.
    const int sold = bag->DecreaseItem(item->ItemName, asked);
    if (sold > 0) {
        sender->SendItem(*counter, *item, sold, payee);
    }
    delay.Start();
}

} // namespace game
