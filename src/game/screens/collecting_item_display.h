#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/design/item_type.h"

namespace game {

// The pick-up note, "+n" beside the item's icon; it sits on a floating-info template.
class CollectingItemDisplay : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countText;

    void Set(const ItemType& item, int count);
};

} // namespace game
