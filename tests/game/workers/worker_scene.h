#pragma once

// A 40 × 40 island under a game record, the game services and a world controller, with trees that
// drop wood where they stand, storages and a finished wood hut whose worker is made from a template laid out as the game's: a root with a navigation
// agent, the worker's controller, bag, collector, sender and axe, and a "States" child whose machine runs the walk
// and the swing on layer 0 and the worker's decision between working and unloading on layer 1. The
// tests raise the swing's "damage" moments themselves; flights take off at once and land later.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/image.h"
#include "framework/animator/animator_state_event_listener.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/worker_hut_building.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/character_scene.h"
#include "game/characters/move_state.h"
#include "game/characters/state_machine_controller.h"
#include "game/data/game_data_controller.h"
#include "game/design/level_requirement_list.h"
#include "game/guidance/i_blocking_building.h"
#include "game/guidance/pathfing_object.h"
#include "game/items/item_world.h"
#include "game/items/worker_bag_controller.h"
#include "game/items/worker_item_collector.h"
#include "game/map/object_scaner.h"
#include "game/progression/worker_bag_capacity.h"
#include "game/services/game_controller.h"
#include "game/services/game_layers.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"
#include "game/transfer/transfared_item.h"
#include "game/weapons/character_weapon_controller.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/fragile_object.h"
#include "game/weapons/weapon.h"
#include "game/workers/i_worker_storage.h"
#include "game/workers/worker_controller.h"
#include "game/workers/worker_storage_ability.h"
#include "game/workers/worker_work_ability.h"
#include "game/world/map_object.h"
#include "game/world/world_controller.h"
#include "support/animator_parameters.h"

namespace workers_test {

using character_test::Frame;
using engine::Vector3;
constexpr const char* HutKey = "Wood Hut";

// A storage of one kind that counts what it holds and books every flight at take-off.
class FakeStorage final : public engine::Behaviour, public game::IWorkerStorage {
public:
    bool completed = true;
    const game::ItemType* item = nullptr;
    int capacity = 100;
    int count = 0;
    // Each flight's count, in take-off order.
    std::vector<int> flights;
    engine::Ref<game::ItemReceiver> receiver;

    [[nodiscard]] bool IsCompleted() const override { return completed; }
    [[nodiscard]] const game::ItemType* GetItemType() const override { return item; }
    [[nodiscard]] game::ItemReceiver* GetItemReceiver() const override { return receiver.Get(); }
    [[nodiscard]] int GetRemainingCapacity() const override { return std::max(capacity - count, 0); }

protected:
    void Awake() override {
        receiver = GetGameObject().GetComponent<game::ItemReceiver>()->SelfRef<game::ItemReceiver>();
        receiver->OnItemReceiveStartEvent().AddListener(
            [this](game::ItemSender*, const game::ItemType&, int sent, engine::Component*) {
                count += sent;
                flights.push_back(sent);
            });
    }
};

// Stands in the way of a region until it is finished.
class FakeBlocker final : public engine::Behaviour, public game::IBlockingBuilding {
public:
    bool completed = false;
    [[nodiscard]] bool IsCompleted() const override { return completed; }
};

// The parts of a made worker the tests look at.
struct Worker {
    engine::GameObject& root;
    game::WorkerController& controller;
    game::WorkerBagController& bag;
    Quillon::AnimatorStateEventListener& events;
    game::StateMachineController& machine;
    game::MoveState& move;
    game::CloseAttackAbility& swing;
    game::WorkerWorkAbility& work;
    game::WorkerStorageAbility& unload;
    game::AbilityDecisionState& decision;

    [[nodiscard]] Vector3 Position() const { return root.GetTransform().Position(); }
    [[nodiscard]] Quillon::State* Action() const { return machine.CurrentState(0); }
    [[nodiscard]] Quillon::State* Choice() const { return machine.CurrentState(1); }
    void Hit() { events.OnAnimationEvent().Invoke({"damage", engine::AnimatorStateInfo{}, 0.5f, 0}); }
    // Fills the bag to `count` in the shared record.
    void Carry(int count) { bag.IncreaseItem("Wood", count - bag.GetBagCount()); }
};

// Design data, a base of its own so that it outlives the scene, as it does in the game.
struct WorkerDesign {
    // Drops lie long enough to be picked up.
    game::ItemType wood{.ItemIcon = "wood icon", .ItemName = "Wood", .ItemDestroyTime = 100.0f};
    game::MapObjectType treeKind{"Tree"};
    game::MapObjectType storageKind{"Wood Storage"};
    game::WeaponType axe{.WeaponName = "Axe", .AnimationTriggerName = "AxeAttack"};
    // Level 1 takes the bag's room away; level 2 leaves room for fewer items than a tree drops.
    game::LevelRequirementList bagLevels{"Wood Worker Bag",
                                         {{12.0f, nullptr, 0}, {0.0f, nullptr, 0}, {3.0f, nullptr, 0}}};
    game::WorkerBagCapacity bagCapacity{"Wood Worker Bag", "", &bagLevels, HutKey};
};

class WorkerScene : protected WorkerDesign, public character_test::CharacterScene {
protected:
    WorkerScene() {
        game::SetUpGameLayerCollisions();
        AddFloor("Ground", Vector3(-20.0f, 0.0f, -20.0f), 40.0f, 40.0f);
    }

    // The owner of `record` and the world, with whatever `layout` adds under the world, made in one
    // creation batch; then the first frame, which starts the world and finishes the hut. The hut's
    // worker starts on the frame after.
    template <typename Layout>
    void StartWorld(game::GameData record, Layout layout) {
        record.WorldData.CompletedBuildingList.push_back(HutKey);
        runtime.Scenes().BeginBatch();
        auto& owner = scene.CreateGameObject("GameData").AddComponent<game::GameDataController>();
        owner.SetData(std::move(record));
        auto& services = scene.CreateGameObject("GameController").AddComponent<game::GameController>();
        services.CollectibleItemTemplate = items_test::ItemTemplate(false, false);
        world = &island.AddComponent<game::WorldController>();
        hut = &AddHut();
        layout();
        runtime.Scenes().EndBatch();
        Steps(2);
    }
    void StartWorld() {
        StartWorld(game::GameData{}, [] {});
    }

    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / Frame + 0.5f)); }

    // A tree with five pieces and a walk-to region of diameter 1.4, registered as a tree. Call inside
    // the layout of StartWorld.
    game::FragileObject& AddTree(const std::string& name, const Vector3& at, FakeBlocker* blocker = nullptr) {
        engine::GameObject& root = scene.CreateGameObject(name, &island.GetTransform());
        root.SetLayer(game::GameLayers::Harvestable);
        root.GetTransform().SetPosition(at);
        root.AddComponent<engine::CapsuleCollider>(0.3f, 2.0f);
        auto& region = root.AddComponent<game::PathfingObject>();
        region.range = 1.4f;
        if (blocker != nullptr) {
            region.block = blocker->SelfRef<engine::Component>();
        }
        engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());
        std::vector<game::PartController::Part> parts;
        for (int k = 0; k < 5; ++k) {
            parts.push_back({scene.CreateGameObject("Piece", &body.GetTransform()).SelfRef(), true, {}});
        }
        root.AddComponent<game::PartController>().SetParts(std::move(parts));
        auto& tree = root.AddComponent<game::FragileObject>();
        // Felled trees stay felled for the length of a test.
        tree.bornTime = 1000.0f;
        tree.body = body.SelfRef();
        tree.WeaponTypes = {&axe};
        tree.rewardItem = &wood;
        root.AddComponent<game::MapObject>().ObjectType = &treeKind;
        return tree;
    }

    // A finished wood storage with room for `capacity`, registered as a wood storage.
    FakeStorage& AddStorage(const std::string& name, const Vector3& at, int capacity) {
        engine::GameObject& root = scene.CreateGameObject(name, &island.GetTransform());
        root.GetTransform().SetPosition(at);
        root.AddComponent<game::ItemReceiver>();
        root.AddComponent<game::PathfingObject>().range = 2.0f;
        auto& storage = root.AddComponent<FakeStorage>();
        storage.item = &wood;
        storage.capacity = capacity;
        root.AddComponent<game::MapObject>().ObjectType = &storageKind;
        return storage;
    }

    FakeBlocker& AddBlocker() { return scene.CreateGameObject("Blocker").AddComponent<FakeBlocker>(); }

    // The hut's worker, or another made from the same template and given the same hut.
    [[nodiscard]] Worker HutWorker() const { return Parts(*hut->Worker()); }
    Worker MakeSecondWorker(const Vector3& at) {
        engine::GameObject& made = engine::Object::Instantiate(WorkerTemplate());
        made.GetComponent<game::WorkerController>()->Init(*hut, at);
        return Parts(made);
    }

    [[nodiscard]] game::WorldData& Saved() const { return game::GameDataController::Instance()->Data()->WorldData; }

    game::WorldController* world = nullptr;
    game::WorkerHutBuilding* hut = nullptr;

private:
    game::WorkerHutBuilding& AddHut() {
        engine::GameObject& root = scene.CreateGameObject(HutKey, &island.GetTransform());
        root.GetTransform().SetPosition(Vector3(0.0f, 0.0f, -6.0f));
        auto& building = root.AddComponent<game::BuildingController>();
        building.key = HutKey;
        building.building = scene.CreateGameObject("Finished", &root.GetTransform()).SelfRef();
        engine::GameObject& spawn = scene.CreateGameObject("Spawn", &root.GetTransform());
        spawn.GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 1.0f));
        auto& made = root.AddComponent<game::WorkerHutBuilding>();
        made.workerItem = &wood;
        made.storageType = storageKind;
        made.spawnPoint = spawn.SelfRef();
        made.workerControllerTemplate = WorkerTemplate();
        return made;
    }

protected:
    // The hut's worker template; the default game's own worker takes its place in the content tests.
    virtual engine::Template WorkerTemplate() {
        return {"Worker", [this](engine::GameObject& root) {
                    engine::Scene& at = root.GetScene();
                    root.AddComponent<engine::NavMeshAgent>();
                    root.AddComponent<Quillon::AnimatorStateEventListener>();
                    auto& controller = root.AddComponent<game::WorkerController>();
                    engine::GameObject& icon = at.CreateGameObject("Icon", &root.GetTransform());
                    controller.itemIcon = icon.AddComponent<engine::Image>().SelfRef<engine::Image>();
                    auto& bag = root.AddComponent<game::WorkerBagController>();
                    bag.bagCapacity = &bagCapacity;
                    engine::GameObject& volume = at.CreateGameObject("Collector", &root.GetTransform());
                    volume.SetLayer(game::GameLayers::Collector);
                    volume.AddComponent<engine::SphereCollider>(1.5f).SetIsTrigger(true);
                    volume.AddComponent<game::WorkerItemCollector>().bagController =
                        bag.SelfRef<game::CharacterBagController>();
                    auto& sender = root.AddComponent<game::ItemSender>();
                    sender.transfaredItemTemplate = {"Flying Item", [](engine::GameObject& flying) {
                                                         flying.AddComponent<game::TransfaredItem>();
                                                     }};
                    auto& weapons = root.AddComponent<game::CharacterWeaponController>();
                    auto& tool = at.CreateGameObject("Axe", &root.GetTransform()).AddComponent<game::Weapon>();
                    tool.WeaponType = &axe;
                    weapons.Weapons = {tool.SelfRef<game::Weapon>()};

                    engine::GameObject& states = at.CreateGameObject("States", &root.GetTransform());
                    states.AddComponent<engine::Animator>(test_support::ParametersOnly(
                        "Worker", {{"IsRun", engine::AnimatorParameterType::Bool, 0.0f},
                                   {"RunSpeed", engine::AnimatorParameterType::Float, 0.0f},
                                   {"AttackSpeed", engine::AnimatorParameterType::Float, 0.0f},
                                   {"AxeAttack", engine::AnimatorParameterType::Bool, 0.0f}}));
                    auto& idle = states.AddComponent<game::AbilityDecisionState>();
                    auto& move = states.AddComponent<game::MoveState>();
                    auto& scanner = states.AddComponent<game::ObjectScaner>();
                    scanner.layerMask = engine::LayerMask::GetMask(game::GameLayers::Harvestable);
                    scanner.range = 3.0f;
                    auto& swing = states.AddComponent<game::CloseAttackAbility>();
                    auto& work = states.AddComponent<game::WorkerWorkAbility>();
                    work.StateLayer = 1;
                    work.moveState = move.SelfRef<game::MoveState>();
                    work.mapObjectType = treeKind;
                    work.closeAttackAbility = swing.SelfRef<game::CloseAttackAbility>();
                    auto& unload = states.AddComponent<game::WorkerStorageAbility>();
                    unload.StateLayer = 1;
                    unload.moveState = move.SelfRef<game::MoveState>();
                    unload.itemSender = sender.SelfRef<game::ItemSender>();
                    auto& decision = states.AddComponent<game::AbilityDecisionState>();
                    decision.stateLayer = 1;
                    decision.Abilities = {work.SelfRef<game::AbilityBase>(), unload.SelfRef<game::AbilityBase>()};
                    states.AddComponent<game::StateMachineController>(std::vector<Quillon::StateMachine::Layer>{
                        {"Action", idle.SelfRef<Quillon::State>()}, {"Choice", decision.SelfRef<Quillon::State>()}});
                }};
    }

private:
    static Worker Parts(engine::GameObject& root) {
        auto& machine = *root.GetComponentInChildren<game::StateMachineController>();
        const engine::GameObject& states = machine.GetGameObject();
        std::vector<game::AbilityDecisionState*> deciders;
        states.GetComponents(deciders);
        return {root,
                *root.GetComponent<game::WorkerController>(),
                *root.GetComponent<game::WorkerBagController>(),
                *root.GetComponent<Quillon::AnimatorStateEventListener>(),
                machine,
                *states.GetComponent<game::MoveState>(),
                *states.GetComponent<game::CloseAttackAbility>(),
                *states.GetComponent<game::WorkerWorkAbility>(),
                *states.GetComponent<game::WorkerStorageAbility>(),
                *deciders.back()};
    }
};

} // namespace workers_test
