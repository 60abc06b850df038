/*
 * Checks that executing a BuildingStopPointSetActive finds a building by key in the given world
 * and switches its stop point both ways, and that nothing changes when the key or the stop point
 * is absent.
 */
#include "game/buildings/building_stop_point_set_active.h"

#include <gtest/gtest.h>

#include "building_scene.h"

namespace {

TEST(BuildingStopPointSetActiveTest, SwitchesTheFirstStopPointUnderTheBuildingEvenWhenHidden) {
    buildings_test::BuildingScene scene;
    game::BuildingController& hut = scene.AddBuilding("Hut");
    scene.StartUp();
    // Gives the hut a site whose stop point starts inactive, so the switch to active below can
    // only come from Execute.
    hut.SetNotReady();
    engine::GameObject& stop = *hut.Construction()->stopPoint.Get();
    ASSERT_FALSE(stop.ActiveSelf());

    game::BuildingStopPointSetActive{.buildingKey = "Hut", .value = true}.Execute(scene.world);
    EXPECT_TRUE(stop.ActiveSelf());
    game::BuildingStopPointSetActive{.buildingKey = "Hut", .value = false}.Execute(scene.world);
    EXPECT_FALSE(stop.ActiveSelf());
}

TEST(BuildingStopPointSetActiveTest, AnUnknownKeyOrABuildingWithoutAStopPointChangesNothing) {
    buildings_test::BuildingScene scene;
    game::BuildingController& hut = scene.AddBuilding("Hut");
    // Without a saved record the hut stays disabled and has no site, so its key is found but no
    // stop point is.
    scene.StartUp();
    game::BuildingStopPointSetActive{.buildingKey = "Nowhere", .value = true}.Execute(scene.world);
    game::BuildingStopPointSetActive{.buildingKey = "Hut", .value = true}.Execute(scene.world);
    EXPECT_EQ(hut.Construction(), nullptr);
    EXPECT_FALSE(hut.building.Get()->ActiveSelf());
}

} // namespace
