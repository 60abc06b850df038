#pragma once

#include "engine/core/ref.h"
#include "framework/time/delay.h"
#include "game/design/item_type.h"
#include "game/interaction/stop_point_interaction_ability.h"
#include "game/market/market_building.h"

namespace game {

class CharacterBagController;
class ItemReceiver;
class ItemSender;

// Sells the market's input item from the character's bag while the character rests on the market's
// sell point: every 0.1 s a fifth of what is held, at least one batch, rounded up to whole batches and
// never more than the bag holds. The market pays each flight back to the character's own receiver.
// Moving forgets the market, so selling resumes only on the next visit.
class SellItemAbility : public StopPointInteractionAbility {
public:
    static constexpr float SaleSeconds = 0.1f;

    SellItemAbility() { stopPointType = StopPointType::SellItems; }

    // Set in the scene: the character's own sender, receiver (where the payment lands) and bag.
    engine::Ref<ItemSender> itemSender;
    engine::Ref<ItemReceiver> itemReceiver;
    engine::Ref<CharacterBagController> bagController;

    // Units of the input item one sale asks the bag for, out of `have` held, with batch size `batch`
    // (1 or more): 0 below one batch.
    [[nodiscard]] static int SaleAmount(int have, int batch);
    // The same, limited so that the payment finds room in the bag: an item that takes no bag space
    // frees none when sold, so a payment that takes space must fit the `room` left. Otherwise each
    // batch frees at least the room its one payment unit needs.
    [[nodiscard]] static int SaleAmount(int have, int batch, const ItemType& sold, const ItemType* payment, int room);

    [[nodiscard]] bool IsSelling() const { return isReady && market; }

protected:
    void OnEnterIdleState() override;
    void OnExitIdleState() override { Forget(); }
    void OnEnterStopPoint(StopPoint& stopPoint) override;
    void OnExitStopPoint(StopPoint* /*stopPoint*/) override { Forget(); }
    void Update() override;

private:
    void Forget();
    void Sell(MarketBuilding& served);

    engine::Ref<MarketBuilding> market;
    Quillon::Delay delay;
    bool isReady = false;
};

} // namespace game
