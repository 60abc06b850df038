#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/design/item_type.h"

namespace game {

// A button of the developer window that adds 50 of one item kind to the player's bag, only in
// creative mode. A Button on the same object adds when clicked.
class AddItemButtonDisplay : public engine::Behaviour {
public:
    static constexpr int AddedCount = 50;

    // Set in the template.
    engine::Ref<engine::Image> itemIcon;

    // The item added, or null before Init. Design data that outlives the button.
    [[nodiscard]] const ItemType* Item() const { return itemType; }

    void Init(const ItemType& item);
    void Add();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const ItemType* itemType = nullptr;
    engine::Ref<engine::Button> button;
    engine::Event<>::ListenerId clickListener = 0;
};

} // namespace game
