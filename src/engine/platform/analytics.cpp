/*
 * Builds the default analytics backend, a DesktopAnalytics handed the path of analytics.jsonl
 * inside the data directory.
 */
#include "engine/platform/analytics.h"

#include "engine/platform/data_directory.h"
#include "engine/platform/desktop_analytics.h"

namespace engine {

std::unique_ptr<Analytics> Analytics::MakeDefault() {
    return std::make_unique<DesktopAnalytics>(DataDirectory() / "analytics.jsonl");
}

} // namespace engine
