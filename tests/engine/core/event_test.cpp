/*
 * Checks that an event tolerates listeners that change its list while it is being raised.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event.h"

namespace {

TEST(Event, ListenersAddedOrRemovedDuringARaiseAreSafe) {
    engine::Event<int> event;
    std::vector<int> calls;
    // Captured by reference, because the first listener is added before the second one's id
    // exists.
    engine::Event<int>::ListenerId second = 0;
    event.AddListener([&](int v) {
        calls.push_back(v);
        event.RemoveListener(second);
        event.AddListener([&](int w) { calls.push_back(100 + w); });
    });
    second = event.AddListener([&](int v) { calls.push_back(-v); });

    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1})) << "removed before its turn, added after the raise began";
    calls.clear();
    event.Invoke(2);
    // The listener added in the first raise now runs, and the one added in this raise waits.
    // Removing the same id again changes nothing, so three listeners remain.
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
    EXPECT_EQ(event.ListenerCount(), 3u);
}

TEST(Event, ListenerMayRemoveItselfWhileRunning) {
    engine::Event<> event;
    int count = 0;
    engine::Event<>::ListenerId self = 0;
    self = event.AddListener([&] {
        ++count;
        event.RemoveListener(self);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(event.HasListeners());
}

} // namespace
