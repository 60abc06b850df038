#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// One cell of the bag window: an item kind's icon and count. Set in the template.
class BagItemDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Image> ItemIcon;
    engine::Ref<engine::Text> ItemCount;
};

} // namespace game
