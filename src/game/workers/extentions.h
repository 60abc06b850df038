#pragma once

#include <limits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

namespace game::Extentions {

// The live element of `list` nearest to `pos` (3-D distance) that `accepts` takes, or null. Ties keep
// the earlier element, and `accepts` is asked only about elements nearer than the best so far, so a
// costly test runs on few of them. Allocates nothing.
template <typename Element, typename Predicate>
[[nodiscard]] Element* GetNearest(const std::vector<engine::Ref<Element>>& list, const engine::Vector3& pos,
                                  Predicate&& accepts) {
    float bestDistance = std::numeric_limits<float>::max();
    Element* result = nullptr;
    for (const engine::Ref<Element>& entry : list) {
        Element* element = entry.Get();
        if (element == nullptr) {
            continue;
        }
        const float distance = glm::distance(pos, element->GetTransform().Position());
        if (distance < bestDistance && accepts(*element)) {
            result = element;
            bestDistance = distance;
        }
    }
    return result;
}

} // namespace game::Extentions
