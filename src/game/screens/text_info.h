#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/text.h"

namespace game {

// A floating message's text ("Bag is full!"); it sits on a floating-info template.
class TextInfo : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> text;

    void Set(const std::string& value);
    void Set(const std::string& value, const engine::Color& color);
};

} // namespace game
