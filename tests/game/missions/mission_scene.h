#pragma once

// A game scene for the missions: the record's owner over a scratch preference store, the game
// services, the player's bag, a world with buildings and tiles that build real sites, a player that
// walks when told to, the camera, the arrow and the hand, the mission panels and the controller.
// Design data lives in the fixture, so it outlives every launch; a relaunch tears the scene down (the
// owner saves) and starts a new one on the same store, as the next start of the game would.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/recording_analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"
#include "game/camera/game_camera.h"
#include "game/characters/character_controller.h"
#include "game/characters/move_state.h"
#include "game/data/game_data_controller.h"
#include "game/design/item_list.h"
#include "game/guidance/arrow_3d.h"
#include "game/guidance/tutorial_hand.h"
#include "game/interaction/stop_point.h"
#include "game/items/bag_controller.h"
#include "game/missions/mission_controller.h"
#include "game/screens/missions/mission_completed_display.h"
#include "game/screens/missions/mission_display.h"
#include "game/services/game_controller.h"
#include "game/tiles/tile_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/world/world_controller.h"
#include "game/buildings/building_scene.h"
#include "game/tiles/tile_scene.h"
#include "support/animated_ui.h"
#include "support/scoped_preference_store.h"

namespace missions_test {

constexpr float Frame = 1.0f / 60.0f;

// Stands in for the joystick: while `velocity` is set the character's movement state walks and the
// character moves by hand (there is no navigation here). Made after the character's controller, which
// stops the movement state each frame for want of a stick, and before the mission controller.
class TestWalk : public engine::Behaviour {
public:
    engine::Vector3 velocity{0.0f};
    engine::Ref<game::MoveState> move;

protected:
    void Update() override {
        game::MoveState* walking = move.Get();
        if (walking == nullptr || glm::length(velocity) <= 0.0f) {
            return;
        }
        walking->Move(velocity);
        GetTransform().Translate(velocity * Frame);
    }
};

// A building site with one guidance point, on top of the buildings' test site.
inline engine::Template PointedSiteTemplate() {
    return {"Pointed Site", [base = buildings_test::SiteTemplate().Build](engine::GameObject& root) {
                base(root);
                engine::GameObject& point = root.GetScene().CreateGameObject("Site Point", &root.GetTransform());
                root.GetComponent<game::BuildingConstructionController>()->points.push_back(point.SelfRef());
            }};
}

// A tile site with a stop point, on top of the tiles' test site.
inline engine::Template TileSiteWithStopPoint() {
    return {"Tile Site", [base = tiles_test::SiteTemplate().Build](engine::GameObject& root) {
                base(root);
                root.GetScene().CreateGameObject("Stop Point", &root.GetTransform()).AddComponent<game::StopPoint>();
            }};
}

struct MissionScene {
    MissionScene() {
        auto recording = std::make_unique<engine::RecordingAnalytics>();
        analytics = recording.get();
        engine::Analytics::SetCurrent(std::move(recording));
    }
    ~MissionScene() {
        runtime.reset();
        engine::Analytics::SetCurrent(nullptr);
    }
    MissionScene(const MissionScene&) = delete;
    MissionScene& operator=(const MissionScene&) = delete;

    using Layout = std::function<void()>;

    // Builds the scene in one creation batch and runs two frames: the first starts everything, the
    // second the sites made while the first mission began, and panels begin to open. The record is the authored
    // one; a record saved in the store replaces it. `layout` adds buildings and tiles with the helpers
    // below.
    void Launch(game::GameData record, Layout layout = {}) {
        runtime.reset();
        island = nullptr;
        runtime.emplace();
        scene = &runtime->Scenes().CreateScene("Game");
        runtime->Scenes().BeginBatch();
        owner = &Make("GameData").AddComponent<game::GameDataController>();
        owner->SetData(std::move(record));
        services = &Make("Services").AddComponent<game::GameController>();
        services->isCreativeMode = creative;
        Make("Bag").AddComponent<game::BagController>().itemList = &itemList;
        worldRoot = &Make("World");
        world = &worldRoot->AddComponent<game::WorldController>();
        MakePlayer();
        camera = &Make("Camera").AddComponent<game::GameCamera>();
        arrow = &Make("Arrow").AddComponent<game::Arrow3D>();
        hand = &Make("Hand").AddComponent<game::TutorialHand>();
        MakePanels();
        if (layout) {
            layout();
        }
        controller = &Make("Missions").AddComponent<game::MissionController>();
        controller->missionList = &missions;
        controller->startMissionIndex = startMissionIndex;
        controller->missionDisplay = display->SelfRef<game::MissionDisplay>();
        controller->missionCompletedDisplay = completedDisplay->SelfRef<game::MissionCompletedDisplay>();
        controller->endGamePanel = endGamePanel->SelfRef<Quillon::UI::UIPanel>();
        runtime->Scenes().EndBatch();
        lastLayout = std::move(layout);
        Step(2);
    }

    // The next start of the game: the scene goes (the owner saves), and the same layout is built again
    // over the same store.
    void Relaunch() {
        runtime.reset();
        store.Reopen();
        Launch({}, lastLayout);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime->Step(Frame);
        }
    }

    // Steps until `done` holds, at most ten seconds of frames; false when it never did.
    bool StepUntil(const std::function<bool()>& done) { return test_support::StepUntil(done) >= 0; }
    bool StepUntilOpened(const Quillon::UI::UIPanel& panel) {
        return StepUntil([&panel] { return panel.State() == Quillon::UI::UIPanelState::Opened; });
    }
    bool StepUntilClosed(const Quillon::UI::UIPanel& panel) {
        return StepUntil([&panel] { return panel.State() == Quillon::UI::UIPanelState::Closed; });
    }
    // The running mission's block open and its first check made.
    bool StepUntilRunning() {
        const bool opened = StepUntilOpened(MissionPanel());
        Step();
        return opened;
    }
    // Dismisses the open completed panel and waits until it has closed.
    bool Continue() {
        if (!StepUntilOpened(CompletedPanel())) {
            return false;
        }
        continueButton->onClick.Invoke();
        return StepUntilClosed(CompletedPanel());
    }

    template <typename Kind>
    Kind& AddMission(int targetCount = 1) {
        auto mission = std::make_unique<Kind>();
        mission->TargetCount = targetCount;
        mission->MissionDescription = "Goal " + std::to_string(missions.Missions.size() + 1);
        mission->MissionIcon = "icon " + std::to_string(missions.Missions.size() + 1);
        Kind& added = *mission;
        missions.Missions.push_back(std::move(mission));
        return added;
    }

    // A building under the world at `position`, costing 2 wood, with two guidance points.
    game::BuildingController& AddBuilding(const std::string& key, const engine::Vector3& position) {
        engine::GameObject& root = Make(key, worldRoot);
        root.GetTransform().SetPosition(position);
        auto& building = root.AddComponent<game::BuildingController>();
        building.key = key;
        building.building = Make("Finished", &root).SelfRef();
        building.constructionTemplate = PointedSiteTemplate();
        building.requiredItems = {{&wood, 2}};
        building.points = {Make("Point 0", &root).SelfRef(), Make("Point 1", &root).SelfRef()};
        return building;
    }

    // A tile "Isle/<name>" under the world at `position`, costing 1 wood.
    game::TileController& AddTile(const std::string& name, const engine::Vector3& position) {
        engine::GameObject& object = Make(name, &Island());
        object.GetTransform().SetPosition(position);
        auto& tile = object.AddComponent<game::TileController>();
        tile.constructionBody = Make("Construction", &object).SelfRef();
        tile.constructionTemplate = TileSiteWithStopPoint();
        tile.requiredItems = {{&wood, 1}};
        return tile;
    }

    // Everything a site asks for, landed at once.
    void Finish(game::BuildingController& building) { buildings_test::BuildingScene::Deliver(building, wood, 2); }
    void Finish(game::TileController& tile) { tiles_test::TileScene::Deliver(tile, wood, 1); }

    [[nodiscard]] game::MissionData& Saved() { return owner->Data()->WorldData.Mission; }
    [[nodiscard]] std::string StoredText() {
        return store.Store().GetString(game::GameDataController::DefaultDataName);
    }
    [[nodiscard]] Quillon::UI::UIPanel& MissionPanel() const { return *display->Panel(); }
    [[nodiscard]] Quillon::UI::UIPanel& CompletedPanel() const { return *completedDisplay->Panel(); }
    [[nodiscard]] bool ArrowShown() const { return arrow->GetGameObject().ActiveSelf(); }
    [[nodiscard]] bool HandShown() const { return hand->GetGameObject().ActiveSelf(); }
    [[nodiscard]] const std::string& Text(const engine::Ref<engine::Text>& label) const { return label->GetText(); }
    [[nodiscard]] engine::Vector3 ArrowPosition() const { return arrow->GetTransform().Position(); }

    // Design data first, so that it outlives the scenes.
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    game::ItemType plank{.ItemIcon = "plank", .ItemName = "Plank"};
    game::ItemList itemList{{&wood, &plank}};
    game::MissionList missions;
    bool creative = false;
    int startMissionIndex = 0;

    test_support::ScopedPreferenceStore store;
    engine::RecordingAnalytics* analytics = nullptr;
    std::optional<engine::Runtime> runtime;
    engine::Scene* scene = nullptr;
    game::GameDataController* owner = nullptr;
    game::GameController* services = nullptr;
    engine::GameObject* worldRoot = nullptr;
    game::WorldController* world = nullptr;
    game::CharacterController* player = nullptr;
    game::ItemReceiver* playerReceiver = nullptr;
    TestWalk* walk = nullptr;
    game::GameCamera* camera = nullptr;
    game::Arrow3D* arrow = nullptr;
    game::TutorialHand* hand = nullptr;
    game::MissionDisplay* display = nullptr;
    engine::Button* displayButton = nullptr;
    game::MissionCompletedDisplay* completedDisplay = nullptr;
    engine::Button* continueButton = nullptr;
    Quillon::UI::UIPanel* endGamePanel = nullptr;
    game::MissionController* controller = nullptr;

private:
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene->CreateGameObject(name, parent != nullptr ? &parent->GetTransform() : nullptr);
    }

    // Made with the first tile of a launch.
    engine::GameObject& Island() {
        if (island == nullptr) {
            island = &Make("Isle", worldRoot);
        }
        return *island;
    }

    engine::Ref<engine::Text> Label(const std::string& name, engine::GameObject& parent) {
        return Make(name, &parent).AddComponent<engine::Text>().SelfRef<engine::Text>();
    }

    void MakePlayer() {
        engine::GameObject& object = Make("Player");
        player = &object.AddComponent<game::CharacterController>();
        playerReceiver = &object.AddComponent<game::ItemReceiver>();
        walk = &object.AddComponent<TestWalk>();
        walk->move = Make("States", &object).AddComponent<game::MoveState>().SelfRef<game::MoveState>();
    }

    void MakePanels() {
        engine::GameObject& block = Make("Mission Block");
        engine::RectTransform::Require(block);
        test_support::AddPanel(block);
        displayButton = &block.AddComponent<engine::Button>();
        display = &block.AddComponent<game::MissionDisplay>();
        display->headerText = Label("Header", block);
        display->descriptionText = Label("Description", block);
        display->proggressText = Label("Progress", block);
        display->missionIcon = Make("Icon", &block).AddComponent<engine::Image>().SelfRef<engine::Image>();
        display->proggressbar = Make("Bar", &block).AddComponent<engine::Image>().SelfRef<engine::Image>();
        display->button = displayButton->SelfRef<engine::Button>();

        engine::GameObject& completed = Make("Completed Panel");
        engine::RectTransform::Require(completed);
        test_support::AddPanel(completed);
        completedDisplay = &completed.AddComponent<game::MissionCompletedDisplay>();
        completedDisplay->text = Label("Completed Text", completed);
        engine::GameObject& point = Make("Hand Point", &completed);
        completedDisplay->HandPoint = engine::RectTransform::Require(point).SelfRef<engine::RectTransform>();
        engine::GameObject& next = Make("Continue", &completed);
        engine::RectTransform::Require(next);
        continueButton = &next.AddComponent<engine::Button>();
        completedDisplay->button = continueButton->SelfRef<engine::Button>();

        endGamePanel = &test_support::AddPanel(Make("End Game Panel"));
    }

    Layout lastLayout;
    engine::GameObject* island = nullptr;
};

} // namespace missions_test
