#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/ui/grid_layout_group.h"
#include "framework/ui/ui_panel.h"
#include "game/data/item_data.h"
#include "game/items/bag_controller.h"
#include "game/screens/windows/bag_item_display.h"

namespace game {

// The bag window: a cell for every item kind the bag has held, made from the template the first
// time the kind is met and never destroyed (an emptied kind shows 0). While open it follows every
// change of the bag; changes while closed are caught up at the next opening. Escape or the back
// button closes it.
class BagWindow : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Template bagItemDisplayTemplate;
    engine::Ref<engine::GridLayoutGroup> grid;

    [[nodiscard]] Quillon::UI::UIPanel* Panel() const { return panel.Get(); }
    // The cell of that item kind, or null.
    [[nodiscard]] BagItemDisplay* FindDisplay(const std::string& itemName) const;
    [[nodiscard]] std::size_t DisplayCount() const { return displays.size(); }

    // A cell brought up to date for every entry of the saved bag, in order.
    void UpdateDisplays();
    // The entry's cell shows its count; made when missing.
    void UpdateItem(const ItemData& item);
    void CreateDisplay(const ItemData& item);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopFollowingBag();

    engine::Ref<Quillon::UI::UIPanel> panel;
    std::unordered_map<std::string, engine::Ref<BagItemDisplay>> displays;
    engine::Event<>::ListenerId openingListener = 0;
    engine::Event<>::ListenerId closedListener = 0;
    engine::Ref<BagController> followedBag;
    engine::Event<ItemData&>::ListenerId bagListener = 0;
};

} // namespace game
