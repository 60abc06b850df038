#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/game_object.h"

namespace game {

// Where guidance points at an object: element 0 for most missions about it, element 1 for some.
class IPoints {
public:
    virtual ~IPoints() = default;
    [[nodiscard]] virtual const std::vector<engine::Ref<engine::GameObject>>& Points() const = 0;
};

} // namespace game
