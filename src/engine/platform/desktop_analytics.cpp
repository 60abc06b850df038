/*
 * Builds a JSON object for each event, stamped with the current DateTime, and appends it to the
 * file as one line. The file is opened anew for each event, so no handle is held between them.
 */
#include "engine/platform/desktop_analytics.h"

#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/date_time.h"

namespace engine {

namespace {

nlohmann::json Event(const char* name) {
    return {{"event", name}, {"time", DateTime::FormatUtcStamp(DateTime::UtcNowTicks())}};
}

} // namespace

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file) : file(std::move(file)) {}

void DesktopAnalytics::LevelStarted(int levelNumber) {
    nlohmann::json event = Event("level_started");
    event["level"] = levelNumber;
    Append(event.dump());
}

void DesktopAnalytics::LevelCompleted() { Append(Event("level_completed").dump()); }

void DesktopAnalytics::Append(const std::string& line) {
    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        std::error_code error;
        // The error is ignored here, because without the folder the open below fails and is
        // reported there. A bare file name has no parent to create.
        std::filesystem::create_directories(folder, error);
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // Written and flushed at once, so that the event is on disk even if the game dies right after.
    const std::string whole = line + '\n';
    out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
    out.flush();
    // Stream failures stick, so this one test covers the open, the write and the flush.
    if (!out) {
        Log::Warning("analytics: cannot append to " + file.string() + "; dropped " + line);
    }
}

} // namespace engine
