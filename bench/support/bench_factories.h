/*
 * Builds factory objects straight into a scene the caller supplies, with all references between
 * components set in code. MakeFactory is the entry point: it takes a root from MakeBuilding, hangs
 * two displays, a bar and a pile under it, and hands each to the FactoryBuilding as a self
 * reference. Factories built from one FactoryDesign share it and are given the addresses of its
 * members, so it must outlive their use of it.
 */
#pragma once

// Factories for the benchmarks: buildings that turn wood into planks, with their displays, progress
// bar and pile, as the game lays them out.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"
#include "game/design/item_type.h"
#include "game/design/level_requirement_list.h"
#include "game/production/factory_building.h"
#include "game/production/factory_item_stack_controller.h"
#include "game/production/factory_required_items.h"
#include "game/production/progress_bar.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/screens/item_display.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"

namespace bench_support {

constexpr int FactoryPileParts = 10;

struct FactoryDesign {
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    game::ItemType plank{.ItemIcon = "plank", .ItemName = "Plank"};
    game::LevelRequirementList levels{"Capacity", {{1'000'000.0f, nullptr, 0}}};
    // Built with the address of this object's own levels, so pass the design by reference rather
    // than copying it.
    game::BuildingUpgradeableValue capacity{"Capacity", "", &levels, "none"};
};

// The count and icon sit on child objects of their own, and the display reaches them through the
// references set here.
inline game::ItemDisplay& MakeDisplay(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& object = scene.CreateGameObject("Display", &parent);
    auto& display = object.AddComponent<game::ItemDisplay>();
    display.countText = scene.CreateGameObject("Count", &object.GetTransform()).AddComponent<engine::Text>().SelfRef<engine::Text>();
    display.icon = scene.CreateGameObject("Icon", &object.GetTransform()).AddComponent<engine::Image>().SelfRef<engine::Image>();
    return display;
}

inline game::ProgressBar& MakeBar(engine::Scene& scene, engine::Transform& parent) {
    auto& bar = scene.CreateGameObject("Bar", &parent).AddComponent<game::ProgressBar>();
    bar.fill = scene.CreateGameObject("Fill", &bar.GetTransform()).AddComponent<engine::Image>().SelfRef<engine::Image>();
    return bar;
}

inline engine::GameObject& MakeBuilding(engine::Scene& scene, engine::Transform& parent, const std::string& key) {
    engine::GameObject& root = scene.CreateGameObject(key, &parent);
    // The same string names the object and keys the controller, so callers should pass a different
    // one for each building.
    root.AddComponent<game::BuildingController>().key = key;
    return root;
}

// The index sets both key and cycle time: index 4 gives "Factory 4" and 1 + 4 % 3 = 2 seconds.
inline void MakeFactory(engine::Scene& scene, engine::Transform& parent, FactoryDesign& design, int index) {
    engine::GameObject& root = MakeBuilding(scene, parent, "Factory " + std::to_string(index));
    auto& receiver = root.AddComponent<game::ItemReceiver>();
    auto& factory = root.AddComponent<game::FactoryBuilding>();
    factory.InItem = &design.wood;
    factory.InItemCount = 2;
    factory.OutItem = &design.plank;
    factory.OutItemCount = 1;
    // One to three seconds a cycle, so that cycles end in many frames.
    factory.productionTime = 1 + index % 3;
    factory.capacity = &design.capacity;
    // Both displays are objects named "Display" under the same root, so only these two references
    // tell input from output.
    factory.inItemDisplay = MakeDisplay(scene, root.GetTransform()).SelfRef<game::ItemDisplay>();
    factory.outItemDisplay = MakeDisplay(scene, root.GetTransform()).SelfRef<game::ItemDisplay>();
    factory.proggressbar = MakeBar(scene, root.GetTransform()).SelfRef<game::ProgressBar>();
    engine::GameObject& pileObject = scene.CreateGameObject("Pile", &root.GetTransform());
    auto& pile = pileObject.AddComponent<game::PartController>();
    // Sized up front and filled by reference, then moved into the pile, so parts must not be read
    // after SetParts.
    std::vector<game::PartController::Part> parts(FactoryPileParts);
    for (game::PartController::Part& part : parts) {
        part.partObject = scene.CreateGameObject("Part", &pileObject.GetTransform()).SelfRef();
    }
    pile.SetParts(std::move(parts));
    factory.itemStackPartController = pile.SelfRef<game::PartController>();
    root.AddComponent<game::FactoryRequiredItems>().itemReceiver = receiver.SelfRef<game::ItemReceiver>();
    // Gets no references here; by now the factory on the same root has its displays, bar and pile
    // set.
    root.AddComponent<game::FactoryItemStackController>();
}

} // namespace bench_support
