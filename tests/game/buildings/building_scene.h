/*
 * Builds in-memory building sites that tests can drive step by step. BuildingScene owns a runtime,
 * one scene and a RecordWorld; AddBuilding wires a building with SiteTemplate and registers it,
 * StartUp applies the saved records and completed keys to the registered buildings, and Deliver
 * and Run then push items and time through. A test that begins from saved state fills world.data
 * before StartUp, which reads it once. The buildings of one scene share its records and item
 * types.
 */
#pragma once

// A test island for buildings: a world that keeps building records in a plain world record, and
// buildings whose site template has counters, a stop point, four parts and one piece of equipment.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/platform/recording_haptics.h"
#include "engine/ui/rect_transform.h"
#include "game/buildings/building_construction_controller.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/building_item_requirement_controller.h"
#include "game/buildings/construction_equipment_object.h"
#include "game/buildings/i_building_world.h"
#include "game/interaction/stop_point.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/world/building_records.h"
#include "support/required_item_counters.h"

namespace buildings_test {

// Seconds in one step. Tests also pass it to Run when they want exactly one step.
constexpr float Frame = 1.0f / 60.0f;
constexpr int PartCount = 4;

// Stands in for the world controller: records in a world record, buildings registered by key.
class RecordWorld : public game::IBuildingWorld {
public:
    // Makes this the current world for its lifetime. The destructor clears the current world
    // instead of restoring an earlier one, so two alive at once would leave the survivor
    // unregistered.
    RecordWorld() { SetCurrent(this); }
    ~RecordWorld() override { SetCurrent(nullptr); }
    RecordWorld(const RecordWorld&) = delete;
    RecordWorld& operator=(const RecordWorld&) = delete;

    game::BuildingConstructionData& GetBuildingData(const std::string& key) override {
        return game::GetBuildingData(data, key);
    }
    game::BuildingConstructionData* FindBuildingData(const std::string& key) override {
        return game::FindBuildingData(data, key);
    }
    void SetCompletedBuilding(const std::string& key) override { game::SetCompletedBuilding(data, key); }
    // Linear search by key: the first building added wins when two share a key, and an unknown key
    // gives null, which StartUp relies on to skip entries without a building.
    game::BuildingController* FindBuilding(const std::string& key) override {
        for (game::BuildingController* building : buildings) {
            if (building->Key() == key) {
                return building;
            }
        }
        return nullptr;
    }

    game::WorldData data;
    // Not owned: these point at components living in the scene, in the order AddBuilding made
    // them.
    std::vector<game::BuildingController*> buildings;
};

// Returns a recipe, not a site: the lambda builds the children under whatever root it is given and
// points the root's components at them.
inline engine::Template SiteTemplate() {
    return {"Site", [](engine::GameObject& root) {
                engine::Scene& scene = root.GetScene();
                engine::Transform& at = root.GetTransform();
                // Sits on the same object as the construction controller, because that is where
                // Deliver looks for it.
                auto& receiver = root.AddComponent<game::ItemReceiver>();
                auto& site = root.AddComponent<game::BuildingConstructionController>();
                auto& requirement = root.AddComponent<game::BuildingItemRequirementController>();
                auto& parts = root.AddComponent<game::PartController>();
                requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
                engine::GameObject& canvas = scene.CreateGameObject("Counters", &at);
                requirement.layoutRect = canvas.AddComponent<engine::RectTransform>().SelfRef<engine::RectTransform>();
                requirement.displayTemplate = requirements_test::CounterTemplate();
                site.canvas = canvas.SelfRef();
                engine::GameObject& stop = scene.CreateGameObject("Stop Point", &at);
                stop.AddComponent<game::StopPoint>();
                site.stopPoint = stop.SelfRef();
                engine::GameObject& meshes = scene.CreateGameObject("Meshes", &at);
                site.meshes = meshes.SelfRef();
                std::vector<game::PartController::Part> pieces;
                for (int i = 0; i < PartCount; ++i) {
                    game::PartController::Part piece;
                    piece.partObject = scene.CreateGameObject("Part", &meshes.GetTransform()).SelfRef();
                    pieces.push_back(std::move(piece));
                }
                parts.SetParts(std::move(pieces));
                scene.CreateGameObject("Scaffold", &meshes.GetTransform()).AddComponent<game::ConstructionEquipmentObject>();
            }};
}

struct BuildingScene {
    BuildingScene() {
        auto recorder = std::make_unique<engine::RecordingHaptics>();
        // Taken before the move below, which empties `recorder`; tests read the recorded haptics
        // through this pointer.
        haptics = recorder.get();
        engine::Haptics::SetCurrent(std::move(recorder));
    }
    ~BuildingScene() { engine::Haptics::SetCurrent(nullptr); }
    BuildingScene(const BuildingScene&) = delete;
    BuildingScene& operator=(const BuildingScene&) = delete;

    // Costs 4 wood and 4 stone, so each unit delivered is an eighth of the site.
    game::BuildingController& AddBuilding(const std::string& key, game::BuildingType type = game::BuildingType::Structure,
                                          bool enableObstacle = true) {
        // Fields are filled in between BeginBatch and EndBatch so that the controller has its key,
        // template and costs when the batch ends.
        runtime.Scenes().BeginBatch();
        engine::GameObject& root = scene.CreateGameObject(key);
        root.AddComponent<engine::NavMeshObstacle>();
        auto& building = root.AddComponent<game::BuildingController>();
        building.key = key;
        building.buildingType = type;
        building.enableObstacle = enableObstacle;
        building.building = scene.CreateGameObject("Finished", &root.GetTransform()).SelfRef();
        building.constructionTemplate = SiteTemplate();
        building.requiredItems = {{&wood, 4}, {&stone, 4}};
        runtime.Scenes().EndBatch();
        // Registering comes last, so FindBuilding cannot return the building while it is still
        // being wired. StartUp visits registered buildings only.
        world.buildings.push_back(&building);
        return building;
    }

    // The world controller's start-up for every building added.
    void StartUp() {
        // Every building is disabled first, and the two loops below then override that. A building
        // in neither list stays disabled, and one in both gets InitCompletedState last.
        for (game::BuildingController* building : world.buildings) {
            building->InitDisabledState();
        }
        // Loops over a copy, which lives until the loop ends, so a call that adds or removes
        // records can invalidate neither the iteration nor the record passed in.
        for (const game::BuildingConstructionData& record : std::vector(world.data.BuildingConstructionList)) {
            if (game::BuildingController* building = world.FindBuilding(record.Key)) {
                building->InitConstructionState(record);
            }
        }
        for (const std::string& key : world.data.CompletedBuildingList) {
            if (game::BuildingController* building = world.FindBuilding(key)) {
                building->InitCompletedState();
            }
        }
    }

    // A flight that takes off and lands at once, at the building's site.
    static void Deliver(game::BuildingController& building, const game::ItemType& item, int count) {
        // The building must already have a site, for example after SetReady: Construction() is
        // null for a building that was started up without a record, and it is dereferenced here.
        auto& receiver = *building.Construction()->GetGameObject().GetComponent<game::ItemReceiver>();
        receiver.OnReceiveStart(nullptr, item, count, nullptr);
        receiver.OnReceiveEnd(nullptr, item, count, nullptr);
    }

    void Run(float seconds) {
        // Runs whole frames and rounds a part frame up: Run(Frame) makes one step, Run(0.02f)
        // makes two, and zero or less makes none.
        for (float t = 0.0f; t < seconds; t += Frame) {
            runtime.Step(Frame);
        }
    }

    // The item types and the world are declared before the runtime so that they are destroyed
    // after it; buildings in the scene keep pointers to wood and stone.
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    game::ItemType stone{.ItemIcon = "stone", .ItemName = "Stone"};
    RecordWorld world;
    engine::RecordingHaptics* haptics = nullptr;
    engine::Runtime runtime;
    // Initialised from runtime, so it has to stay declared below it.
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
};

} // namespace buildings_test
