#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/design/item_type.h"
#include "game/screens/windows/i_market_sale.h"

namespace game {

class BagController;
class BuildingController;
class ItemReceiver;
class ItemSender;
class StopPoint;
struct ItemData;

// A market: the player's input item flies in whole batches from the bag to the market, and the payment
// flies back at once. Once the player has come to carry more than one salable kind, the market switches
// for good to its window, where the player chooses what to sell.
//
// The market pays only for what a flight toward it carries, only for its input item, and only whole
// batches; whatever it does not pay for (a part batch, another kind) flies back unpaid to the payee, so
// no sender can lose items to the division or get paid for items that never left its bag.
class MarketBuilding : public engine::Behaviour, public IMarketSale {
public:
    // Set in the scene.
    const ItemType* inItem = nullptr;
    // Input units per output unit; below 1 counts as 1.
    int inItemMultiplierCount = 2;
    const ItemType* outItem = nullptr;
    engine::Ref<ItemSender> itemSender;
    engine::Ref<game::ItemReceiver> itemReceiver;
    engine::Ref<StopPoint> stopPoint;
    // The signs of the two modes, and the parts of the single-item sign.
    engine::Ref<engine::GameObject> singleSellItemDisplay;
    engine::Ref<engine::GameObject> multiSellItemDisplay;
    engine::Ref<engine::Image> inItemIcon;
    engine::Ref<engine::Image> outItemIcon;
    engine::Ref<engine::Text> inItemMultiplierText;

    [[nodiscard]] const ItemType* InItem() const { return inItem; }
    [[nodiscard]] const ItemType* OutItem() const { return outItem; }
    [[nodiscard]] int InItemMultiplierCount() const { return inItemMultiplierCount > 1 ? inItemMultiplierCount : 1; }
    [[nodiscard]] game::ItemReceiver* ItemReceiver() const;
    [[nodiscard]] BuildingController* Building() const;
    [[nodiscard]] bool IsWindowMode() const { return isWindowMode; }

    // Chooses the selling mode; runs when the building is finished, at start-up or on completion.
    void Init();
    // Open and close the market window for this market; bound to the stop point's enter and exit
    // events when the market is created, which only a window-mode point raises.
    void OnEnter();
    void OnExit();

    // Every sale at this market, by the point or through its window: what the market took in.
    [[nodiscard]] engine::Event<const ItemType&, int>& OnSaleEvent() { return onSale; }
    void OnWindowSale(const ItemType& sold, int soldCount, int paidCount) override;

    // What a flight of `count` units of `item` is worth: whole batches of the input item are paid,
    // the rest goes back unpaid.
    struct Exchange {
        int paid = 0;
        int returned = 0;
    };
    [[nodiscard]] Exchange ExchangeFor(const ItemType& item, int count) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A flight toward the market took off; pays the receiver it carries as its value.
    void OnItemReceiveStart(ItemSender* sender, const ItemType& item, int count, engine::Component* value);
    void OnAddNewItem(const ItemData& entry);
    void SetWindowMode();
    void StopListeningToBag();
    void ShowSigns(bool windowMode);

    engine::Ref<BuildingController> buildingController;
    engine::Ref<game::ItemReceiver> listenedReceiver;
    engine::Ref<StopPoint> listenedPoint;
    engine::Event<>::ListenerId enterListener = 0;
    engine::Event<>::ListenerId exitListener = 0;
    engine::Event<ItemSender*, const ItemType&, int, engine::Component*>::ListenerId receiveListener = 0;
    engine::Ref<BagController> listenedBag;
    engine::Event<ItemData&>::ListenerId newItemListener = 0;
    bool isWindowMode = false;
    engine::Event<const ItemType&, int> onSale;
};

} // namespace game
