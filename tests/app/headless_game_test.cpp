#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/game_process.h"
#include "engine/platform/preference_store.h"
#include "game/data/game_data_json.h"
#include "support/test_support.h"

namespace {

using app_test::RunGame;
using app_test::RunResult;

class HeadlessGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("ISLEWRIGHT_HEADLESS_BIN") == nullptr) {
            GTEST_SKIP() << "ISLEWRIGHT_HEADLESS_BIN is not set; ctest sets it";
        }
    }
    test_support::TempFolder data;
};

TEST_F(HeadlessGame, RunsTheFramesPrintsEachSecondAndSavesOnTheWayOut) {
    const RunResult run = RunGame("--headless --frames 150", data.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("second 1: frame 60"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("second 2: frame 120"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("second 3"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("bag 0/10"), std::string::npos) << run.output;

    engine::PreferenceStore store(data / "prefs.json");
    EXPECT_EQ(game::GameDataFromJson(store.GetString("GameData")).Kind, game::SavedTextKind::Record);
    EXPECT_TRUE(std::filesystem::exists(data / "islewright.log"));
}

TEST_F(HeadlessGame, ASecondRunLoadsWhatTheFirstSaved) {
    ASSERT_EQ(RunGame("--headless --frames 1", data.Path()).status, 0);
    {
        engine::PreferenceStore store(data / "prefs.json");
        game::GameData record = game::GameDataFromJson(store.GetString("GameData")).Data;
        record.WorldData.CurrentIslandIndex = 1;
        store.SetString("GameData", game::ToJson(record));
        ASSERT_TRUE(store.Save());
    }
    ASSERT_EQ(RunGame("--headless --frames 1", data.Path()).status, 0);
    engine::PreferenceStore store(data / "prefs.json");
    EXPECT_EQ(game::GameDataFromJson(store.GetString("GameData")).Data.WorldData.CurrentIslandIndex, 1);
}

TEST_F(HeadlessGame, DemoWalkSteersThePlayerByTheScriptedJoystickAndSavesNothing) {
    const RunResult run = RunGame("--headless --demo-walk --frames 300", data.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("second 1: player at ("), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("second 2: player at (5."), std::string::npos) << "about 5.8 units right after 2 s\n"
                                                                             << run.output;
    EXPECT_NE(run.output.find("walking"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
}

TEST_F(HeadlessGame, BadArgumentsAreRefused) {
    EXPECT_EQ(RunGame("--frames lots", data.Path()).status, 2);
    EXPECT_EQ(RunGame("--fly", data.Path()).status, 2);
    EXPECT_EQ(RunGame("--demo-walk", data.Path()).status, 2) << "the demo walk runs headless only";
}

} // namespace
