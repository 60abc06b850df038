#pragma once

#include <cstdint>

#include "game/production/factory_building.h"
#include "game/production/pile_stack_controller.h"

namespace game {

// The factory's pile is its output count; taking refreshes the output display and pile.
struct FactoryPile {
    static constexpr const char* Kind = "factory";
    [[nodiscard]] static std::int32_t& Count(FactoryBuilding& factory) { return factory.FactoryData().OutItemCount; }
    [[nodiscard]] static const ItemType* Item(const FactoryBuilding& factory) { return factory.OutItem; }
    static void Refresh(FactoryBuilding& factory) { factory.UpdateOutUI(); }
};

// The factory's output pile as a stack: characters take the output count of the factory's record.
class FactoryItemStackController final : public PileStackController<FactoryBuilding, FactoryPile> {};

} // namespace game
