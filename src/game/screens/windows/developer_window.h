#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/ui/grid_layout_group.h"
#include "framework/ui/ui_panel.h"
#include "game/design/item_list.h"

namespace game {

// The developer window of creative mode (the game services switch it with the key D): a button per
// item kind that adds 50 of it to the bag, made once at the first opening, a button that empties the
// bag and one that finishes every factory's production. Outside creative mode it does nothing and
// closes as soon as it starts opening. Escape or the back button closes it.
class DeveloperWindow : public engine::Behaviour {
public:
    // Set in the scene: design data that outlives the window, the button template and its grid.
    const ItemList* itemList = nullptr;
    engine::Template addItemButtonTemplate;
    engine::Ref<engine::GridLayoutGroup> addItemGrid;

    [[nodiscard]] Quillon::UI::UIPanel* Panel() const { return panel.Get(); }
    [[nodiscard]] bool IsInit() const { return isInit; }

    // Makes the item buttons, once.
    void Init();
    // Called by buttons of the window; nothing outside creative mode.
    void BagClear();
    void CompleteFactories();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOpening();

    engine::Ref<Quillon::UI::UIPanel> panel;
    bool isInit = false;
    engine::Event<>::ListenerId openingListener = 0;
};

} // namespace game
