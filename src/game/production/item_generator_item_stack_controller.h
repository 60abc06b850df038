#pragma once

#include <cstdint>

#include "game/production/item_genrator_building.h"
#include "game/production/pile_stack_controller.h"

namespace game {

// The generator's pile is its count; taking refreshes the count-against-capacity display. An empty
// generator gives nothing.
struct ItemGeneratorPile {
    static constexpr const char* Kind = "generator";
    [[nodiscard]] static std::int32_t& Count(ItemGenratorBuilding& generator) { return generator.Data().Count; }
    [[nodiscard]] static const ItemType* Item(const ItemGenratorBuilding& generator) { return generator.ItemType(); }
    static void Refresh(ItemGenratorBuilding& generator) { generator.UpdateUI(); }
};

// The generator's pile as a stack: characters take the count of the generator's record.
class ItemGeneratorItemStackController final : public PileStackController<ItemGenratorBuilding, ItemGeneratorPile> {};

} // namespace game
