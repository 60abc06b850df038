#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "game/design/item_type.h"
#include "game/design/map_object_type.h"
#include "game/missions/mission_info.h"

namespace game {

class FragileObject;

// Gather an item: the progress is how many of it the player's bag holds. The arrow points at the
// nearest harvestable object of the kind that is standing and can be reached, and moves on when
// that one is cut down.
class FragileObjectMission final : public MissionInfo {
public:
    // Authored: the counted item, and the map objects harvested for it. Design data.
    const game::ItemType* ItemType = nullptr;
    const game::MapObjectType* MapObjectType = nullptr;

    void BeginMission() override;
    void EndMission() override;
    [[nodiscard]] int GetCompletedCount(const MissionData& saved) override;
    void UpdateMission() override;
    [[nodiscard]] engine::Transform* GetFocusObject() const override;

    // The object the arrow points at, or null.
    [[nodiscard]] FragileObject* Target() const { return target.Get(); }

protected:
    void AddTargetNeeds(MissionNeeds& needs) const override;

private:
    std::vector<engine::Ref<FragileObject>> fragileObjects;
    engine::Ref<FragileObject> target;
};

} // namespace game
