#pragma once

#include <string>
#include <unordered_map>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_panel.h"
#include "game/design/item_type.h"
#include "game/screens/windows/i_market_sale.h"
#include "game/screens/windows/sell_item_display.h"

namespace game {

// The market window: a row for each salable item kind the bag has held, made from the template the
// first time the kind is met at an opening and never destroyed; rows whose stack would pay nothing
// are hidden. A market opens it with Open(market) as the player arrives and closes it as the player
// leaves; Escape or the back button closes it too.
class MarketWindow : public engine::Behaviour {
public:
    // The live window, or null.
    [[nodiscard]] static MarketWindow* Instance() { return instance.Get(); }

    // Set in the scene.
    engine::Ref<engine::RectTransform> content;
    engine::Template sellItemDisplayTemplate;
    engine::Ref<engine::AudioSource> sellItemSound;

    [[nodiscard]] Quillon::UI::UIPanel* Panel() const { return panel.Get(); }
    // The row of that item kind, or null.
    [[nodiscard]] SellItemDisplay* FindDisplay(const std::string& itemName) const;
    [[nodiscard]] std::size_t DisplayCount() const { return displays.size(); }

    // Opens the panel for `market` (a component that is an IMarketSale), which hears of every sale
    // until the window is opened for another. Close(market) closes it only while it is that market's.
    void Open(engine::Component& market);
    void Close(const engine::Component& market);

    // Takes at most `count` of the item from the bag and pays for what was taken: the exchange rate
    // times that, cut toward zero. A sale whose payment would not fit in the bag is cut to one that
    // fits. The sale sound plays even for nothing. Returns the count sold.
    int SellItems(const ItemType& item, int count);

    // What an opening does: rows for the bag's salable kinds, refreshed, and shown or hidden.
    void UpdateDisplays();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<MarketWindow> instance;

    engine::Ref<Quillon::UI::UIPanel> panel;
    engine::Ref<engine::Component> market;
    std::unordered_map<std::string, engine::Ref<SellItemDisplay>> displays;
    engine::Event<>::ListenerId openingListener = 0;
};

} // namespace game
