#pragma once

// A game record with the player's bag, a world of two islands, and helpers to make a window on a
// panel and to open and close it as the player would.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_panel.h"
#include "game/design/item_list.h"
#include "game/items/bag_controller.h"
#include "game/progression/bag_capacity.h"
#include "game/progression/upgradeable_values_controller.h"
#include "game/world/world_controller.h"
#include "game/world/world_scene.h"

namespace windows_test {

constexpr float Frame = 1.0f / 60.0f;

// The design data a window scene needs; declared before the scene so that it outlives it.
struct WindowItems {
    game::ItemType coin{.ItemIcon = "coin", .ItemName = "Coin", .BagSpace = 0};
    game::ItemType planks{.ItemIcon = "planks", .ItemName = "Planks", .Salable = true, .ExchangeItem = &coin,
                          .ExchangeRate = 2.0f};
    game::ItemType berry{.ItemIcon = "berry", .ItemName = "Berry", .Salable = true, .ExchangeItem = &coin,
                         .ExchangeRate = 0.5f};
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    game::ItemList items{{&coin, &planks, &berry, &wood}};
    game::LevelRequirementList bagLevels{"Bag", {{100.0f, &wood, 5}, {150.0f, &wood, 8}, {200.0f, nullptr, 0}}};
    game::BagCapacity bagCapacity{"Bag Capacity", "", &bagLevels};
};

struct WindowScene : world_test::WorldScene {
    // The record holds `held`; the world has the islands "North" (current) and "South". `layout` adds
    // the windows in the same creation batch.
    void Start(WindowItems& design, std::vector<game::ItemData> held, const std::function<void()>& layout) {
        game::GameData record;
        record.Bag.Items = std::move(held);
        StartWorld(std::move(record), [&] {
            AddIsland("North", {});
            AddIsland("South", {100.0f, 0.0f, 0.0f});
            bag = &scene.CreateGameObject("Bag").AddComponent<game::BagController>();
            bag->itemList = &design.items;
            bag->capacity = &design.bagCapacity;
            upgrades = &scene.CreateGameObject("Upgrades").AddComponent<game::UpgradeableValuesController>();
            if (layout) {
                layout();
            }
        });
    }

    // A panel on a rectangle, to carry a window.
    engine::GameObject& AddPanel(const std::string& name) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<Quillon::UI::UIPanel>();
        return object;
    }

    // A child rectangle of `parent`.
    engine::GameObject& AddRect(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = scene.CreateGameObject(name, &parent.GetTransform());
        object.AddComponent<engine::RectTransform>();
        return object;
    }

    // Opens or closes and lets the panel's routine run to its end.
    void Open(Quillon::UI::UIPanel& panel) {
        panel.Open(0.0f);
        Frames(3);
    }
    void Close(Quillon::UI::UIPanel& panel) {
        panel.Close(0.0f);
        Frames(3);
    }
    void Frames(int count) {
        for (int k = 0; k < count; ++k) {
            runtime.Step(Frame);
        }
    }

    game::BagController* bag = nullptr;
    game::UpgradeableValuesController* upgrades = nullptr;
};

} // namespace windows_test
