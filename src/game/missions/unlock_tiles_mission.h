#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/missions/mission_info.h"

namespace game {

class StopPoint;
class TileController;

// Unlock several tiles: one step per finished tile of the list. The first unfinished tile, in the
// authored order, is offered for construction and pointed at; when it is finished the next one is.
class UnlockTilesMission final : public MissionInfo {
public:
    // Authored: the tiles' keys, in the order they are offered.
    std::vector<std::string> tiles;

    // One step per listed tile.
    [[nodiscard]] int GetTargetCount() const override { return static_cast<int>(tiles.size()); }

    void BeginMission() override;
    void EndMission() override;
    [[nodiscard]] int GetCompletedCount(const MissionData& saved) override;
    void UpdateMission() override;
    [[nodiscard]] engine::Transform* GetFocusObject() const override;

    // The tile offered and pointed at now, or null.
    [[nodiscard]] TileController* CurrentTile() const { return currentTile.Get(); }

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

private:
    void SelectNextTile();
    [[nodiscard]] int CountCompleted() const;

    std::vector<engine::Ref<TileController>> tileControllers;
    engine::Ref<TileController> currentTile;
    engine::Ref<StopPoint> point;
    int completedCount = 0;
};

} // namespace game
