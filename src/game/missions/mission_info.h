#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "game/data/mission_data.h"
#include "game/missions/mission_command.h"
#include "game/missions/mission_needs.h"

namespace game {

// One goal of the ordered mission list. The fields below are design data, filled by the content
// loader: what the mission panel shows, and the tiles, buildings and commands switched when the
// mission begins and when it is completed. Each kind adds its own target fields, what it counts,
// and where the arrow and the camera point. A kind's run-time state (its targets, pending counts) is
// not authored and starts afresh at every begin.
class MissionInfo {
public:
    MissionInfo() = default;
    virtual ~MissionInfo() = default;
    // Kinds listen to the world with their own address, so a mission never moves.
    MissionInfo(const MissionInfo&) = delete;
    MissionInfo& operator=(const MissionInfo&) = delete;

    int TargetCount = 1;
    // A sprite's name.
    std::string MissionIcon;
    std::string MissionDescription;
    bool disableCompletedSound = false;
    std::vector<std::string> beginMissionSetReadyBuildings;
    std::vector<std::string> beginMissionSetNotReadyBuildings;
    std::vector<std::string> beginMissionUnlockTiles;
    std::vector<std::unique_ptr<MissionCommand>> BeginCommands;
    std::vector<std::string> endMissionSetReadyBuildings;
    std::vector<std::string> endMissionSetNotReadyBuildings;
    std::vector<std::string> endMissionUnlockTiles;
    std::vector<std::unique_ptr<MissionCommand>> EndCommands;

    // The progress that completes the mission; a kind may take it from its own fields instead.
    [[nodiscard]] virtual int GetTargetCount() const { return TargetCount; }

    // Finds the targets, shows the arrow and starts listening; runs after the begin switches.
    virtual void BeginMission() = 0;
    // Hides the arrow and stops listening.
    virtual void EndMission() = 0;
    // The progress now, given its saved record. Counts heard since the last call are folded in and
    // dropped here, so the caller must store the result in the record.
    [[nodiscard]] virtual int GetCompletedCount(const MissionData& saved) = 0;
    // Once per frame while the mission is running and not yet complete.
    virtual void UpdateMission() {}
    // Where a camera flight goes; null when there is nothing to show.
    [[nodiscard]] virtual engine::Transform* GetFocusObject() const = 0;

    // What the mission refers to and what it opens, with its switches and commands.
    [[nodiscard]] MissionNeeds Needs() const;

protected:
    // What the kind's own fields refer to and open.
    virtual void AddTargetNeeds(MissionNeeds& needs) const = 0;
};

} // namespace game
