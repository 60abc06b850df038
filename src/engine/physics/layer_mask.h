#pragma once

#include <concepts>

namespace engine {

// Bit sets of the 32 object layers (GameObject::Layer()), as queries take them.
struct LayerMask {
    static constexpr int LayerCount = 32;
    static constexpr int Everything = -1;
    static constexpr int Nothing = 0;

    template <std::same_as<int>... Layers>
    [[nodiscard]] static constexpr int GetMask(Layers... layers) {
        return (Nothing | ... | Bit(layers));
    }

    // A layer outside 0..31 is in no mask.
    [[nodiscard]] static constexpr bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }

private:
    [[nodiscard]] static constexpr int Bit(int layer) {
        return layer >= 0 && layer < LayerCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }
};

} // namespace engine
