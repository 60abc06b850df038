#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace Quillon::UI {

// The first live component of type T on the object, held weakly; empty when the object has none.
template <typename T>
[[nodiscard]] engine::Ref<T> ComponentRef(const engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? found->template SelfRef<T>() : engine::Ref<T>();
}

} // namespace Quillon::UI
