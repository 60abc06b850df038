#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/data/item_data.h"
#include "game/design/item_type.h"

namespace game {

class MarketWindow;

// One row of the market window: the item sold and the item paid with their icons and counts, and a
// slider (0 to 1) that picks the share of the held stack to sell. A sell button, when set, sells.
// The row follows the bag's entry by name rather than holding it, since the bag's list may move.
class SellItemDisplay : public engine::Behaviour {
public:
    // Set in the template.
    engine::Ref<engine::Image> inItemIcon;
    engine::Ref<engine::Image> outItemIcon;
    engine::Ref<engine::Text> inItemCount;
    engine::Ref<engine::Text> outItemCount;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Button> sellButton;

    // The item this row sells, or null before Init. Design data that outlives the row.
    [[nodiscard]] const ItemType* Item() const { return item; }
    // The bag's entry for the row's item, or null when the bag holds none.
    [[nodiscard]] ItemData* GetItemData() const;

    // Takes the entry's item, shows both icons, puts the slider at the whole stack and follows it.
    void Init(const ItemData& itemData, MarketWindow& window);
    // The amount the slider picks: its share of the held count, cut toward zero.
    [[nodiscard]] int GetCount() const;
    // What that amount pays, cut toward zero.
    [[nodiscard]] int GetPayment() const;
    void UpdateUI();
    // Shown while the whole held stack would pay at least one exchange item.
    void CheckAvailable();
    // Sells the picked amount through the window, then refreshes.
    void Sell();

protected:
    void OnDestroy() override;

private:
    const ItemType* item = nullptr;
    engine::Ref<MarketWindow> window;
    engine::Event<float>::ListenerId sliderListener = 0;
    engine::Event<>::ListenerId sellListener = 0;
};

} // namespace game
