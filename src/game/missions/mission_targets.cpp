/*
 * Looks up world objects by key for the missions and steers the scene's single arrow. Each lookup
 * goes through the live world and logs an error when it finds nothing, so callers only have to
 * handle null. The arrow functions do nothing when the scene has no arrow.
 */
#include "game/missions/mission_targets.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "game/buildings/building_controller.h"
#include "game/guidance/arrow_3d.h"
#include "game/interaction/stop_point.h"
#include "game/tiles/tile_controller.h"
#include "game/world/world_controller.h"

namespace game::MissionTargets {

namespace {

// Tile stop points stand on the ground: the arrow floats above the character standing there.
constexpr float TileArrowHeight = 3.0f;

void ReportMissing(const char* kind, const std::string& key) {
    engine::Log::Error(std::string("mission: no ") + kind + " \"" + key + "\" in the world");
}

} // namespace

BuildingController* FindBuilding(const std::string& key) {
    WorldController* world = WorldController::Instance();
    // A missing world ends in the same null and the same log entry as an unknown key.
    BuildingController* building = world != nullptr ? world->FindBuilding(key) : nullptr;
    if (building == nullptr) {
        ReportMissing("building", key);
    }
    return building;
}

TileController* FindTile(const std::string& key) {
    const WorldController* world = WorldController::Instance();
    // The cast also turns away an entry that is not a TileController; it is reported as missing.
    auto* tile = world != nullptr ? dynamic_cast<TileController*>(world->Tile(key)) : nullptr;
    if (tile == nullptr) {
        ReportMissing("tile", key);
    }
    return tile;
}

engine::GameObject* FindBuildingObject(const std::string& key) {
    const WorldController* world = WorldController::Instance();
    // Casts to the engine's component base and not to BuildingController, so other kinds of
    // building, such as a dock, are found too.
    auto* building = world != nullptr ? dynamic_cast<engine::Component*>(world->Building(key)) : nullptr;
    if (building == nullptr) {
        ReportMissing("building", key);
        return nullptr;
    }
    return &building->GetGameObject();
}

engine::GameObject* Point(const std::vector<engine::Ref<engine::GameObject>>& points, std::size_t index) {
    // Null both for an index past the end and for a reference whose object is gone.
    return index < points.size() ? points[index].Get() : nullptr;
}

StopPoint* StopPointUnder(const engine::GameObject& object) { return object.GetComponentInChildren<StopPoint>(true); }

void ShowArrow(engine::GameObject* target, float height) {
    Arrow3D* arrow = Arrow3D::Instance();
    // A null target leaves the arrow as it was; it does not hide it.
    if (arrow != nullptr && target != nullptr) {
        arrow->Show(target->GetTransform(), height);
    }
}

void HideArrow() {
    if (Arrow3D* arrow = Arrow3D::Instance()) {
        arrow->Hide();
    }
}

engine::Ref<StopPoint> PointAtTile(const TileController& tile) {
    StopPoint* point = StopPointUnder(tile.GetGameObject());
    // Without a stop point the arrow is not touched, and the empty result leaves the caller with
    // no focus target.
    if (point == nullptr) {
        return {};
    }
    ShowArrow(&point->GetGameObject(), TileArrowHeight);
    return point->SelfRef<StopPoint>();
}

} // namespace game::MissionTargets
