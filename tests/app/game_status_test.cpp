/*
 * Compares the status line written by app::WriteStatusJson with the exact text expected, then
 * checks the two fields that can be null in their other state.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/game_status.h"

namespace {

TEST(GameStatus, JsonIsOneObjectOnOneLineWithEveryField) {
    app::GameStatus status;
    status.simulatedSeconds = 2;
    status.gameTime = 2;
    // The quotes in the second name must come out escaped, and an item with a count of 0 is still
    // listed.
    status.bag = {{"Wood", 3}, {"Odd \"name\"", 0}};
    status.bagCount = 3;
    status.capacity = 10;
    status.buildings = 1;
    status.player = engine::Vector3(1.5f, 0.0f, -2.0f);
    status.coins = 7;
    status.upgrades = {{"Bag Capacity", 2}};
    status.storages = {{"Shed", 12}};
    std::ostringstream out;
    app::WriteStatusJson(out, status);
    EXPECT_EQ(out.str(), "{\"t\":2,\"time\":2,\"island\":0,\"mission\":null,\"bag\":{\"Wood\":3,\"Odd \\\"name\\\"\":0},"
                         "\"capacity\":10,\"tiles\":0,\"buildings\":1,\"workers\":0,\"player\":[1.5,0,-2],"
                         "\"coins\":7,\"upgrades\":{\"Bag Capacity\":2},\"storages\":{\"Shed\":12}}\n");

    // Mission was null above and the player had a position; here the two swap, so both forms of
    // each are covered.
    status.mission = 4;
    status.player.reset();
    std::ostringstream later;
    app::WriteStatusJson(later, status);
    EXPECT_NE(later.str().find("\"mission\":4,"), std::string::npos) << later.str();
    EXPECT_NE(later.str().find("\"player\":null,"), std::string::npos) << later.str();
}

} // namespace
