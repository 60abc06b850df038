/*
 * Checks that the game record is on disk before a push of SDL's background or termination event
 * returns, without an event loop. A LifecycleSave acts for as long as it lives. The tests change
 * the island index in the owner's live data, push events, and then look at the file through a
 * separate PreferenceStore or check that it does not exist.
 */
#include "app/lifecycle_save.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>

#include "engine/core/application.h"
#include "game/data/game_data_json.h"
#include "support/game_record_scene.h"

namespace {

class LifecycleSaving : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override {
        SDL_Quit();
        engine::Application::Reset();
    }

    // What a fresh launch would read from disk.
    [[nodiscard]] int StoredIsland() const {
        const engine::PreferenceStore disk(world.store.File());
        return game::GameDataFromJson(disk.GetString("GameData")).Data.WorldData.CurrentIslandIndex;
    }

    items_test::GameRecordScene world;
};

TEST_F(LifecycleSaving, BackgroundAndTerminationSaveInsideTheWatchOnThePushingThread) {
    game::GameDataController& owner = world.CreateOwner({});
    const app::LifecycleSave lifecycle;
    int island = 0;
    for (const SDL_EventType type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_TERMINATING}) {
        SCOPED_TRACE(type);
        // Clears what the previous turn left, so IsQuitting below answers for this event alone.
        engine::Application::Reset();
        // The index is 1, then 2, so a save left from the first turn cannot pass for the second.
        owner.Data()->WorldData.CurrentIslandIndex = ++island;
        // Pushed as Android's UI thread does, and never polled: the loop may not run again.
        std::thread system([type] {
            SDL_Event event{};
            event.type = type;
            SDL_PushEvent(&event);
        });
        system.join();
        EXPECT_EQ(StoredIsland(), island);
        EXPECT_EQ(engine::Application::IsQuitting(), type == SDL_APP_TERMINATING);
        // The event is still queued for the loop.
        SDL_Event queued{};
        EXPECT_EQ(SDL_PeepEvents(&queued, 1, SDL_GETEVENT, type, type), 1);
    }
}

TEST_F(LifecycleSaving, OtherEventsAndARemovedWatchSaveNothing) {
    game::GameDataController& owner = world.CreateOwner({});
    owner.Data()->WorldData.CurrentIslandIndex = 3;
    {
        // Alive for the foreground event only; the background event after this block must find no
        // watch.
        const app::LifecycleSave lifecycle;
        SDL_Event event{};
        event.type = SDL_APP_DIDENTERFOREGROUND;
        SDL_PushEvent(&event);
    }
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
    EXPECT_FALSE(std::filesystem::exists(world.store.File()));
    EXPECT_TRUE(engine::Application::HasFocus());
}

} // namespace
