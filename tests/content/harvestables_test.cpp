/*
 * Checks the trees and rocks of a built scene: that their settings match the design data, that
 * blows strip them piece by piece, and that a felled tree opens its spot to walkers until it
 * regrows. The tests share a fixture that supplies the scene, the design data and lookups by
 * object name. Damage goes in through FragileObject, and its effects are read from the object's
 * parts, its collider and the navigation mesh. Only the regrowth test needs time to pass.
 */
#include "content/harvestables.h"

#include <gtest/gtest.h>

#include "content/first_island_scene.h"
#include "content/low_poly_models.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "game/services/game_layers.h"
#include "game/tiles/part_controller.h"
#include "game/weapons/fragile_object.h"

namespace {

using HarvestablesTest = island_test::FirstIslandScene;

TEST_F(HarvestablesTest, TreesAndRocksTakeTheirRewardToolsAndHealthFromDesignData) {
    // The expected counts come from what the design places, so adding a tree to an island does not
    // break the test.
    const struct {
        const char* object;
        std::size_t count;
    } kinds[] = {{"Tree", PlacedCount("Tree")}, {"Rock", PlacedCount("Rock")}};
    for (const auto& expected : kinds) {
        SCOPED_TRACE(expected.object);
        const content::HarvestableKind& kind = *design->FindHarvestableKind(expected.object);
        const auto objects = Built(expected.object);
        ASSERT_EQ(objects.size(), expected.count);
        for (const engine::GameObject* object : objects) {
            const auto* fragile = object->GetComponent<game::FragileObject>();
            ASSERT_NE(fragile, nullptr);
            EXPECT_EQ(fragile->rewardItem, kind.RewardItem);
            EXPECT_EQ(fragile->WeaponTypes, kind.WeaponTypes);
            EXPECT_FLOAT_EQ(fragile->MaxHealth(), kind.MaxHealth);
            EXPECT_FLOAT_EQ(fragile->bornTime, kind.BornTime);
            // Hidden ones come to life with their tile.
            EXPECT_EQ(fragile->IsLive(), object->ActiveInHierarchy());
            EXPECT_EQ(object->Layer(), game::GameLayers::Harvestable);
            EXPECT_TRUE(object->GetComponent<engine::Collider>()->IsEnabled());
            const auto* obstacle = object->GetComponent<engine::NavMeshObstacle>();
            ASSERT_NE(obstacle, nullptr);
            EXPECT_EQ(obstacle->Shape(), engine::NavMeshObstacleShape::Cylinder);
            // The model that regrows is the body, not the placed root, whose scale stays its own.
            ASSERT_NE(fragile->body.Get(), nullptr);
            EXPECT_EQ(fragile->body->GetTransform().Parent(), &object->GetTransform());
        }
    }
}

TEST_F(HarvestablesTest, SomethingStaysInViewUntilTheLastBlow) {
    for (const char* name : {"Tree", "Rock"}) {
        SCOPED_TRACE(name);
        engine::GameObject& object = *Named(name).front();
        auto& fragile = *object.GetComponent<game::FragileObject>();
        const auto& parts = *object.GetComponent<game::PartController>();
        int lastCount = parts.ActivePartCount();
        int blows = 0;
        while (fragile.IsLive()) {
            fragile.TakeDamage(20.0f);
            ++blows;
            // Compared as two truths: a live object must show at least one piece, and a dead one
            // must show none. A blow may leave the number of pieces unchanged but may not raise
            // it.
            EXPECT_EQ(parts.ActivePartCount() > 0, fragile.IsLive()) << "after blow " << blows;
            EXPECT_LE(parts.ActivePartCount(), lastCount);
            lastCount = parts.ActivePartCount();
        }
        // Five blows of 20 make 100, so if damage comes straight off health, MaxHealth must lie
        // above 80 and be at most 100.
        EXPECT_EQ(blows, 5);
    }
}

TEST_F(HarvestablesTest, WalkersGoRoundTreesAndThroughWhereOneHasBeenFelled) {
    engine::GameObject& tree = *Named("Tree").front();
    const engine::Vector3 trunk = tree.GetTransform().Position();
    engine::NavMeshHit hit;
    // The reach of 0.1 is kept small, so that floor beside the trunk does not count as the trunk's
    // own spot.
    EXPECT_FALSE(engine::NavMesh::SamplePosition(trunk, hit, 0.1f, engine::NavMesh::AllAreas));

    auto& fragile = *tree.GetComponent<game::FragileObject>();
    // Damage equal to the present health fells the tree in one blow, whatever MaxHealth the design
    // sets.
    fragile.TakeDamage(fragile.Health());
    // No frame runs after the blow, so the way must be open and the collider off at once.
    EXPECT_TRUE(engine::NavMesh::SamplePosition(trunk, hit, 0.1f, engine::NavMesh::AllAreas));
    EXPECT_FALSE(tree.GetComponent<engine::Collider>()->IsEnabled());

    // The 0.6 seconds beyond bornTime leave time for the body to grow back to its full height,
    // checked below.
    Steps(static_cast<int>((fragile.bornTime + 0.6f) / island_test::Frame));
    EXPECT_TRUE(fragile.IsLive());
    EXPECT_FALSE(engine::NavMesh::SamplePosition(trunk, hit, 0.1f, engine::NavMesh::AllAreas));
    EXPECT_FLOAT_EQ(fragile.body->GetTransform().LocalScale().y, 1.0f);
}

} // namespace
