/*
 * Runs a market in one of two modes and turns item flights toward it into payments. Awake hooks up
 * the building, the stop point and the receiver. When the building reports that it is initialised,
 * Init picks the mode from the saved bag, and in single-item mode it goes on listening to the bag
 * until a second salable entry turns up. The payment handler hangs on the receiver's flight-start
 * event and does not look at the mode. OnDestroy takes the listeners off the stop point, the
 * receiver and the bag.
 */
#include "game/market/market_building.h"

#include <string>

#include "engine/core/log.h"
#include "game/buildings/building_controller.h"
#include "game/data/game_data_controller.h"
#include "game/interaction/stop_point.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/market_window.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"

namespace game {

namespace {

// Entries of the player's saved bag whose kind is salable; emptied entries stay in the bag and count.
int SalableEntryCount() {
    // A missing controller or record counts as 0 entries, which leaves the market in single-item
    // mode.
    GameDataController* owner = GameDataController::Instance();
    const GameData* record = owner != nullptr ? owner->Data() : nullptr;
    if (record == nullptr) {
        return 0;
    }
    int salable = 0;
    for (const ItemData& entry : record->Bag.Items) {
        if (entry.Item != nullptr && entry.Item->Salable) {
            ++salable;
        }
    }
    return salable;
}

} // namespace

game::ItemReceiver* MarketBuilding::ItemReceiver() const { return itemReceiver.Get(); }

BuildingController* MarketBuilding::Building() const { return buildingController.Get(); }

void MarketBuilding::Awake() {
    if (auto* found = GetGameObject().GetComponent<BuildingController>()) {
        buildingController = found->SelfRef<BuildingController>();
        // The building lives on this object, so the listener cannot outlive the market.
        found->OnInitCompletedEvent().AddListener([this] { Init(); });
    }
    if (engine::Image* icon = inItemIcon.Get(); icon != nullptr && inItem != nullptr) {
        icon->SetSprite(inItem->ItemIcon);
    }
    if (engine::Image* icon = outItemIcon.Get(); icon != nullptr && outItem != nullptr) {
        icon->SetSprite(outItem->ItemIcon);
    }
    if (engine::Text* text = inItemMultiplierText.Get()) {
        // The sign shows the clamped batch size, so an authored 0 reads "x1", the same rate
        // ExchangeFor pays at.
        text->SetText("x" + std::to_string(InItemMultiplierCount()));
    }
    if (inItemMultiplierCount < 1) {
        engine::Log::Error("market \"" + GetGameObject().Name() + "\": batch size " +
                           std::to_string(inItemMultiplierCount) + " is below 1; it sells one by one");
    }
    if (StopPoint* point = stopPoint.Get()) {
        // Kept apart from the public scene field, so OnDestroy removes the listeners from the very
        // object they were added to, even if the field has been changed since.
        listenedPoint = stopPoint;
        enterListener = point->OnEnterEvent().AddListener([this] { OnEnter(); });
        exitListener = point->OnExitEvent().AddListener([this] { OnExit(); });
    }
    if (game::ItemReceiver* receiver = itemReceiver.Get()) {
        listenedReceiver = itemReceiver;
        receiveListener = receiver->OnItemReceiveStartEvent().AddListener(
            [this](ItemSender* sender, const ItemType& item, int count, engine::Component* value) {
                OnItemReceiveStart(sender, item, count, value);
            });
    }
}

// The callbacks hold this market's address, so they must not stay on a point, receiver or bag that
// outlives it. A target that no longer resolves is skipped.
void MarketBuilding::OnDestroy() {
    if (game::ItemReceiver* receiver = listenedReceiver.Get()) {
        receiver->OnItemReceiveStartEvent().RemoveListener(receiveListener);
    }
    listenedReceiver.Reset();
    if (StopPoint* point = listenedPoint.Get()) {
        point->OnEnterEvent().RemoveListener(enterListener);
        point->OnExitEvent().RemoveListener(exitListener);
    }
    listenedPoint.Reset();
    StopListeningToBag();
}

// Window mode is final, so a repeated call returns at once. Otherwise the saved bag decides: one
// salable entry keeps the single-item mode, two select the window.
void MarketBuilding::Init() {
    if (isWindowMode) {
        return;
    }
    if (SalableEntryCount() > 1) {
        SetWindowMode();
        return;
    }
    ShowSigns(false);
    if (StopPoint* point = stopPoint.Get()) {
        point->SetPointType(StopPointType::SellItems);
    }
    BagController* bag = BagController::Instance();
    // A repeated call with the same bag keeps the listener it has, so one new item is not handled
    // twice.
    if (bag == nullptr || listenedBag == bag) {
        return;
    }
    // The old listener has to go before its bag and id are overwritten, since removal needs both.
    StopListeningToBag();
    listenedBag = bag->SelfRef<BagController>();
    newItemListener = bag->OnAddNewItem.AddListener([this](ItemData& entry) { OnAddNewItem(entry); });
}

void MarketBuilding::OnAddNewItem(const ItemData& /*entry*/) {
    // The count is read afresh from the saved bag and not from the entry passed in, so a new item
    // tips the market over only if it is already in the record when the event is raised.
    if (SalableEntryCount() > 1) {
        SetWindowMode();
    }
}

void MarketBuilding::SetWindowMode() {
    isWindowMode = true;
    // Later items can no longer change the mode. When OnAddNewItem leads here, this removes the
    // listener while the bag's event is still calling it, so the event has to allow that.
    StopListeningToBag();
    ShowSigns(true);
    // A character standing on the point keeps its old engagement until it leaves: abilities read the
    // type on entry.
    if (StopPoint* point = stopPoint.Get()) {
        point->SetPointType(StopPointType::InvokeEvent);
    }
}

// With no bag listened to, only the fields are cleared, so callers need not check first.
void MarketBuilding::StopListeningToBag() {
    if (BagController* bag = listenedBag.Get()) {
        bag->OnAddNewItem.RemoveListener(newItemListener);
    }
    listenedBag.Reset();
    newItemListener = 0;
}

void MarketBuilding::ShowSigns(bool windowMode) {
    if (engine::GameObject* sign = singleSellItemDisplay.Get()) {
        sign->SetActive(!windowMode);
    }
    if (engine::GameObject* sign = multiSellItemDisplay.Get()) {
        sign->SetActive(windowMode);
    }
}

void MarketBuilding::OnEnter() {
    if (MarketWindow* window = MarketWindow::Instance()) {
        window->Open(*this);
    }
}

void MarketBuilding::OnExit() {
    if (MarketWindow* window = MarketWindow::Instance()) {
        window->Close(*this);
    }
}

// Raises the same event as a sale by flight, so its listeners hear both. The paid count is dropped
// because the event carries only what the market took in.
void MarketBuilding::OnWindowSale(const ItemType& sold, int soldCount, int /*paidCount*/) {
    onSale.Invoke(sold, soldCount);
}

// With a batch of 2, 5 units give 2 paid and 1 returned, and a single unit gives 0 paid and 1
// returned. A count of 0 or less gives nothing either way.
MarketBuilding::Exchange MarketBuilding::ExchangeFor(const ItemType& item, int count) const {
    if (count <= 0) {
        return {};
    }
    // Kinds are compared by address, so the flight must carry the same definition object as
    // inItem; an equal name is not enough.
    if (&item != inItem || outItem == nullptr) {
        return {0, count};
    }
    const int batch = InItemMultiplierCount();
    return {count / batch, count % batch};
}

void MarketBuilding::OnItemReceiveStart(ItemSender* /*sender*/, const ItemType& item, int count,
                                        engine::Component* value) {
    // Only a seller names where the payment goes; a flight without a payee is no sale.
    auto* payee = dynamic_cast<game::ItemReceiver*>(value);
    if (payee == nullptr) {
        return;
    }
    ItemSender* sender = itemSender.Get();
    if (sender == nullptr) {
        engine::Log::Error("market \"" + GetGameObject().Name() + "\": no sender to pay with; " +
                           std::to_string(count) + " " + item.ItemName + " received unpaid");
        return;
    }
    const Exchange exchange = ExchangeFor(item, count);
    // With a batch of 2 and 5 units received, 2 output units fly to the payee, the sale is
    // reported as 5 - 1 = 4 units and the odd unit flies back. outItem can be dereferenced here
    // because ExchangeFor pays more than 0 only when it is set.
    if (exchange.paid > 0) {
        sender->SendItem(*payee, *outItem, exchange.paid, nullptr);
        onSale.Invoke(item, count - exchange.returned);
    }
    if (exchange.returned > 0) {
        sender->SendItem(*payee, item, exchange.returned, nullptr);
    }
}

} // namespace game
