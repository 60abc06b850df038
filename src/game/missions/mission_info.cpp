/*
 * Gathers a mission's references into one MissionNeeds, in play order: begin switches, the kind's
 * own targets, then end switches. Nothing is looked up or switched here, so it can run without a
 * world.
 */
#include "game/missions/mission_info.h"

namespace game {

namespace {

void Append(std::vector<std::string>& to, const std::vector<std::string>& keys) {
    to.insert(to.end(), keys.begin(), keys.end());
}

void AddSwitchNeeds(MissionNeeds& needs, const std::vector<std::string>& readyBuildings,
                    const std::vector<std::string>& notReadyBuildings, const std::vector<std::string>& unlockTiles,
                    const std::vector<std::unique_ptr<MissionCommand>>& commands) {
    // Readied buildings go into two lists, as something looked up and as something opened.
    // Buildings set not ready are only looked up. Tiles to unlock are doubled in the same way
    // below.
    Append(needs.BuildingKeys, readyBuildings);
    Append(needs.ReadiedBuildings, readyBuildings);
    Append(needs.BuildingKeys, notReadyBuildings);
    Append(needs.TileKeys, unlockTiles);
    Append(needs.OpenedTiles, unlockTiles);
    for (const std::unique_ptr<MissionCommand>& command : commands) {
        if (command) {
            command->AddNeeds(needs);
        }
    }
}

} // namespace

MissionNeeds MissionInfo::Needs() const {
    MissionNeeds needs;
    AddSwitchNeeds(needs, beginMissionSetReadyBuildings, beginMissionSetNotReadyBuildings, beginMissionUnlockTiles,
                   BeginCommands);
    AddTargetNeeds(needs);
    AddSwitchNeeds(needs, endMissionSetReadyBuildings, endMissionSetNotReadyBuildings, endMissionUnlockTiles,
                   EndCommands);
    return needs;
}

} // namespace game
