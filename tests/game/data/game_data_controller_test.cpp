/*
 * Exercises the load and save cycle of GameDataController against a preference file. CreateOwner
 * loads the record as a scene batch closes, a test changes it through Data(), and a save follows
 * from a Save call, from losing focus or from destroying the owner. StoredOnDisk reopens the store
 * first, so the checks see what reached the file and not what is held in memory. Texts that are
 * unreadable, or readable only in part, must survive under a second key that carries the time.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/date_time.h"
#include "game/data/game_data_controller.h"
#include "game/data/game_data_json.h"
#include "support/scoped_preference_store.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

game::GameData AuthoredRecord() {
    game::GameData record;
    record.WorldData.Mission.MissionIndex = 3;
    return record;
}

class GameDataSaving : public ::testing::Test {
protected:
    // Builds the owner as a scene does: the authored record and the listener are in place before it loads.
    game::GameDataController& CreateOwner() {
        runtime.Scenes().BeginBatch();
        auto& owner = scene.CreateGameObject("GameData").AddComponent<game::GameDataController>();
        owner.SetData(AuthoredRecord());
        // Counting the loads lets a test tell one load from none or two.
        owner.OnLoaded().AddListener([this] { ++loadedCount; });
        runtime.Scenes().EndBatch();
        return owner;
    }

    // What a fresh launch would read back from disk.
    [[nodiscard]] std::string StoredOnDisk() {
        prefs.Reopen();
        return prefs.Store().GetString("GameData");
    }

    // Where a damaged record read at the fixed clock is kept.
    static std::string KeptKey() { return "GameData.corrupt-20261222T210455Z"; }

    void SetUp() override {
        // KeptKey spells out this instant: 21:04:55 on 22 December 2026 becomes 20261222T210455Z.
        // Change the two together.
        const std::int64_t now = engine::DateTime::FromUtc(2026, 12, 22, 21, 4, 55);
        engine::DateTime::SetClockForTesting([now] { return now; });
    }
    // The clock override is static and would otherwise outlast the test that set it.
    void TearDown() override { engine::DateTime::SetClockForTesting({}); }

    // Declared before the runtime and so destroyed after it, which keeps the store available while
    // scene objects are torn down.
    test_support::ScopedPreferenceStore prefs;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    int loadedCount = 0;
};

TEST_F(GameDataSaving, FirstStartKeepsTheAuthoredRecordAndWritesNothing) {
    game::GameDataController& owner = CreateOwner();
    EXPECT_EQ(game::GameDataController::Instance(), &owner);
    EXPECT_EQ(loadedCount, 1);
    ASSERT_NE(owner.Data(), nullptr);
    EXPECT_EQ(owner.Data()->WorldData.Mission.MissionIndex, 3);
    runtime.Step(Frame);
    // Checked after a step, so that a write put off until the next frame would be noticed too.
    EXPECT_FALSE(std::filesystem::exists(prefs.File()));
}

TEST_F(GameDataSaving, StoredRecordReplacesTheAuthoredOne) {
    game::GameData saved;
    saved.WorldData.CurrentIslandIndex = 2;
    prefs.Store().SetString("GameData", game::ToJson(saved));
    game::GameDataController& owner = CreateOwner();
    EXPECT_EQ(owner.Data()->WorldData.CurrentIslandIndex, 2);
    // The authored record had 3 here. Reading 0 shows that the stored record replaces it whole and
    // is not merged into it.
    EXPECT_EQ(owner.Data()->WorldData.Mission.MissionIndex, 0);
    EXPECT_EQ(loadedCount, 1);
}

TEST_F(GameDataSaving, LosingFocusWritesAndRegainingFocusDoesNot) {
    game::GameDataController& owner = CreateOwner();
    owner.Data()->WorldData.CurrentIslandIndex = 1;
    engine::Application::SetFocus(false);
    EXPECT_EQ(game::GameDataFromJson(StoredOnDisk()).Data.WorldData.CurrentIslandIndex, 1);

    // The 5 exists in memory only. Reading 1 from disk afterwards proves that regaining focus
    // wrote nothing.
    owner.Data()->WorldData.CurrentIslandIndex = 5;
    engine::Application::SetFocus(true);
    EXPECT_EQ(game::GameDataFromJson(StoredOnDisk()).Data.WorldData.CurrentIslandIndex, 1);
}

TEST_F(GameDataSaving, DestroyingTheOwnerWrites) {
    game::GameDataController& owner = CreateOwner();
    owner.Data()->WorldData.CurrentIslandIndex = 4;
    engine::Object::Destroy(owner.GetGameObject());
    // The owner is gone after this step, and the value set just before must have been written on
    // the way.
    runtime.Step(Frame);
    EXPECT_EQ(game::GameDataController::Instance(), nullptr);
    EXPECT_EQ(game::GameDataFromJson(StoredOnDisk()).Data.WorldData.CurrentIslandIndex, 4);
}

TEST_F(GameDataSaving, NoRecordWritesNothing) {
    game::GameDataController& owner = CreateOwner();
    // Without a record, Save must not even create the file.
    owner.ClearData();
    owner.Save();
    EXPECT_FALSE(std::filesystem::exists(prefs.File()));
}

TEST_F(GameDataSaving, UnreadableSaveIsKeptAsideAndTheGameStartsFromTheAuthoredRecord) {
    // The text breaks off inside the first item, so it cannot be parsed as a whole.
    const std::string damaged = "{\"Bag\":{\"Items\":[{\"ItemName\":\"Wood\",\"Count\":4";
    prefs.Store().SetString("GameData", damaged);
    // An unrelated key shows that rescuing the record leaves the rest of the store as it was.
    prefs.Store().SetString("sound", "kept");
    ASSERT_TRUE(prefs.Store().Save());
    prefs.Reopen();

    test_support::LogCapture log;
    game::GameDataController& owner = CreateOwner();
    EXPECT_EQ(loadedCount, 1);
    EXPECT_EQ(owner.Data()->WorldData.Mission.MissionIndex, 3);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"GameData", KeptKey(), prefs.File().string()}));

    // The next save replaces the record but not the copy of what the player had.
    ASSERT_TRUE(owner.Save());
    prefs.Reopen();
    EXPECT_EQ(prefs.Store().GetString(KeptKey()), damaged);
    EXPECT_EQ(game::GameDataFromJson(prefs.Store().GetString("GameData")).Kind, game::SavedTextKind::Record);
    EXPECT_EQ(prefs.Store().GetString("sound"), "kept");
}

TEST_F(GameDataSaving, ARecordReadWithDefaultsKeepsTheOriginalAside) {
    const std::string original = R"({"WorldData":{"CurrentIslandIndex":2,"Mission":{"MissionIndex":"four"}}})";
    prefs.Store().SetString("GameData", original);
    test_support::LogCapture log;
    game::GameDataController& owner = CreateOwner();
    EXPECT_EQ(owner.Data()->WorldData.CurrentIslandIndex, 2);
    // The string "four" is no index, so the field falls back to the record's default of 0 and not
    // to the authored 3.
    EXPECT_EQ(owner.Data()->WorldData.Mission.MissionIndex, 0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, {"GameData", KeptKey(), prefs.File().string()}));

    ASSERT_TRUE(owner.Save());
    // Compared before and after reopening: first the copy in memory, then the one that reached the
    // file.
    EXPECT_EQ(prefs.Store().GetString(KeptKey()), original);
    prefs.Reopen();
    EXPECT_EQ(prefs.Store().GetString(KeptKey()), original);
    EXPECT_EQ(game::GameDataFromJson(prefs.Store().GetString("GameData")).Data.WorldData.CurrentIslandIndex, 2);
}

// The clock stands still, so both passes arrive at the same key for the copy. The second must move
// on to the suffix -1 instead of overwriting the first.
TEST_F(GameDataSaving, ASecondUnreadableSaveInTheSameSecondKeepsTheFirstCopy) {
    for (const std::string damaged : {"{\"Bag\":", "[1, 2]"}) {
        prefs.Store().SetString("GameData", damaged);
        game::GameDataController& owner = CreateOwner();
        ASSERT_TRUE(owner.Save());
        // Each pass removes its owner, so the next one loads the newly stored text through a new
        // owner.
        engine::Object::Destroy(owner.GetGameObject());
        runtime.Step(Frame);
        prefs.Reopen();
    }
    EXPECT_EQ(prefs.Store().GetString(KeptKey()), "{\"Bag\":");
    EXPECT_EQ(prefs.Store().GetString(KeptKey() + "-1"), "[1, 2]");
}

TEST_F(GameDataSaving, AFailedSaveSaysWhy) {
    game::GameDataController& owner = CreateOwner();
    // Something that cannot be replaced where the file goes.
    std::filesystem::create_directories(prefs.File());
    const Quillon::SaveResult result = owner.Save();
    EXPECT_FALSE(result);
    // The message has to name the file, so that a reader of the error knows which path failed.
    EXPECT_NE(result.error.find(prefs.File().string()), std::string::npos) << result.error;

    owner.ClearData();
    // The directory still blocks the path, so success here means that no write was tried.
    EXPECT_TRUE(owner.Save()) << "no record, nothing to fail";
}

} // namespace
