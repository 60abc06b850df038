/*
 * A test double that turns each analytics call into an AnalyticsEvent value and appends it to one
 * vector, which a test reads back through Events() and compares by value.
 */
#pragma once

#include <vector>

#include "engine/platform/analytics.h"

namespace engine {

struct AnalyticsEvent {
    enum class Kind { LevelStarted, LevelCompleted };
    Kind kind = Kind::LevelStarted;
    int levelNumber = 0; // LevelStarted only

    bool operator==(const AnalyticsEvent&) const = default;
};

// Keeps every reported event, in order, for tests.
class RecordingAnalytics final : public Analytics {
public:
    void LevelStarted(int levelNumber) override { events.push_back({AnalyticsEvent::Kind::LevelStarted, levelNumber}); }
    // The number stays 0, so any two completion events compare equal.
    void LevelCompleted() override { events.push_back({AnalyticsEvent::Kind::LevelCompleted, 0}); }

    [[nodiscard]] const std::vector<AnalyticsEvent>& Events() const { return events; }

private:
    std::vector<AnalyticsEvent> events;
};

} // namespace engine
