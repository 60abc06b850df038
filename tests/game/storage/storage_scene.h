/*
 * Builds the world shared by the storage tests and offers short ways to act on it and read it.
 * Record and Holding make the saved data, Start creates the building and wires its parts together,
 * and Deliver sends wood to it from a separate sender. One key links the building, its capacity
 * value and its saved record, so all of them must use StorageKey. The pointers to the building's
 * parts are null until Start has run.
 */
#pragma once

// A world holding one wood storage building, with its capacity display, its pile of five parts, its
// stack and a character that takes from it.

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"
#include "game/guidance/pathfing_object.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/screens/capacity_display.h"
#include "game/storage/storage_building.h"
#include "game/storage/storage_item_stack_controller.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"
#include "game/world/record_lookup.h"
#include "game/world/world_scene.h"
#include "support/transfer_scene.h"

namespace storage_test {

inline const std::string StorageKey = "wood-storage";
constexpr int PileParts = 5;

// A completed building is one whose key is in the completed list. Storage data can be given
// without that, and the default is no storage record at all.
inline game::GameData Record(bool completed, std::vector<game::StorageData> storages = {}) {
    game::GameData record;
    if (completed) {
        record.WorldData.CompletedBuildingList.push_back(StorageKey);
    }
    record.WorldData.StorageList = std::move(storages);
    return record;
}

// The count is passed on unchecked, so tests can save values above the capacity or below zero.
inline game::StorageData Holding(const game::ItemType& item, int count) {
    return {game::ItemData(item, count), StorageKey};
}

// Design data, a base of its own so that it outlives the scene.
struct StorageDesign {
    game::ItemType wood{.ItemIcon = "wood-icon", .ItemName = "Wood"};
    // The capacity is 50 at first and 60 after one upgrade. The last entry names no item.
    game::LevelRequirementList levels{"Storage Levels", {{50.0f, &wood, 5}, {60.0f, nullptr, 0}}};
    game::BuildingUpgradeableValue capacity{"Wood Storage", "", &levels, StorageKey};
};

// Bases are built in order and destroyed in reverse, so the design data is there before the scene
// and still there while the scene is torn down. The components hold plain pointers into it.
struct StorageScene : StorageDesign, world_test::WorldScene {
    // Starts the world from `record` with the storage in it.
    void Start(game::GameData record) {
        // Everything is created and wired inside the callback, so that the references are set by
        // the time the world starts the components.
        StartWorld(std::move(record), [this] {
            engine::GameObject& object = Child("Storage");
            building = &object.AddComponent<game::BuildingController>();
            building->key = StorageKey;
            path = &object.AddComponent<game::PathfingObject>();
            receiver = &object.AddComponent<game::ItemReceiver>();
            auto& sender = object.AddComponent<game::ItemSender>();
            sender.transfaredItemTemplate = transfer_test::FlyingItemTemplate();
            storage = &object.AddComponent<game::StorageBuilding>();
            storage->capacity = &capacity;
            storage->itemType = &wood;
            storage->itemReceiver = receiver->SelfRef<game::ItemReceiver>();
            storage->itemSender = sender.SelfRef<game::ItemSender>();
            auto& display = Child("Capacity", &object).AddComponent<game::CapacityDisplay>();
            display.text = label.SelfRef<engine::Text>();
            storage->capacityDisplay = display.SelfRef<game::CapacityDisplay>();
            storage->itemIcon = icon.SelfRef<engine::Image>();
            auto& parts = Child("Pile", &object).AddComponent<game::PartController>();
            // The parts start out empty and each gets a child object of its own. With five parts
            // and one unit per part, the pile is full from five units on.
            std::vector<game::PartController::Part> pieces(PileParts);
            for (game::PartController::Part& piece : pieces) {
                piece.partObject = Child("Piece", &parts.GetGameObject()).SelfRef();
            }
            parts.SetParts(std::move(pieces));
            pile = &parts;
            storage->itemStackPartController = parts.SelfRef<game::PartController>();
            stack = &object.AddComponent<game::StorageItemStackController>();
            // The stack sends through the same sender as the building, while deliveries come from
            // another one.
            stack->itemSender = sender.SelfRef<game::ItemSender>();
        });
    }

    // A worker's delivery: a flight of `count` wood from a sender of its own.
    void Deliver(int count) {
        // The wood is booked in the record during this call when the storage is set up. Step
        // frames afterwards to let it land and be shown.
        delivery.SendItem(*receiver, wood, count, nullptr);
    }

    [[nodiscard]] std::string Shown() const { return label.GetText(); }
    // Null until the storage is set up. It hides the base function of the same name, so the whole
    // record is reached as WorldScene::Saved(). The pointer leads into the saved list, so fetch it
    // anew after each change.
    [[nodiscard]] game::StorageData* Saved() {
        return storage->IsSetUp() ? game::FindRecord(WorldScene::Saved().StorageList, &game::StorageData::BuildKey,
                                                     StorageKey)
                                  : nullptr;
    }

    engine::Text& label = scene.CreateGameObject("Label").AddComponent<engine::Text>();
    engine::Image& icon = scene.CreateGameObject("Icon").AddComponent<engine::Image>();
    // Made by a lambda called on the spot, so that the reference is bound to a sender that already
    // has its flying item template. It needs the scene, which the base class has built by then.
    game::ItemSender& delivery = [this]() -> game::ItemSender& {
        auto& sender = scene.CreateGameObject("Worker").AddComponent<game::ItemSender>();
        sender.transfaredItemTemplate = transfer_test::FlyingItemTemplate();
        return sender;
    }();
    game::BuildingController* building = nullptr;
    game::PathfingObject* path = nullptr;
    game::ItemReceiver* receiver = nullptr;
    game::StorageBuilding* storage = nullptr;
    game::PartController* pile = nullptr;
    game::StorageItemStackController* stack = nullptr;
};

} // namespace storage_test
