#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/layer_mask.h"

namespace engine {

// Which pairs of object layers may touch, for trigger notices. Every pair may until told otherwise;
// the relation is symmetric. A layer outside 0..31 has no entry and touches every layer.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { rows.fill(AllLayers); }

    [[nodiscard]] bool Collides(int a, int b) const { return LayerMask::Contains(MaskOf(a), b) || !InRange(b); }

    // Returns whether the matrix changed.
    bool SetCollides(int a, int b, bool value) {
        if (!InRange(a) || !InRange(b) || Collides(a, b) == value) {
            return false;
        }
        Set(a, b, value);
        Set(b, a, value);
        return true;
    }

    // The layers that `layer` may touch, as a LayerMask.
    [[nodiscard]] int MaskOf(int layer) const {
        return static_cast<int>(InRange(layer) ? rows[static_cast<std::size_t>(layer)] : AllLayers);
    }

    // The bit that stands for `layer` in the masks; every bit for a layer without an entry.
    [[nodiscard]] static int GroupOf(int layer) { return InRange(layer) ? LayerMask::GetMask(layer) : LayerMask::Everything; }

private:
    static constexpr std::uint32_t AllLayers = ~std::uint32_t{0};

    [[nodiscard]] static bool InRange(int layer) { return layer >= 0 && layer < LayerMask::LayerCount; }

    void Set(int row, int layer, bool value) {
        const std::uint32_t bit = std::uint32_t{1} << static_cast<unsigned>(layer);
        std::uint32_t& entry = rows[static_cast<std::size_t>(row)];
        entry = value ? entry | bit : entry & ~bit;
    }

    std::array<std::uint32_t, LayerMask::LayerCount> rows{};
};

} // namespace engine
