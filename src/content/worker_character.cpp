#include "content/worker_character.h"

#include <vector>

#include "content/blob_shadow.h"
#include "content/flying_item.h"
#include "content/hud_elements.h"
#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "content/overhead_label.h"
#include "content/player_collector.h"
#include "content/run_animation.h"
#include "content/tool_arm.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/animator/animator_state_event_listener.h"
#include "game/buildings/worker_hut_building.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/move_state.h"
#include "game/characters/state_machine_controller.h"
#include "game/items/worker_bag_controller.h"
#include "game/items/worker_item_collector.h"
#include "game/progression/worker_bag_capacity.h"
#include "game/progression/worker_weapon_speed.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_sender.h"
#include "game/weapons/character_weapon_controller.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/weapon.h"
#include "game/workers/worker_controller.h"
#include "game/workers/worker_storage_ability.h"
#include "game/workers/worker_work_ability.h"

namespace content {

namespace {

// A little slower than the player, so that the player can always catch up with one.
constexpr float WorkerMoveSpeed = 3.0f;
constexpr float ShadowRadius = 0.6f;
// The icon of the item kind, left of the bag label, in the units of the canvas over the head.
constexpr float IconSide = 84.0f;
constexpr float IconGap = 8.0f;
// The icon and the label side by side, the pair centred over the head.
constexpr float PairShift = 0.5f * (IconSide + IconGap);
// Smaller than the player's label: many workers stand about, and the player's own count matters most.
constexpr float LabelScale = 0.6f;

// The figure stands under the animator's object, so that the running bob lifts all of it.
void BuildWorkerLook(engine::GameObject& root, engine::GameObject& states) {
    engine::GameObject& model = root.GetScene().CreateGameObject("Model", &states.GetTransform());
    AddModelPart(model, "Body", Models::WorkerBody());
    AddModelPart(model, "Head", Models::CharacterHead());
    root.AddComponent<BlobShadow>().radius = ShadowRadius;
}

// The icon of the worker's item kind and its bag's count over capacity, over its head.
void BuildWorkerLabel(engine::GameObject& root, game::WorkerController& controller,
                      game::WorkerItemCollector& collector) {
    engine::GameObject& canvas = AddOverheadCanvas(root, "Worker Label");
    auto& drawn = *canvas.GetComponent<engine::Canvas>();
    drawn.SetPixelsPerUnit(drawn.PixelsPerUnit() / LabelScale);
    const ElementPlace iconPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {IconSide, IconSide}, {0.5f, 0.5f},
                                {PairShift - 0.5f * (IconSide + CapacityLabelSize.x) - IconGap, 0.0f}};
    controller.itemIcon = AddPicture(canvas, "Item Icon", iconPlace, "", engine::Color::White()).SelfRef<engine::Image>();
    const ElementPlace labelPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, CapacityLabelSize, {0.5f, 0.5f}, {PairShift, 0.0f}};
    collector.capacityDisplay = AddCapacityLabel(canvas, labelPlace).SelfRef<game::CapacityDisplay>();
}

// The pick-up volume at the waist, taking only the worker's kind into its bag.
game::WorkerItemCollector& AttachWorkerCollector(engine::GameObject& root, game::WorkerBagController& bag) {
    engine::GameObject& volume = root.GetScene().CreateGameObject("Collector", &root.GetTransform());
    volume.SetLayer(game::GameLayers::Collector);
    volume.GetTransform().SetLocalPosition(engine::Vector3(0.0f, CollectorHeight, 0.0f));
    volume.AddComponent<engine::SphereCollider>(CollectorRadius).SetIsTrigger(true);
    auto& collector = volume.AddComponent<game::WorkerItemCollector>();
    collector.bagController = bag.SelfRef<game::CharacterBagController>();
    return collector;
}

// The tools that work the worker's harvestable, in the hand of its arm, all swinging at the hut's
// tool speed.
game::CloseAttackAbility& AttachWorkerTools(engine::GameObject& root, engine::GameObject& states,
                                            const WorkerCharacterDesign& design) {
    const ToolArm arm = AddToolArm(states);
    std::vector<const game::WeaponType*> kinds;
    auto& weapons = root.AddComponent<game::CharacterWeaponController>();
    if (design.Harvest != nullptr) {
        for (const game::WeaponType* kind : design.Harvest->WeaponTypes) {
            game::Weapon& tool = AddTool(arm, *kind);
            tool.UpgradableValue = design.ToolSpeed;
            weapons.Weapons.push_back(tool.SelfRef<game::Weapon>());
            kinds.push_back(kind);
        }
    }
    return AddSwing(arm, kinds);
}

// Layer 0 walks and swings, falling back to standing; layer 1 chooses between working while the bag
// has room and unloading once it is full.
void AttachWorkerStates(engine::GameObject& root, engine::GameObject& states, const WorkerCharacterDesign& design) {
    states.AddComponent<engine::Animator>(RunAnimation(""));
    states.AddComponent<Quillon::AnimatorStateEventListener>();
    auto& standing = states.AddComponent<game::AbilityDecisionState>();
    auto& move = states.AddComponent<game::MoveState>();
    move.moveSpeed = WorkerMoveSpeed;
    game::CloseAttackAbility& swing = AttachWorkerTools(root, states, design);

    constexpr int ChoiceLayer = 1;
    auto& work = states.AddComponent<game::WorkerWorkAbility>();
    work.StateLayer = ChoiceLayer;
    work.moveState = move.SelfRef<game::MoveState>();
    work.closeAttackAbility = swing.SelfRef<game::CloseAttackAbility>();
    if (design.Harvest != nullptr && design.Harvest->ObjectType != nullptr) {
        work.mapObjectType = *design.Harvest->ObjectType;
    }
    auto& unload = states.AddComponent<game::WorkerStorageAbility>();
    unload.StateLayer = ChoiceLayer;
    unload.moveState = move.SelfRef<game::MoveState>();
    unload.itemSender = root.GetComponent<game::ItemSender>()->SelfRef<game::ItemSender>();
    auto& choice = states.AddComponent<game::AbilityDecisionState>();
    choice.stateLayer = ChoiceLayer;
    choice.Abilities = {work.SelfRef<game::AbilityBase>(), unload.SelfRef<game::AbilityBase>()};
    states.AddComponent<game::StateMachineController>(std::vector<Quillon::StateMachine::Layer>{
        {"Action", standing.SelfRef<Quillon::State>()}, {"Choice", choice.SelfRef<Quillon::State>()}});
}

template <typename Value>
game::UpgradeableValue* FindWorkerValue(const DesignData& design, std::string_view hutKey) {
    for (game::UpgradeableValue* value : design.UpgradeableValues()) {
        const auto* ofWorker = dynamic_cast<const Value*>(value);
        if (ofWorker != nullptr && ofWorker->WorkerHomeBuildingKey() == hutKey) {
            return value;
        }
    }
    return nullptr;
}

} // namespace

engine::Template WorkerCharacterTemplate(const WorkerCharacterDesign& design) {
    return {"Worker", [design](engine::GameObject& root) {
                engine::GameObject& states = root.GetScene().CreateGameObject("States", &root.GetTransform());
                BuildWorkerLook(root, states);
                root.AddComponent<engine::NavMeshAgent>();
                auto& controller = root.AddComponent<game::WorkerController>();
                auto& bag = root.AddComponent<game::WorkerBagController>();
                bag.bagCapacity = design.BagCapacity;
                root.AddComponent<game::ItemSender>().transfaredItemTemplate = FlyingItemTemplate();
                game::WorkerItemCollector& collector = AttachWorkerCollector(root, bag);
                AttachWorkerStates(root, states, design);
                BuildWorkerLabel(root, controller, collector);
            }};
}

WorkerCharacterDesign FindWorkerCharacterDesign(const DesignData& design, const game::ItemType& item,
                                                std::string_view hutKey) {
    return {design.FindHarvestableKindDropping(item), FindWorkerValue<game::WorkerBagCapacity>(design, hutKey),
            FindWorkerValue<game::WorkerWeaponSpeed>(design, hutKey)};
}

} // namespace content
