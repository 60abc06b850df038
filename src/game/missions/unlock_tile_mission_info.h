#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/missions/mission_info.h"

namespace game {

class StopPoint;
class TileController;

// Unlock one tile: done once it is finished. The arrow stands over its stop point; a tile finished
// before the mission began has nothing to point at.
class UnlockTileMissionInfo final : public MissionInfo {
public:
    // Authored.
    std::string tileKey;

    void BeginMission() override;
    void EndMission() override;
    [[nodiscard]] int GetCompletedCount(const MissionData& saved) override;
    [[nodiscard]] engine::Transform* GetFocusObject() const override;

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

private:
    engine::Ref<TileController> tile;
    engine::Ref<StopPoint> point;
};

} // namespace game
