#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/analytics.h"

namespace engine {

// Appends each event to a file as one JSON object per line, with the UTC time it happened:
//   {"event":"level_started","level":3,"time":"20261222T210455Z"}
//   {"event":"level_completed","time":"20261222T211502Z"}
// Analytics must never stop the game: a failed write is logged and the event dropped.
class DesktopAnalytics final : public Analytics {
public:
    explicit DesktopAnalytics(std::filesystem::path file);

    void LevelStarted(int levelNumber) override;
    void LevelCompleted() override;

    [[nodiscard]] const std::filesystem::path& File() const { return file; }

private:
    void Append(const std::string& line);

    std::filesystem::path file;
};

} // namespace engine
