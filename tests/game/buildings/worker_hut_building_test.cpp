/*
 * Checks that a WorkerHutBuilding makes one worker when its building is completed, either from
 * saved data at start-up or by deliveries in play. AddHut puts the hut on a test building and
 * counts OnWorkerCreated in `workers`. It has to run before StartUp, or the listener would miss a
 * worker made there.
 */
#include "game/buildings/worker_hut_building.h"

#include <gtest/gtest.h>

#include "building_scene.h"

namespace {

using buildings_test::BuildingScene;

class WorkerHutBuildingTest : public testing::Test {
protected:
    game::WorkerHutBuilding& AddHut() {
        game::BuildingController& building = scene.AddBuilding("Hut");
        scene.runtime.Scenes().BeginBatch();
        engine::GameObject& spawn = scene.scene.CreateGameObject("Spawn", &building.GetTransform());
        // The building stands at the origin, so this local offset is also the world position
        // expected of the worker.
        spawn.GetTransform().SetLocalPosition(engine::Vector3(1.0f, 0.0f, 2.0f));
        auto& hut = building.GetGameObject().AddComponent<game::WorkerHutBuilding>();
        hut.workerControllerTemplate = {"Worker", [](engine::GameObject&) {}};
        hut.spawnPoint = spawn.SelfRef();
        scene.runtime.Scenes().EndBatch();
        hut.OnWorkerCreated.AddListener([this](engine::GameObject&) { ++workers; });
        return hut;
    }

    BuildingScene scene;
    int workers = 0;
};

TEST_F(WorkerHutBuildingTest, AHutFinishedInAnEarlierGameGetsOneWorkerAtStartUp) {
    game::WorkerHutBuilding& hut = AddHut();
    scene.world.data.CompletedBuildingList.push_back("Hut");
    scene.StartUp();
    EXPECT_EQ(workers, 1);
    ASSERT_NE(hut.Worker(), nullptr);
    EXPECT_EQ(hut.Worker()->GetTransform().Position(), engine::Vector3(1.0f, 0.0f, 2.0f));
    // Entering the completed state again must not make a second worker.
    hut.Building()->InitCompletedState();
    EXPECT_EQ(workers, 1);
}

TEST_F(WorkerHutBuildingTest, AHutFinishedNowGetsOneWorkerOnCompletion) {
    game::WorkerHutBuilding& hut = AddHut();
    scene.StartUp();
    EXPECT_EQ(workers, 0);
    hut.Building()->SetReady();
    scene.Run(buildings_test::Frame);
    // Wood is only half of the cost, 4 of 8 units, so the worker has to wait for the stone.
    BuildingScene::Deliver(*hut.Building(), scene.wood, 4);
    EXPECT_EQ(workers, 0);
    BuildingScene::Deliver(*hut.Building(), scene.stone, 4);
    EXPECT_EQ(workers, 1);
    ASSERT_NE(hut.Worker(), nullptr);
}

} // namespace
