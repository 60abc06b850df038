/*
 * Follows a building from hidden, through a construction site, to finished, and checks its saved
 * record, its site, its visible object and whether it blocks walkers. The tests add buildings,
 * start the scene, switch them between ready and not ready, and deliver items. The building and
 * the saved world data are checked together, because each stage must show in both. The price is
 * four wood and four stone, and the last item delivered completes the building.
 */
#include "game/buildings/building_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "building_scene.h"

namespace {

using buildings_test::BuildingScene;
using game::BuildingState;
using game::BuildingType;
using Shown = std::vector<std::string>;

class BuildingControllerTest : public testing::Test {
protected:
    [[nodiscard]] static bool CountersShown(const game::BuildingController& building) {
        // Needs an existing site: the reference is taken without a null check, so tests call this
        // after SetReady.
        const game::BuildingConstructionController& site = *building.Construction();
        return site.canvas.Get()->ActiveSelf() && site.stopPoint.Get()->ActiveSelf();
    }
    [[nodiscard]] static Shown Counters(const game::BuildingController& building) {
        auto& requirement = *building.Construction()->Requirement();
        return requirements_test::Counters(*requirement.layoutRect.Get());
    }
    [[nodiscard]] static bool Blocks(const game::BuildingController& building) {
        return building.GetGameObject().GetComponent<engine::NavMeshObstacle>()->IsEnabled();
    }
    [[nodiscard]] static bool ShowsFinished(const game::BuildingController& building) {
        return building.building.Get()->ActiveSelf();
    }
    [[nodiscard]] const game::BuildingConstructionData* Record(const std::string& key) {
        return game::FindBuildingData(scene.world.data, key);
    }
    // Pays the whole price, so the building must already have a site to take the deliveries.
    void Finish(game::BuildingController& building) {
        BuildingScene::Deliver(building, scene.wood, 4);
        BuildingScene::Deliver(building, scene.stone, 4);
    }

    BuildingScene scene;
};

TEST_F(BuildingControllerTest, AHiddenBuildingShowsNothingAndHasNoRecord) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    // Starting up with no saved record leaves the building hidden; neither a site nor a record is
    // made until SetReady.
    scene.StartUp();
    EXPECT_FALSE(ShowsFinished(hut));
    EXPECT_FALSE(Blocks(hut));
    EXPECT_EQ(hut.Construction(), nullptr);
    EXPECT_EQ(Record("Hut"), nullptr);
}

TEST_F(BuildingControllerTest, SetReadyMakesTheRecordAndASiteWithCountersThatSetNotReadyHidesButKeeps) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    scene.StartUp();
    hut.SetReady();
    scene.Run(buildings_test::Frame);
    ASSERT_NE(Record("Hut"), nullptr);
    EXPECT_EQ(Record("Hut")->State, BuildingState::Ready);
    ASSERT_NE(hut.Construction(), nullptr);
    EXPECT_TRUE(CountersShown(hut));
    EXPECT_TRUE(Blocks(hut)) << "a site blocks walking when its building does";
    EXPECT_FALSE(ShowsFinished(hut));
    // The counters give what is still missing, not what was delivered: after three wood, "wood 4"
    // becomes "wood 1" below.
    EXPECT_EQ(Counters(hut), (Shown{"wood 4", "stone 4"}));

    BuildingScene::Deliver(hut, scene.wood, 3);
    game::BuildingConstructionController* site = hut.Construction();
    // Going back to not ready hides the counters and the stop point but keeps the site object and
    // the three wood, so a later SetReady picks up where it stopped.
    hut.SetNotReady();
    EXPECT_EQ(hut.Construction(), site) << "the same site";
    EXPECT_EQ(Record("Hut")->State, BuildingState::NotReady);
    EXPECT_FALSE(site->canvas.Get()->ActiveSelf());
    EXPECT_FALSE(site->stopPoint.Get()->ActiveSelf());
    EXPECT_TRUE(site->meshes.Get()->ActiveSelf()) << "the visuals stay in every state";
    ASSERT_EQ(Record("Hut")->CollectedItems.size(), 1U);
    EXPECT_EQ(Record("Hut")->CollectedItems[0].Count, 3);

    hut.SetReady();
    EXPECT_TRUE(CountersShown(hut));
    EXPECT_EQ(Counters(hut), (Shown{"wood 1", "stone 4"}));
}

TEST_F(BuildingControllerTest, SetReadyTwiceMakesOneSiteAndOneRecord) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    scene.StartUp();
    hut.SetReady();
    game::BuildingConstructionController* site = hut.Construction();
    hut.SetReady();
    EXPECT_EQ(hut.Construction(), site);
    EXPECT_EQ(scene.world.data.BuildingConstructionList.size(), 1U);
    // Counting the children catches a second site that Construction, which returns a single one,
    // would not reveal.
    EXPECT_EQ(hut.GetTransform().ChildCount(), 2U) << "the finished object and one site";
}

TEST_F(BuildingControllerTest, DeliveringEverythingFinishesTheBuildingForGood) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    int finished = 0;
    hut.OnInitCompletedEvent().AddListener([&finished] { ++finished; });
    scene.StartUp();
    hut.SetReady();
    scene.Run(buildings_test::Frame);
    game::BuildingConstructionController* site = hut.Construction();
    int siteCompleted = 0;
    // The site exists from SetReady on, so its event can be listened to no earlier than here; the
    // building's own event is hooked up before StartUp.
    site->OnCompletedEvent().AddListener([&siteCompleted] { ++siteCompleted; });
    BuildingScene::Deliver(hut, scene.wood, 4);
    // Seven of eight items are in now, so the building must not count as completed yet.
    BuildingScene::Deliver(hut, scene.stone, 3);
    EXPECT_FALSE(hut.IsCompleted());
    // The last item completes everything within this call: the checks below run without another
    // frame.
    BuildingScene::Deliver(hut, scene.stone, 1);

    EXPECT_TRUE(hut.IsCompleted());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(siteCompleted, 1);
    EXPECT_TRUE(ShowsFinished(hut));
    EXPECT_EQ(Record("Hut"), nullptr);
    EXPECT_EQ(scene.world.data.CompletedBuildingList, (std::vector<std::string>{"Hut"}));
    EXPECT_EQ(scene.haptics->Played(), (std::vector<engine::HapticPattern>{engine::HapticPattern::Success}));
    EXPECT_FALSE(site->meshes.Get()->ActiveSelf());
    EXPECT_FALSE(site->stopPoint.Get()->ActiveSelf());

    // Once the key is in the completed list, both calls must leave the building alone: no new
    // record and no second completion event.
    hut.SetReady();
    hut.SetNotReady();
    EXPECT_EQ(Record("Hut"), nullptr) << "a finished building makes no new record";
    EXPECT_EQ(finished, 1);

    // The finished site hides at once, but its object lives on for the delay, so the reference to
    // it stays usable above and must not be used from here on.
    scene.Run(game::BuildingConstructionController::DestroyDelaySeconds + 0.1f);
    EXPECT_EQ(hut.Construction(), nullptr) << "the site is gone a while after";
    EXPECT_TRUE(ShowsFinished(hut));
}

TEST_F(BuildingControllerTest, TheTypeSaysHowTheFinishedBuildingLooksToWalkers) {
    struct Case {
        BuildingType type;
        // Whether the building may block walkers at all. The site follows this flag for each type
        // in the table; the finished building blocks when the flag is set and the type is
        // Structure.
        bool enableObstacle;
        bool shown;
        bool blocks;
    };
    const Case cases[] = {
        {BuildingType::Structure, true, true, true},   {BuildingType::Structure, false, true, false},
        {BuildingType::Block, true, true, false},      {BuildingType::Block, false, true, false},
        {BuildingType::RemoveBlock, true, false, false}, {BuildingType::RemoveBlock, false, false, false},
    };
    for (const Case& c : cases) {
        // The cases share one scene and one saved world, so each needs keys of its own: a repeated
        // key would find an earlier case's completed entry.
        const std::string key = "B" + std::to_string(static_cast<int>(c.type)) + (c.enableObstacle ? "on" : "off");
        SCOPED_TRACE(key);
        game::BuildingController& paid = scene.AddBuilding(key, c.type, c.enableObstacle);
        // Reaches the finished state the other way, from the saved completed list. The loop below
        // demands the same look and blocking from it as from the building paid for in play.
        game::BuildingController& earlier = scene.AddBuilding(key + "-earlier", c.type, c.enableObstacle);
        scene.world.data.CompletedBuildingList.push_back(earlier.Key());
        scene.StartUp();
        paid.SetReady();
        EXPECT_EQ(Blocks(paid), c.enableObstacle) << "under construction";
        scene.Run(buildings_test::Frame);
        Finish(paid);
        for (const game::BuildingController* building : {&paid, &earlier}) {
            EXPECT_TRUE(building->IsCompleted());
            EXPECT_EQ(ShowsFinished(*building), c.shown);
            EXPECT_EQ(Blocks(*building), c.blocks);
        }
    }
}

TEST_F(BuildingControllerTest, ARecordSavedWithEverythingInTheAirFinishesAtStartUp) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    game::BuildingConstructionData& record = game::GetBuildingData(scene.world.data, "Hut");
    record.State = BuildingState::Ready;
    // The record holds the full price though the building was never marked completed. StartUp must
    // do the finishing: show the building, add its key to the completed list and drop the record.
    record.CollectedItems = {{scene.wood, 4}, {scene.stone, 4}};
    scene.StartUp();
    EXPECT_TRUE(hut.IsCompleted());
    EXPECT_TRUE(ShowsFinished(hut));
    EXPECT_EQ(scene.world.data.CompletedBuildingList, (std::vector<std::string>{"Hut"}));
    EXPECT_TRUE(scene.world.data.BuildingConstructionList.empty());
}

TEST_F(BuildingControllerTest, WithoutAWorldAReadyCallChangesNothing) {
    game::BuildingController& hut = scene.AddBuilding("Hut");
    scene.StartUp();
    // The building was added and started while a world was set, so what is tested is the ready
    // call alone.
    game::IBuildingWorld::SetCurrent(nullptr);
    hut.SetReady();
    EXPECT_EQ(hut.Construction(), nullptr);
    // The current world is shared static state, so it is put back before the fixture is torn down.
    game::IBuildingWorld::SetCurrent(&scene.world);
}

} // namespace
