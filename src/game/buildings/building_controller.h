#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "game/buildings/building_type.h"
#include "game/buildings/i_points.h"
#include "game/data/building_state.h"
#include "game/design/item_info.h"
#include "game/tiles/unlockable_building.h"
#include "game/world/i_world_building.h"

namespace game {

class BuildingConstructionController;
struct BuildingConstructionData;

// A building placed in the island from the start under a fixed key: hidden, under construction (a site
// from its template, with counters and stop point only while Ready), or finished. The world controller
// sets it up at start-up; missions and finished tiles move it between NotReady and Ready; its site's
// completion is the only way to finished, and there is no way back.
class BuildingController : public engine::Behaviour,
                           public IPoints,
                           public IWorldBuilding,
                           public IUnlockableBuilding {
public:
    // Set in the scene.
    std::string key;
    BuildingType buildingType = BuildingType::Structure;
    // Whether the building blocks walking under construction and, for a Structure, when finished.
    bool enableObstacle = true;
    // The finished building's visible object.
    engine::Ref<engine::GameObject> building;
    // Its root carries a BuildingConstructionController.
    engine::Template constructionTemplate;
    std::vector<ItemInfo> requiredItems;
    std::vector<engine::Ref<engine::GameObject>> points;

    [[nodiscard]] const std::string& Key() const { return key; }
    [[nodiscard]] const std::string& BuildingKey() const override { return key; }
    [[nodiscard]] const std::vector<ItemInfo>& RequiredItems() const { return requiredItems; }
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Points() const override { return points; }
    // Raised once, when the building becomes finished: at start-up for one finished earlier, or on
    // completion.
    [[nodiscard]] engine::Event<>& OnInitCompletedEvent() { return onInitCompletedEvent; }
    // The site, or null before it is made and after it is gone.
    [[nodiscard]] BuildingConstructionController* Construction() const;
    [[nodiscard]] bool IsCompleted() const { return isCompleted; }

    // Start-up, in this order for the whole island: every building hidden, then each saved record's site
    // shown, then each completed key finished.
    void InitDisabledState() override;
    void InitConstructionState(const BuildingConstructionData& data) override;
    void InitCompletedState() override;

    // Move a building that is not finished to Ready (counters and stop point shown) or NotReady. The
    // first call on a hidden building creates its saved record and its site.
    void SetReady() override;
    void SetNotReady();

    // Called by the site once everything has arrived.
    void CompletedConstruction();

protected:
    void Awake() override;

private:
    void SetState(BuildingState state);
    // Shows the site for the record under this key, making it if there is none yet.
    void CreateConstruction();
    void SetComplete();
    void SetObstacle(bool blocking);
    void ShowBuilding(bool shown);

    engine::Event<> onInitCompletedEvent;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<BuildingConstructionController> construction;
    bool isCompleted = false;
};

} // namespace game
