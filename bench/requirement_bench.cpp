// What a construction's requirement costs while a character delivers to it: the wanted list asked
// every pass of a transfer, and one flight booked at take-off and shown at landing, with counters.
// Both report their heap allocations per call once warmed up.

#include <climits>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/counting_allocator.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/building_construction_data.h"
#include "game/requirements/construction_item_requirement_controller.h"
#include "game/screens/required_item_display.h"
#include "game/transfer/item_receiver.h"

namespace {

// Wants so much that it never completes, from a record the benchmark holds.
class BenchRequirement : public game::ConstructionItemRequirementController {
public:
    // Entries point at the item types held in Site, so those objects must stay where they are
    // while this list is in use.
    std::vector<game::ItemInfo> wanted;
    game::BuildingConstructionData record;

protected:
    // Returned by reference, so asking for the list copies nothing and adds no allocation of its
    // own to the counts.
    [[nodiscard]] const std::vector<game::ItemInfo>& RequiredItems() const override { return wanted; }
    // Points into record itself, so what the base class changes through it stays in this object
    // from one call to the next.
    [[nodiscard]] std::vector<game::ItemData>* CollectedItems() override { return &record.CollectedItems; }
    void Completed() override {}
};

// The lambda captures nothing and takes its scene from the root it is given, so the template holds
// no reference to a Site or a scene.
engine::Template Counter() {
    return {"Counter", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto& display = root.AddComponent<game::RequiredItemDisplay>();
                engine::Scene& scene = root.GetScene();
                display.icon = scene.CreateGameObject("Icon", &root.GetTransform())
                                   .AddComponent<engine::Image>()
                                   .SelfRef<engine::Image>();
                display.countText = scene.CreateGameObject("Count", &root.GetTransform())
                                        .AddComponent<engine::Text>()
                                        .SelfRef<engine::Text>();
                display.approvalImage = scene.CreateGameObject("Tick", &root.GetTransform())
                                            .AddComponent<engine::Image>()
                                            .SelfRef<engine::Image>();
            }};
}

// Construction site with one receiver and one requirement, built in the caller's runtime. The
// runtime must outlive the use of both pointers, which Site doesn't own.
struct Site {
    explicit Site(engine::Runtime& runtime) {
        engine::Scene& scene = runtime.Scenes().CreateScene("Bench");
        engine::GameObject& root = scene.CreateGameObject("Site");
        receiver = &root.AddComponent<game::ItemReceiver>();
        requirement = &root.AddComponent<BenchRequirement>();
        requirement->itemReceiver = receiver->SelfRef<game::ItemReceiver>();
        auto& layout = scene.CreateGameObject("Counters", &root.GetTransform()).AddComponent<engine::RectTransform>();
        requirement->layoutRect = layout.SelfRef<engine::RectTransform>();
        requirement->displayTemplate = Counter();
        // Each timed flight brings one coin, so a target of 2147483647 is not met during a run.
        // Coin has no entry in the record below, while wood starts at 5 and stone at 7.
        requirement->wanted = {{&wood, INT_MAX}, {&stone, INT_MAX}, {&coin, INT_MAX}};
        requirement->record.CollectedItems = {{wood, 5}, {stone, 7}};
        // Comes after the receiver, layout, template and both lists are set, so Init finds them
        // filled in.
        requirement->Init();
        // One frame is run here, which keeps first-frame work out of the measured loops.
        runtime.Step(1.0f / 60.0f);
    }

    game::ItemType wood{.ItemName = "Wood"};
    game::ItemType stone{.ItemName = "Stone"};
    game::ItemType coin{.ItemName = "Coin"};
    game::ItemReceiver* receiver = nullptr;
    BenchRequirement* requirement = nullptr;
};

void BM_GetRequiredItems(benchmark::State& state) {
    engine::Runtime runtime;
    Site site(runtime);
    benchmark::DoNotOptimize(site.requirement->GetRequiredItems());
    // The result is dropped on purpose: taking the count here leaves setup and the first call out
    // of the figure reported below.
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(site.requirement->GetRequiredItems().data());
    }
    // Dividing as doubles keeps rare allocations visible: 1 allocation in 1000 calls shows as
    // 0.001, not 0.
    state.counters["allocations/call"] =
        static_cast<double>(bench_support::TakeAllocationCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetRequiredItems);

// One unit of Coin, whose record entry is made by the first flight, booked and landed per iteration.
void BM_BookAndLandOneFlight(benchmark::State& state) {
    engine::Runtime runtime;
    Site site(runtime);
    // These flights run before counting starts, so the coin entry and any early growth of buffers
    // are not charged to the timed ones.
    for (int i = 0; i < 100; ++i) {
        site.receiver->OnReceiveStart(nullptr, site.coin, 1, nullptr);
        site.receiver->OnReceiveEnd(nullptr, site.coin, 1, nullptr);
    }
    bench_support::TakeAllocationCount();
    for (auto _ : state) {
        // Start and end name the same item and count, so each iteration closes the booking it
        // opened and none pile up.
        site.receiver->OnReceiveStart(nullptr, site.coin, 1, nullptr);
        site.receiver->OnReceiveEnd(nullptr, site.coin, 1, nullptr);
    }
    state.counters["allocations/flight"] =
        static_cast<double>(bench_support::TakeAllocationCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BookAndLandOneFlight);

} // namespace

BENCHMARK_MAIN();
