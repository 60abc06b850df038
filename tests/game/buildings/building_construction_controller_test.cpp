/*
 * Checks what a construction site shows for the items delivered so far: its parts, its equipment
 * and its counters. Most tests write a saved record before the scene starts up, so the site is
 * restored from it, and some then deliver more and run time forward. The number of parts follows
 * the delivered share of the whole price, which is four wood and four stone. Parts pop in and
 * equipment shrinks over time, so the helpers read object scales as well as active flags.
 */
#include "game/buildings/building_construction_controller.h"

#include <gtest/gtest.h>

#include "building_scene.h"

namespace {

using buildings_test::BuildingScene;
using buildings_test::Frame;

class BuildingConstructionControllerTest : public testing::Test {
protected:
    [[nodiscard]] static game::PartController& Parts(const game::BuildingController& building) {
        return *building.Construction()->GetGameObject().GetComponent<game::PartController>();
    }
    // Counts a part when it is active and its x scale is exactly 1, so one still growing is left
    // out. That separates what is visible at full size from ActivePartCount.
    [[nodiscard]] static int PartsShown(const game::BuildingController& building) {
        int shown = 0;
        for (const game::PartController::Part& part : Parts(building).Parts()) {
            const engine::GameObject& object = *part.partObject.Get();
            shown += object.ActiveSelf() && object.GetTransform().LocalScale().x == 1.0f ? 1 : 0;
        }
        return shown;
    }
    [[nodiscard]] static engine::GameObject& Equipment(const game::BuildingController& building) {
        // The search has to include inactive objects, since a restored site may have its equipment
        // switched off already.
        return building.Construction()->GetGameObject().GetComponentInChildren<game::ConstructionEquipmentObject>(true)->GetGameObject();
    }
    // The record must be filled before StartUp, which is when the building reads it. With 4 wood
    // out of 8 items the site comes back half built; with 0 it comes back untouched.
    game::BuildingController& Restored(int woodDelivered) {
        game::BuildingController& hut = scene.AddBuilding("Hut");
        game::BuildingConstructionData& record = game::GetBuildingData(scene.world.data, "Hut");
        record.State = game::BuildingState::Ready;
        record.CollectedItems = {{scene.wood, woodDelivered}};
        scene.StartUp();
        return hut;
    }

    BuildingScene scene;
};

TEST_F(BuildingConstructionControllerTest, ASiteRestoredHalfBuiltShowsHalfItsPartsAtOnceAndNoEquipment) {
    game::BuildingController& hut = Restored(4);
    ASSERT_NE(hut.Construction(), nullptr);
    EXPECT_EQ(Parts(hut).ActivePartCount(), buildings_test::PartCount / 2);
    EXPECT_EQ(PartsShown(hut), buildings_test::PartCount / 2) << "full size at once, no pop";
    EXPECT_FALSE(Equipment(hut).ActiveSelf());
}

TEST_F(BuildingConstructionControllerTest, AnUntouchedSiteKeepsItsEquipmentUntilTheFirstPartShowsThenItShrinksAway) {
    game::BuildingController& hut = Restored(0);
    scene.Run(Frame);
    engine::GameObject& equipment = Equipment(hut);
    EXPECT_TRUE(equipment.ActiveSelf());
    EXPECT_EQ(PartsShown(hut), 0);

    BuildingScene::Deliver(hut, scene.wood, 1);
    EXPECT_EQ(Parts(hut).ActivePartCount(), 0) << "an eighth shows no quarter yet";
    scene.Run(0.5f);
    EXPECT_EQ(equipment.GetTransform().LocalScale().x, 1.0f);

    // Two of eight items make a quarter, which is enough for the first part and sets off the
    // shrinking.
    BuildingScene::Deliver(hut, scene.wood, 1);
    EXPECT_EQ(Parts(hut).ActivePartCount(), 1);
    scene.Run(game::ConstructionEquipmentObject::ShrinkSeconds + 0.1f);
    EXPECT_NEAR(equipment.GetTransform().LocalScale().x, 0.0f, 1e-4f);

    // Later parts do not start it again.
    equipment.GetTransform().SetLocalScale(engine::Vector3(1.0f));
    BuildingScene::Deliver(hut, scene.wood, 2);
    scene.Run(0.5f);
    EXPECT_EQ(equipment.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(BuildingConstructionControllerTest, ARestoredNotReadySiteHidesItsCountersAndTheRecordStaysPut) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    game::BuildingConstructionData& record = game::GetBuildingData(scene.world.data, "Hut");
    record.State = game::BuildingState::NotReady;
    // The two stones must survive the restore, even though a site that is not ready hides its
    // counters and stop point.
    record.CollectedItems = {{scene.stone, 2}};
    scene.StartUp();
    const game::BuildingConstructionController& site = *hut.Construction();
    EXPECT_FALSE(site.canvas.Get()->ActiveSelf());
    EXPECT_FALSE(site.stopPoint.Get()->ActiveSelf());
    EXPECT_TRUE(site.meshes.Get()->ActiveSelf());
    ASSERT_NE(site.BuildingConstructionData(), nullptr);
    EXPECT_EQ(site.BuildingConstructionData()->CollectedItems[0].Count, 2);
}

TEST_F(BuildingConstructionControllerTest, TheSiteIsPlacedOnItsBuildingAndPointsAreItsOwn) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    // The building stands away from the origin, so a site left at the world's origin would show a
    // local position other than zero.
    hut.GetTransform().SetLocalPosition(engine::Vector3(3.0f, 0.0f, -2.0f));
    scene.StartUp();
    hut.SetReady();
    const engine::Transform& site = hut.Construction()->GetTransform();
    EXPECT_EQ(site.Parent(), &hut.GetTransform());
    EXPECT_EQ(site.LocalPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(hut.Construction()->Building(), &hut);
}

} // namespace
