// Cost of a frame, and the heap allocations it makes once warm, while items fly: a character resting
// on a delivery point that never fills, and a storage's stack handing items to a character, both
// drawing on pools of flying items.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/state_controller.h"
#include "game/interaction/interaction_controller.h"
#include "game/interaction/stop_point.h"
#include "game/items/character_bag_controller.h"
#include "game/items/item_stack_controller.h"
#include "game/requirements/item_requirement_controller.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"
#include "game/transfer/required_item_transfer_ability.h"
#include "game/transfer/transfared_item.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
// Long enough for every pool to hold as many flying items as are ever in the air.
constexpr int WarmUpFrames = 240;

// A bag of one kind that never runs dry: whatever is taken is put back at once.
class EndlessBag final : public game::CharacterBagController {
public:
    [[nodiscard]] bool HasItem(std::string_view /*itemName*/) const override { return true; }
    [[nodiscard]] int GetItemCount(std::string_view /*itemName*/) const override { return 500; }
    int DecreaseItem(std::string_view /*itemName*/, int count) override { return count; }
    int IncreaseItem(std::string_view /*itemName*/, int count) override { return count; }
    [[nodiscard]] int GetCapacity() const override { return 1000; }
    [[nodiscard]] int GetRemainingCapacity() const override { return 500; }
    [[nodiscard]] int GetBagCount() const override { return 500; }
};

// Always wants more: its list is refilled in place, as a real requirement's is.
class BottomlessRequirement final : public game::ItemRequirementController {
public:
    const game::ItemType* item = nullptr;
    void OnReceiveItemStart(game::ItemSender*, const game::ItemType&, int, engine::Component*) override {}
    void OnReceiveItemEnd(game::ItemSender*, const game::ItemType&, int, engine::Component*) override {}
    [[nodiscard]] const std::vector<game::ItemInfo>& GetRequiredItems() override {
        required.clear();
        required.emplace_back(item, 1000);
        return required;
    }

private:
    std::vector<game::ItemInfo> required;
};

class EndlessStack final : public game::ItemStackController {
public:
    const game::ItemType* item = nullptr;
    [[nodiscard]] int GetItemCount() override { return 500; }
    int DecreaseItem(int count) override { return count; }
    void OnSendItem(int /*count*/) override {}
    [[nodiscard]] const game::ItemType* GetItemType() override { return item; }
};

engine::Template FlyingItem() {
    return {"Flying Item", [](engine::GameObject& root) { root.AddComponent<game::TransfaredItem>(); }};
}

// Also reports the landings per simulated second, to show that the items really fly.
void ReportFrames(benchmark::State& state, engine::Runtime& runtime, game::ItemReceiver& receiver) {
    long long landings = 0;
    receiver.OnItemReceiveEndEvent().AddListener(
        [&landings](game::ItemSender*, const game::ItemType&, int, engine::Component*) { ++landings; });
    for (int i = 0; i < WarmUpFrames; ++i) {
        runtime.Step(Frame);
    }
    bench_support::TakeAllocationCount();
    landings = 0;
    for (auto _ : state) {
        runtime.Step(Frame);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations/frame"] = static_cast<double>(bench_support::TakeAllocationCount()) / frames;
    state.counters["landings/s"] = static_cast<double>(landings) / (frames * Frame);
}

// A character resting on a delivery point: a flight every 0.08 s, five in the air at once.
void BM_DeliveryFlights(benchmark::State& state) {
    engine::Runtime runtime;
    game::SetUpGameLayerCollisions();
    engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
    game::ItemType wood{.ItemName = "Wood"};

    runtime.Scenes().BeginBatch();
    engine::GameObject& crate = scene.CreateGameObject("Crate");
    auto& receiver = crate.AddComponent<game::ItemReceiver>();
    auto& requirement = crate.AddComponent<BottomlessRequirement>();
    requirement.item = &wood;
    requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
    engine::GameObject& point = scene.CreateGameObject("Stop Point", &crate.GetTransform());
    point.SetLayer(game::GameLayers::StopPoint);
    point.SetTag(game::StopPoint::Tag);
    scene.CreateGameObject("Marker", &point.GetTransform());
    point.AddComponent<engine::SphereCollider>(1.0f).SetIsTrigger(true);
    point.AddComponent<game::StopPoint>();

    engine::GameObject& character = scene.CreateGameObject("Character");
    character.SetLayer(game::GameLayers::Character);
    character.AddComponent<engine::CapsuleCollider>(0.4f, 1.6f);
    auto& bag = character.AddComponent<EndlessBag>();
    auto& sender = character.AddComponent<game::ItemSender>();
    sender.transfaredItemTemplate = FlyingItem();
    auto& idle = character.AddComponent<game::AbilityDecisionState>();
    auto& machine = character.AddComponent<game::StateController>(
        std::vector<Quillon::StateMachine::Layer>{{"Movement", idle.SelfRef<Quillon::State>()}});
    auto& delivering = character.AddComponent<game::RequiredItemTransferAbility>();
    delivering.stateMachine = machine.SelfRef<Quillon::StateMachine>();
    delivering.itemSender = sender.SelfRef<game::ItemSender>();
    delivering.bagController = bag.SelfRef<game::CharacterBagController>();
    character.AddComponent<game::InteractionController>().abilities = {delivering.SelfRef<game::InteractionAbility>()};
    runtime.Scenes().EndBatch();

    runtime.Step(Frame);
    machine.SetState(&idle, 0);
    ReportFrames(state, runtime, receiver);
}
BENCHMARK(BM_DeliveryFlights);

// A storage's stack sending to a character ten times a second.
void BM_StackHandOver(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
    game::ItemType plank{.ItemName = "Plank"};

    runtime.Scenes().BeginBatch();
    engine::GameObject& storage = scene.CreateGameObject("Storage");
    auto& sender = storage.AddComponent<game::ItemSender>();
    sender.transfaredItemTemplate = FlyingItem();
    auto& stack = storage.AddComponent<EndlessStack>();
    stack.item = &plank;
    stack.itemSender = sender.SelfRef<game::ItemSender>();
    engine::GameObject& character = scene.CreateGameObject("Character");
    auto& bag = character.AddComponent<EndlessBag>();
    auto& receiver = character.AddComponent<game::ItemReceiver>();
    runtime.Scenes().EndBatch();

    runtime.Step(Frame);
    stack.Enter(bag, receiver);
    ReportFrames(state, runtime, receiver);
}
BENCHMARK(BM_StackHandOver);

} // namespace

BENCHMARK_MAIN();
