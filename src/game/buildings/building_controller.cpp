/*
 * Takes a building through hidden, under construction and finished by switching its visible object
 * and its navigation obstacle. SetReady and SetNotReady write the state into the saved record and
 * go on to CreateConstruction, which start-up also reaches for a record that exists already. The
 * site reports back through CompletedConstruction, which shares SetComplete with start-up for
 * buildings finished earlier. From then on `isCompleted` stops further state changes.
 */
#include "game/buildings/building_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/platform/haptics.h"
#include "game/buildings/building_construction_controller.h"
#include "game/buildings/i_building_world.h"
#include "game/data/building_construction_data.h"

namespace game {

void BuildingController::Awake() {
    if (auto* found = GetGameObject().GetComponent<engine::NavMeshObstacle>()) {
        obstacle = found->SelfRef<engine::NavMeshObstacle>();
    }
}

BuildingConstructionController* BuildingController::Construction() const { return construction.Get(); }

void BuildingController::InitDisabledState() {
    ShowBuilding(false);
    SetObstacle(false);
}

void BuildingController::InitConstructionState(const BuildingConstructionData& data) {
    // The site looks its record up by this building's key, so a record under another key would not
    // be the one it shows.
    if (data.Key != key) {
        engine::Log::Error("building \"" + key + "\": given the record of \"" + data.Key + "\"");
        return;
    }
    CreateConstruction();
}

void BuildingController::InitCompletedState() { SetComplete(); }

void BuildingController::SetReady() { SetState(BuildingState::Ready); }

void BuildingController::SetNotReady() { SetState(BuildingState::NotReady); }

void BuildingController::SetState(BuildingState state) {
    if (isCompleted) {
        return;
    }
    IBuildingWorld* world = IBuildingWorld::Current();
    if (world == nullptr) {
        engine::Log::Error("building \"" + key + "\": no world to keep its record in");
        return;
    }
    BuildingConstructionData& record = world->GetBuildingData(key);
    if (record.State == state) {
        return;
    }
    // Written before CreateConstruction because UpdateReadyState reads it back from the record.
    // The reference must not be used after that call, since completing a site may change the saved
    // lists and move the records.
    record.State = state;
    CreateConstruction();
}

void BuildingController::CreateConstruction() {
    // The building type plays no part here: even a Block or RemoveBlock bars the way during
    // construction if enableObstacle is set, until SetComplete lifts it.
    SetObstacle(enableObstacle);
    ShowBuilding(false);
    if (construction.Get() == nullptr) {
        if (!constructionTemplate.IsValid()) {
            engine::Log::Error("building \"" + key + "\": no construction site template");
            return;
        }
        engine::GameObject& site = engine::Object::Instantiate(constructionTemplate, &GetTransform());
        // The site is a child of the building, so zero local position and angles line it up with
        // the building whatever placement the template had.
        site.GetTransform().SetLocalPosition(engine::Vector3(0.0f));
        site.GetTransform().SetLocalEulerAngles(engine::Vector3(0.0f));
        auto* controller = site.GetComponent<BuildingConstructionController>();
        if (controller == nullptr) {
            engine::Log::Error("building \"" + key + "\": its site template has no construction controller");
            // Removed again so that no dead site stays in the scene; `construction` is still null,
            // so the next call tries afresh.
            engine::Object::Destroy(site);
            return;
        }
        // Kept before Init, because Init can raise events and complete the building, and
        // Construction() has to return the site by then.
        construction = controller->SelfRef<BuildingConstructionController>();
        controller->Init();
    }
    // Init may have completed a site saved with everything delivered.
    if (BuildingConstructionController* site = construction.Get(); site != nullptr && !isCompleted) {
        site->UpdateReadyState();
    }
}

void BuildingController::CompletedConstruction() {
    engine::Haptics::Current().Success();
    // Finishes the building before the world is told, so that the world finds IsCompleted already
    // true.
    SetComplete();
    if (IBuildingWorld* world = IBuildingWorld::Current()) {
        world->SetCompletedBuilding(key);
    }
}

// A finished RemoveBlock disappears and opens the way, a Block becomes visible and can be walked
// on or through, and a Structure becomes visible and blocks only if enableObstacle is set. A
// repeated call applies this again but does not raise the event twice.
void BuildingController::SetComplete() {
    switch (buildingType) {
    case BuildingType::RemoveBlock:
        SetObstacle(false);
        ShowBuilding(false);
        break;
    case BuildingType::Block:
        SetObstacle(false);
        ShowBuilding(true);
        break;
    case BuildingType::Structure:
        SetObstacle(enableObstacle);
        ShowBuilding(true);
        break;
    }
    if (!isCompleted) {
        // Set before the event, so listeners see a finished building and a nested call cannot
        // raise it again.
        isCompleted = true;
        onInitCompletedEvent.Invoke();
    }
}

void BuildingController::SetObstacle(bool blocking) {
    if (engine::NavMeshObstacle* found = obstacle.Get()) {
        found->SetEnabled(blocking);
    }
}

void BuildingController::ShowBuilding(bool shown) {
    if (engine::GameObject* visible = building.Get()) {
        visible->SetActive(shown);
    }
}

} // namespace game
