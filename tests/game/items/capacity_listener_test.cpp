/*
 * Checks that a CapacityListener follows one value at a time and that no callback arrives once it
 * has stopped. Both tests count callbacks in `calls` and provoke them with SetLevel; a repeated
 * Stop and a null value must both pass without effect.
 */
#include "game/items/capacity_listener.h"

#include <gtest/gtest.h>

#include "game/progression/bag_capacity.h"

namespace {

class CapacityListenerTest : public testing::Test {
protected:
    game::LevelRequirementList levels{"Levels", {{1.0f, nullptr, 0}, {2.0f, nullptr, 0}}};
    game::BagCapacity first{"First", "", &levels};
    game::BagCapacity second{"Second", "", &levels};
    game::CapacityListener listener;
    int calls = 0;
};

TEST_F(CapacityListenerTest, ListeningAgainMovesTheSubscription) {
    listener.Listen(&first, [this] { ++calls; });
    listener.Listen(&second, [this] { ++calls; });

    first.SetLevel(1);
    second.SetLevel(1);

    // Both levels changed, but only the second value still had a subscriber.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first.OnValueChanged.HasListeners());
}

TEST_F(CapacityListenerTest, StopEndsTheSubscriptionAndANullValueIsIgnored) {
    listener.Listen(&first, [this] { ++calls; });
    listener.Stop();
    listener.Stop();
    first.SetLevel(1);

    listener.Listen(nullptr, [this] { ++calls; });
    listener.Stop();

    EXPECT_EQ(calls, 0);
}

} // namespace
