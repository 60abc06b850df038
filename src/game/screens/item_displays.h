#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "game/data/item_data.h"
#include "game/items/bag_controller.h"
#include "game/screens/item_display.h"

namespace game {

// The HUD's item bar: one counter per item kind the player has met, made when the kind first shows
// up and never removed (an emptied kind reads 0). It follows the player's bag while enabled.
class ItemDisplays : public engine::Behaviour {
public:
    // Set in the scene: a counter, copied under the bar for each new kind.
    engine::Template displayTemplate;

    // In the order they were made; the bar's children are in display order.
    [[nodiscard]] const std::vector<engine::Ref<ItemDisplay>>& Displays() const { return displays; }

    // A counter for every entry of the saved bag, showing its count. Runs when the scene starts.
    void CreateDisplays();
    // The counter of the entry's kind, made (placed at the kind's DisplayOrder among the bar's
    // children) when there is none. Null for an entry with no definition, or a template without a
    // counter.
    ItemDisplay* GetDisplay(const ItemData& itemData);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Show(const ItemData& itemData);

    std::vector<engine::Ref<ItemDisplay>> displays;
    engine::Ref<BagController> listenedBag;
    engine::Event<ItemData&>::ListenerId bagListener = 0;
};

} // namespace game
