/*
 * Builds a small two-island world and checks what app::ReadBotView reports about it. The fixture's
 * constructor fills the world from a lambda given to StartWorld and then brings one object down,
 * so a test begins with a complete scene. The test reads into the fixture's view with the player
 * on island 0, switches the world to island 1 and reads into the same view again. Harvestables,
 * ground items and docks are expected to follow the island, while the route list stays whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/bot_view.h"
#include "engine/physics/sphere_collider.h"
#include "game/boats/boat_manager.h"
#include "game/boats/dock_controller.h"
#include "game/design/item_type.h"
#include "game/interaction/stop_point.h"
#include "game/items/collectible_item.h"
#include "game/weapons/fragile_object.h"
#include "game/world/world_scene.h"

namespace {

using engine::Vector3;

// Two islands 40 apart along X, joined by one boat route from island 0's dock to island 1's, the
// first island's object at the origin with the world's, the second's in its middle. Each has a
// standing object; island 0 also one cut down. An item lies by each island, at the scene's root as
// dropped items do.
class BotViewOfIslands : public world_test::WorldScene, public ::testing::Test {
protected:
    BotViewOfIslands() {
        // The names come before StartWorld because AddStanding names its scene objects after them.
        wood.ItemName = "Wood";
        stone.ItemName = "Stone";
        StartWorld({}, [&] {
            game::IslandController& first = AddIsland("First", Vector3(0.0f));
            // Its spawn point moves along with it.
            game::IslandController& second = AddIsland("Second", Vector3(0.0f));
            // Moved before its children are added: the positions given below are the ones the view
            // is expected to report, and moving the island afterwards would carry the children
            // away from them.
            second.GetTransform().SetPosition(Vector3(40.0f, 0.0f, 0.0f));
            AddStanding(first, Vector3(1.0f, 0.0f, 2.0f), wood);
            stump = &AddStanding(first, Vector3(-2.0f, 0.0f, 0.0f), wood);
            AddStanding(second, Vector3(41.0f, 0.0f, 0.0f), stone);
            // The route exists before its docks because AddDock stores a reference to it in each
            // dock; the docks it returns are then stored in the route, which links both
            // directions.
            auto& route = Child("Route").AddComponent<game::BoatManager>();
            route.startIslandIndex = 0;
            route.endIslandIndex = 1;
            route.startDock = AddDock(first, Vector3(5.0f, 0.0f, 0.0f), route).SelfRef<game::DockController>();
            route.endDock = AddDock(second, Vector3(35.0f, 0.0f, 0.0f), route).SelfRef<game::DockController>();
            AddLyingItem(Vector3(2.0f, 0.0f, -1.0f), wood);
            AddLyingItem(Vector3(42.0f, 0.0f, 1.0f), stone);
        });
        // Damage equal to the current health is what cuts it down. This has to follow StartWorld,
        // since the lambda is what sets the pointer.
        stump->TakeDamage(stump->Health());
    }

    game::FragileObject& AddStanding(game::IslandController& island, const Vector3& position,
                                     const game::ItemType& item) {
        engine::GameObject& object = Child(item.ItemName, &island.GetGameObject());
        object.GetTransform().SetPosition(position);
        auto& standing = object.AddComponent<game::FragileObject>();
        standing.rewardItem = &item;
        return standing;
    }

    // The dock's stop point stands a unit further out than the dock.
    game::DockController& AddDock(game::IslandController& island, const Vector3& position, game::BoatManager& route) {
        engine::GameObject& object = Child("Dock", &island.GetGameObject());
        object.GetTransform().SetPosition(position);
        auto& dock = object.AddComponent<game::DockController>();
        dock.boatManager = route.SelfRef<game::BoatManager>();
        engine::GameObject& point = Child("Stop Point", &object);
        // X = 20 is midway between the islands, so each stop point is shifted towards the other
        // island: the dock at 5 gets its point at 6, the one at 35 at 34.
        point.GetTransform().SetPosition(position + Vector3(position.x < 20.0f ? 1.0f : -1.0f, 0.0f, 0.0f));
        point.AddComponent<game::StopPoint>().SetPointType(game::StopPointType::InvokeEvent);
        return dock;
    }

    void AddLyingItem(const Vector3& position, const game::ItemType& item) {
        engine::GameObject& object = scene.CreateGameObject("Item");
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>(0.3f).SetIsTrigger(true);
        object.AddComponent<game::CollectibleItem>().Init(item, 1, true);
    }

    // Standing objects keep pointers to these two items, so they must stay in place while the
    // world is in use.
    game::ItemType wood;
    game::ItemType stone;
    game::FragileObject* stump = nullptr;
    app::BotView view;
};

// Folds position, name and live state into one pair per harvestable, so a single comparison covers
// them all, including their order.
std::vector<std::pair<Vector3, std::string>> Standing(const app::BotView& view) {
    std::vector<std::pair<Vector3, std::string>> found;
    for (const app::BotView::Harvestable& object : view.harvestables) {
        found.emplace_back(object.position, object.itemName + (object.live ? "" : " (cut down)"));
    }
    return found;
}

TEST_F(BotViewOfIslands, SeesOnlyTheIslandThePlayerIsOnWithItsDocksAndTheWholeMapOfRoutes) {
    app::ReadBotView(runtime.Scenes(), view);
    EXPECT_EQ(view.island, 0);
    EXPECT_FALSE(view.sailing);
    EXPECT_EQ(Standing(view), (std::vector<std::pair<Vector3, std::string>>{
                                  {Vector3(1.0f, 0.0f, 2.0f), "Wood"}, {Vector3(-2.0f, 0.0f, 0.0f), "Wood (cut down)"}}));
    ASSERT_EQ(view.groundItems.size(), 1u);
    EXPECT_EQ(view.groundItems[0].itemName, "Wood");
    ASSERT_EQ(view.docks.size(), 1u);
    EXPECT_EQ(view.docks[0].position, Vector3(6.0f, 0.0f, 0.0f)) << "where its stop point is";
    EXPECT_EQ(view.docks[0].toIsland, 1);
    EXPECT_EQ(view.routes, (std::vector<app::BotView::Route>{{0, 1}}));

    // The view is deliberately not cleared in between: the sizes of 1 below hold only if a read
    // replaces the earlier contents instead of adding to them.
    world->SetIsland(1);
    app::ReadBotView(runtime.Scenes(), view);
    EXPECT_EQ(view.island, 1);
    EXPECT_EQ(Standing(view), (std::vector<std::pair<Vector3, std::string>>{{Vector3(41.0f, 0.0f, 0.0f), "Stone"}}));
    ASSERT_EQ(view.groundItems.size(), 1u);
    EXPECT_EQ(view.groundItems[0].itemName, "Stone");
    ASSERT_EQ(view.docks.size(), 1u);
    EXPECT_EQ(view.docks[0].toIsland, 0) << "from the route's far end the boat goes back";
    EXPECT_EQ(view.routes.size(), 1u);
}

} // namespace
