#pragma once

#include <string_view>

#include "content/design_data.h"
#include "content/harvestable_kind.h"
#include "engine/core/template.h"
#include "game/progression/upgradeable_value.h"

namespace content {

// What a hut's worker is made with, all design data that outlives the scene.
struct WorkerCharacterDesign {
    // What it harvests: the map objects it works and the tools that work them. Without one the
    // worker is made but has nothing to work.
    const HarvestableKind* Harvest = nullptr;
    // The hut's worker upgrades. Without a bag capacity the bag holds nothing, so the worker never
    // works; without a tool speed the tools swing at speed 1.
    game::UpgradeableValue* BagCapacity = nullptr;
    game::UpgradeableValue* ToolSpeed = nullptr;
};

// The worker of a worker hut, as its WorkerHutBuilding makes it: the player's low-poly figure in a
// worker's shirt, walking the navigation mesh to the harvestables of its kind, swinging their tool
// (shown in the hand while it harvests), picking up what drops into its one-kind bag and carrying it
// to a finished storage of the hut's storage kind when the bag is full. Over its head stand the icon
// of its item kind and its bag's count over capacity.
//
// Its machine runs the walk and the swing on layer 0 and the choice between working and unloading on
// layer 1. The hut gives it its item and storage kind through WorkerController::Init.
[[nodiscard]] engine::Template WorkerCharacterTemplate(const WorkerCharacterDesign& design);

// The design of the worker of hut `hutKey` that harvests `item`: the harvestable kind that drops the
// item and the hut's WorkerBagCapacity and WorkerWeaponSpeed values; what design data lacks is null.
[[nodiscard]] WorkerCharacterDesign FindWorkerCharacterDesign(const DesignData& design, const game::ItemType& item,
                                                              std::string_view hutKey);

} // namespace content
