/*
 * Turns a slider position into a number of items, shows that number and its payment, and hands the
 * sale to the owning window. Init binds the item, and until then the row has nothing to count;
 * afterwards each slider change runs UpdateUI. Counts are read from the bag at each call rather
 * than cached, so after the bag changes the labels and the visibility need a refresh.
 */
#include "game/screens/windows/sell_item_display.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/exchange_payment.h"
#include "game/screens/windows/market_window.h"

namespace game {

ItemData* SellItemDisplay::GetItemData() const {
    BagController* bag = BagController::Instance();
    return bag != nullptr && item != nullptr ? bag->GetItemData(item->ItemName) : nullptr;
}

void SellItemDisplay::Init(const ItemData& itemData, MarketWindow& owner) {
    item = itemData.Item;
    window = owner.SelfRef<MarketWindow>();
    if (item == nullptr) {
        return;
    }
    if (engine::Image* icon = inItemIcon.Get()) {
        icon->SetSprite(item->ItemIcon);
    }
    if (engine::Image* icon = outItemIcon.Get(); icon != nullptr && item->ExchangeItem != nullptr) {
        icon->SetSprite(item->ExchangeItem->ItemIcon);
    }
    if (engine::Slider* live = slider.Get()) {
        // Moved before the listener is added, so this first change does not call back; the
        // UpdateUI at the end fills the labels.
        live->SetValue(live->MaxValue());
        sliderListener = live->onValueChanged.AddListener([this](float) { UpdateUI(); });
    }
    if (engine::Button* live = sellButton.Get()) {
        sellListener = live->onClick.AddListener([this] { Sell(); });
    }
    UpdateUI();
}

void SellItemDisplay::OnDestroy() {
    if (engine::Slider* live = slider.Get()) {
        live->onValueChanged.RemoveListener(sliderListener);
    }
    if (engine::Button* live = sellButton.Get()) {
        live->onClick.RemoveListener(sellListener);
    }
}

int SellItemDisplay::GetCount() const {
    const ItemData* entry = GetItemData();
    const engine::Slider* live = slider.Get();
    if (entry == nullptr || live == nullptr || entry->Count <= 0) {
        return 0;
    }
    // The slider's share of its own range, so a slider authored 0 to 100 reads the same as 0 to 1.
    const float share = std::clamp(live->NormalizedValue(), 0.0f, 1.0f);
    // Double keeps counts exact that float cannot hold, such as 16777217. With a share of 0.5 and
    // 5 held, 2.5 is cut to 2.
    const double picked = std::trunc(static_cast<double>(share) * entry->Count);
    return static_cast<int>(std::min(picked, static_cast<double>(entry->Count)));
}

int SellItemDisplay::GetPayment() const { return item != nullptr ? ExchangePayment(*item, GetCount()) : 0; }

void SellItemDisplay::UpdateUI() {
    if (engine::Text* label = inItemCount.Get()) {
        label->SetText(std::to_string(GetCount()));
    }
    if (engine::Text* label = outItemCount.Get()) {
        label->SetText(std::to_string(GetPayment()));
    }
}

void SellItemDisplay::CheckAvailable() {
    const ItemData* entry = GetItemData();
    // Tests the whole stack, so a slider at zero does not hide the row. At a rate of 0.25, 3 held
    // pay 0 and hide it, while 4 pay 1 and show it.
    const bool available = item != nullptr && entry != nullptr && ExchangePayment(*item, entry->Count) >= 1;
    GetGameObject().SetActive(available);
}

void SellItemDisplay::Sell() {
    MarketWindow* owner = window.Get();
    if (owner != nullptr && item != nullptr) {
        owner->SellItems(*item, GetCount());
    }
    // The slider keeps its share of a smaller stack: after selling half of 10, the label shows
    // half of the remaining 5, cut to 2.
    UpdateUI();
    CheckAvailable();
}

} // namespace game
