#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/buildings/i_points.h"
#include "game/data/building_construction_data.h"

namespace game {

class BuildingController;
class BuildingItemRequirementController;

// A building's construction site, made from the building's template as its child: visuals that stay
// while it is under construction, counters and a stop point shown only while Ready, and the
// requirement that books deliveries into the building's saved record and completes the site.
class BuildingConstructionController : public engine::Behaviour, public IPoints {
public:
    // Seconds the finished site's object lives on (hidden) so that its last landings and effects end.
    static constexpr float DestroyDelaySeconds = 5.0f;

    // Set in the template.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> stopPoint;
    engine::Ref<engine::GameObject> meshes;
    std::vector<engine::Ref<engine::GameObject>> points;

    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Points() const override { return points; }
    // Raised when the site has been set up from its record.
    [[nodiscard]] engine::Event<>& OnInitEvent() { return onInitEvent; }
    [[nodiscard]] engine::Event<>& OnCompletedEvent() { return onCompletedEvent; }
    [[nodiscard]] BuildingController* Building() const;
    [[nodiscard]] BuildingItemRequirementController* Requirement() const;
    // The building's saved record, looked up afresh by its key (records move when the saved lists
    // change), or null when there is none: before set-up, after completion, or with no world.
    [[nodiscard]] game::BuildingConstructionData* BuildingConstructionData() const;

    // Sets the site up from the building's saved record: the counters, the delivered share of the parts
    // without animation, then the set-up event. A record that already holds everything completes here.
    void Init();
    // Counters and stop point shown only while the record is Ready; the visuals stay in every state.
    void UpdateReadyState();
    // Called once by the requirement when everything has arrived.
    void Completed();

    [[nodiscard]] bool IsCompleted() const { return isCompleted; }

protected:
    void Awake() override;

private:
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

    engine::Event<> onInitEvent;
    engine::Event<> onCompletedEvent;
    engine::Ref<BuildingController> buildingController;
    engine::Ref<BuildingItemRequirementController> requirement;
    bool isCompleted = false;
};

} // namespace game
