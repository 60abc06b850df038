/*
 * Sells bag items for their exchange items, one row per kind. An opening runs UpdateDisplays,
 * which walks the bag in the game data, makes the missing rows and then lets every live row decide
 * whether it shows. A row's sell button comes back to SellItems, which moves the items through the
 * bag controller and tells the market given to the last Open. The map of rows is keyed by item
 * name and holds references that can go null, so each use goes through Get.
 */
#include "game/screens/windows/market_window.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/ui/component_ref.h"
#include "game/data/game_data_controller.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/exchange_payment.h"

namespace game {

void MarketWindow::Awake() {
    instance = SelfRef<MarketWindow>();
    panel = Quillon::UI::ComponentRef<Quillon::UI::UIPanel>(GetGameObject());
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->SetEnableEscapeClose(true);
        openingListener = live->OnOpening().AddListener([this] { UpdateDisplays(); });
    }
}

void MarketWindow::OnDestroy() {
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->OnOpening().RemoveListener(openingListener);
    }
}

SellItemDisplay* MarketWindow::FindDisplay(const std::string& itemName) const {
    const auto found = displays.find(itemName);
    return found != displays.end() ? found->second.Get() : nullptr;
}

void MarketWindow::Open(engine::Component& opener) {
    market = opener.SelfRef<engine::Component>();
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->Open(0.0f);
    }
}

void MarketWindow::Close(const engine::Component& closer) {
    // If the player reaches market B before market A reports the leave, A no longer matches here
    // and the window stays open for B.
    if (market.Get() != &closer) {
        return;
    }
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->Close(0.0f);
    }
}

void MarketWindow::UpdateDisplays() {
    GameDataController* owner = GameDataController::Instance();
    const GameData* record = owner != nullptr ? owner->Data() : nullptr;
    if (record == nullptr) {
        return;
    }
    // By index: making a row runs no game code that could add to the bag, but the list is the
    // record's own and an index stays right whatever it does.
    for (std::size_t index = 0; index < record->Bag.Items.size(); ++index) {
        const ItemData& entry = record->Bag.Items[index];
        if (entry.Item == nullptr || !entry.Item->Salable) {
            continue;
        }
        SellItemDisplay* row = FindDisplay(entry.ItemName);
        if (row == nullptr) {
            engine::GameObject& copy = engine::Object::Instantiate(
                sellItemDisplayTemplate, content ? &content->GetTransform() : &GetTransform());
            row = copy.GetComponent<SellItemDisplay>();
            if (row == nullptr) {
                engine::Log::Error("MarketWindow: template \"" + sellItemDisplayTemplate.Name +
                                   "\" has no SellItemDisplay");
                engine::Object::Destroy(copy);
                return;
            }
            displays.emplace(entry.ItemName, row->SelfRef<SellItemDisplay>());
            row->Init(record->Bag.Items[index], *this);
        }
        row->UpdateUI();
    }
    // Goes over all rows, not just those met in the loop above: a kind that has left the bag is
    // not met there, and this pass is what hides its row.
    for (const auto& [name, row] : displays) {
        if (SellItemDisplay* live = row.Get()) {
            live->CheckAvailable();
        }
    }
}

int MarketWindow::SellItems(const ItemType& item, int count) {
    if (engine::AudioSource* sound = sellItemSound.Get()) {
        sound->Play();
    }
    BagController* bag = BagController::Instance();
    if (bag == nullptr || item.ExchangeItem == nullptr || count <= 0) {
        return 0;
    }
    // Only what the bag holds is sold, and only as much as leaves room for its payment: the bag limits
    // what it takes in, and a payment cut short would lose the player's items.
    const int wanted = SaleThatFits(item, std::min(count, bag->GetItemCount(item.ItemName)), bag->RemainingCapacity());
    // The items leave first, since SaleThatFits counts the room they free. With a rate of 3, a bag
    // space of 1 for both items, 4 units free and 5 asked for, selling 3 would pay 9 into 7 units,
    // so 2 are sold and pay 6 into 6.
    const int sold = bag->DecreaseItem(item.ItemName, wanted);
    const int paid = bag->IncreaseItem(item.ExchangeItem->ItemName, ExchangePayment(item, sold));
    // A market that is gone, or a component that is not an IMarketSale, gives a null listener, and
    // the sale still stands.
    if (auto* listener = dynamic_cast<IMarketSale*>(market.Get()); listener != nullptr && sold > 0) {
        listener->OnWindowSale(item, sold, paid);
    }
    return sold;
}

} // namespace game
