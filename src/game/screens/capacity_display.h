#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color_gradient.h"
#include "engine/ui/text.h"

namespace game {

// A count over its capacity, "{0}/{1}", coloured by how full it is (over a character, a storage).
class CapacityDisplay : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> text;
    // Over 0 (empty) to 1 (full).
    engine::ColorGradient colorGradient;
    // Raised after every Set, for the scene's effects.
    engine::Event<> onChangedEvent;

    // A capacity of 0 or less counts as full.
    void Set(int count, int capacity);
};

} // namespace game
