/*
 * Watches a single tile found at begin and reads its completed state on every count, without
 * listening to events.
 */
#include "game/missions/unlock_tile_mission_info.h"

#include "game/interaction/stop_point.h"
#include "game/missions/mission_targets.h"
#include "game/tiles/tile_controller.h"

namespace game {

void UnlockTileMissionInfo::BeginMission() {
    point.Reset();
    TileController* found = MissionTargets::FindTile(tileKey);
    tile = MissionTargets::RefTo(found);
    // A tile already finished gets no arrow or focus target, yet still counts 1, so the mission
    // completes at its first check.
    if (found != nullptr && !found->IsCompleted()) {
        point = MissionTargets::PointAtTile(*found);
    }
}

void UnlockTileMissionInfo::EndMission() { MissionTargets::HideArrow(); }

int UnlockTileMissionInfo::GetCompletedCount(const MissionData& /*saved*/) {
    const TileController* live = tile.Get();
    return live != nullptr && live->IsCompleted() ? 1 : 0;
}

engine::Transform* UnlockTileMissionInfo::GetFocusObject() const { return MissionTargets::TransformOf(point); }

// Listed only as looked up, because this mission does not open the tile itself.
void UnlockTileMissionInfo::AddTargetNeeds(MissionNeeds& needs) const { needs.TileKeys.push_back(tileKey); }

} // namespace game
