/*
 * Tests the life of a harvestable object: standing, losing pieces under damage, destroyed, growing
 * back and standing again. TakeDamage lowers the health, hides pieces in proportion, drops reward
 * items, raises the damage event and bursts the hit effect, but does so only while the object is
 * live. Being live needs health, an active object and finished growth, and the collider follows it
 * through destruction and regrowth, while the navigation obstacle returns earlier.
 */
#include "game/weapons/fragile_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "harvest_scene.h"

namespace {

using harvest_test::Frame;
using harvest_test::PieceCount;

class FragileObjectTest : public harvest_test::HarvestScene {
protected:
    FragileObjectTest() {
        tree.onDamage.AddListener([this](float damage) { damages.push_back(damage); });
        // Setting the template after the object has been woken is early enough, because the effect
        // is not made until the first hit.
        tree.particleTemplate = {"Chips", [](engine::GameObject& root) {
                                     root.AddComponent<engine::ParticleSystem>().SetBurstCount(3);
                                 }};
    }

    // The hit effect's particles, or null before the first hit made the effect.
    [[nodiscard]] engine::ParticleSystem* Chips() const {
        return tree.GetGameObject().GetComponentInChildren<engine::ParticleSystem>();
    }

    [[nodiscard]] bool ColliderOn() const { return tree.GetGameObject().GetComponent<engine::Collider>()->IsEnabled(); }
    [[nodiscard]] bool ObstacleOn() const {
        return tree.GetGameObject().GetComponent<engine::NavMeshObstacle>()->IsEnabled();
    }
    [[nodiscard]] float BodyScale() const { return tree.body->GetTransform().LocalScale().x; }

    // Takes all its health in one blow.
    void Fell() { tree.TakeDamage(tree.Health()); }

    game::FragileObject& tree = MakeHarvestable("Tree", {0.0f, 0.0f, 1.0f}, axe, wood);
    std::vector<float> damages;
};

TEST_F(FragileObjectTest, StandsWithFullHealthWhenCreated) {
    EXPECT_FLOAT_EQ(tree.Health(), 100.0f);
    EXPECT_TRUE(tree.IsLive());
    EXPECT_TRUE(ColliderOn());
    EXPECT_TRUE(ObstacleOn());
    EXPECT_EQ(ShownPieces(tree), PieceCount);
    tree.GetGameObject().SetActive(false);
    EXPECT_FALSE(tree.IsLive()) << "a switched-off object cannot be hit";
}

TEST_F(FragileObjectTest, EveryFifthOfItsHealthTakesOnePieceAndDropsOneItemUntilTheLastDestroysIt) {
    for (int hit = 1; hit <= PieceCount; ++hit) {
        SCOPED_TRACE(hit);
        tree.TakeDamage(20.0f);
        // With 100 health in five pieces, the third hit leaves 40 health, 2 pieces shown and 3
        // items dropped.
        EXPECT_FLOAT_EQ(tree.Health(), 100.0f - 20.0f * static_cast<float>(hit));
        EXPECT_EQ(ShownPieces(tree), PieceCount - hit);
        EXPECT_EQ(Dropped(wood), hit);
        EXPECT_EQ(tree.IsLive(), hit < PieceCount);
        EXPECT_EQ(ColliderOn(), hit < PieceCount);
        EXPECT_EQ(ObstacleOn(), hit < PieceCount) << "the way through is open while it is gone";
    }
    // The destroying blow raises the event like the others, so there are five entries and not
    // four.
    EXPECT_EQ(damages, std::vector<float>(PieceCount, 20.0f));
    EXPECT_EQ(Dropped(stone), 0);
}

TEST_F(FragileObjectTest, AHitOnADestroyedObjectDoesNothing) {
    Fell();
    ASSERT_NE(Chips(), nullptr);
    EXPECT_TRUE(Chips()->IsAlive()) << "the blow burst the hit effect";
    // Silences the first burst, so that particles alive after the next blow could come only from
    // that blow.
    Chips()->Stop();
    const int dropped = Dropped(wood);
    tree.TakeDamage(20.0f);
    EXPECT_FLOAT_EQ(tree.Health(), 0.0f);
    EXPECT_EQ(Dropped(wood), dropped);
    EXPECT_EQ(damages.size(), 1u) << "no damage event for the ignored hit";
    EXPECT_FALSE(Chips()->IsAlive()) << "no hit effect either";
}

TEST_F(FragileObjectTest, GrowsBackAfterItsBornTimeAndIsLiveOnlyOnceGrown) {
    tree.bornTime = 1.0f;
    // Regrowth gives the fixed full health, whatever the maximum.
    tree.SetMaxHealth(250.0f);
    // Fell strikes with the current health, so it destroys the object whatever the raised maximum
    // did to that health.
    Fell();
    // A born time of 1 second is 60 frames: at 55 the object is still gone, and ten more steps
    // bring it just into its growth.
    Steps(55);
    EXPECT_FALSE(ObstacleOn());
    EXPECT_EQ(ShownPieces(tree), 0);

    Steps(10);
    EXPECT_TRUE(ObstacleOn()) << "the obstacle returns as it starts to grow";
    EXPECT_EQ(ShownPieces(tree), PieceCount);
    EXPECT_LT(BodyScale(), 1.0f);
    EXPECT_FALSE(tree.IsLive());
    EXPECT_LE(tree.Health(), 0.0f);
    EXPECT_FALSE(ColliderOn());
    const int dropped = Dropped(wood);
    tree.TakeDamage(20.0f);
    EXPECT_EQ(Dropped(wood), dropped) << "a growing object cannot be hit";

    // Growing takes about half a second, some 30 frames. The cast drops any fraction, and the two
    // extra frames make up for it.
    Steps(static_cast<int>(0.5f / Frame) + 2);
    EXPECT_TRUE(tree.IsLive());
    EXPECT_FLOAT_EQ(tree.Health(), 100.0f);
    EXPECT_TRUE(ColliderOn());
    EXPECT_FLOAT_EQ(BodyScale(), 1.0f);
}

} // namespace
