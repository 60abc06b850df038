/*
 * Opens the listed tiles one at a time, in order, with the arrow on the open one. When that tile
 * is finished, the per-frame update recounts the whole list and opens the next unfinished tile.
 * The count is kept between those moments, and GetCompletedCount just returns it.
 */
#include "game/missions/unlock_tiles_mission.h"

#include "game/interaction/stop_point.h"
#include "game/missions/mission_targets.h"
#include "game/tiles/tile_controller.h"

namespace game {

void UnlockTilesMission::BeginMission() {
    tileControllers.clear();
    for (const std::string& key : tiles) {
        // An unknown key leaves an empty reference, which is neither counted nor selected.
        tileControllers.push_back(MissionTargets::RefTo(MissionTargets::FindTile(key)));
    }
    // Tiles finished before the begin count at once.
    completedCount = CountCompleted();
    SelectNextTile();
}

void UnlockTilesMission::EndMission() { MissionTargets::HideArrow(); }

int UnlockTilesMission::GetCompletedCount(const MissionData& /*saved*/) { return completedCount; }

void UnlockTilesMission::UpdateMission() {
    const TileController* current = currentTile.Get();
    // Without an open tile there is nothing to wait for, and the count stays as it is.
    if (current != nullptr && current->IsCompleted()) {
        // Counted afresh rather than one up: a listed tile finished out of turn counts too, so the
        // mission cannot stall short of its target.
        completedCount = CountCompleted();
        SelectNextTile();
    }
}

engine::Transform* UnlockTilesMission::GetFocusObject() const { return MissionTargets::TransformOf(point); }

void UnlockTilesMission::AddTargetNeeds(MissionNeeds& needs) const {
    needs.TileKeys.insert(needs.TileKeys.end(), tiles.begin(), tiles.end());
    needs.OpenedTiles.insert(needs.OpenedTiles.end(), tiles.begin(), tiles.end());
}

void UnlockTilesMission::SelectNextTile() {
    // Cleared first, so that once no unfinished tile is left there is no open tile and no focus
    // target.
    currentTile.Reset();
    point.Reset();
    for (const engine::Ref<TileController>& listed : tileControllers) {
        TileController* tile = listed.Get();
        if (tile == nullptr || tile->IsCompleted()) {
            continue;
        }
        currentTile = listed;
        // The tile must be under construction before the arrow is placed, as it may have no stop
        // point until then.
        tile->SetConstructionState();
        point = MissionTargets::PointAtTile(*tile);
        return;
    }
}

int UnlockTilesMission::CountCompleted() const {
    int done = 0;
    for (const engine::Ref<TileController>& listed : tileControllers) {
        const TileController* tile = listed.Get();
        done += tile != nullptr && tile->IsCompleted() ? 1 : 0;
    }
    return done;
}

} // namespace game
