#include "game/production/factory_building.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "game/buildings/building_controller.h"
#include "game/items/item_count.h"
#include "game/production/progress_bar.h"
#include "game/screens/item_display.h"
#include "game/tiles/part_controller.h"

namespace game {

namespace {

// The part controller's value for `count` units on a pile of parts, one part per unit. The share is
// nudged by half a unit toward the count: count / parts × parts in floats can land just under the
// count and truncate to one part short (7 of 23 shows 6), or just over and round up one too many.
[[nodiscard]] float PileValue(std::int32_t count, const PartController& pile) {
    const auto parts = static_cast<float>(pile.Parts().size());
    const float nudge = pile.ceiling ? -0.5f : 0.5f;
    return std::max(0.0f, (static_cast<float>(count) + nudge) / parts);
}

} // namespace

game::FactoryData& FactoryBuilding::FactoryData() { return record.Get(Key()); }

const std::string& FactoryBuilding::Key() const {
    static const std::string none;
    const BuildingController* building = buildingController.Get();
    return building != nullptr ? building->Key() : none;
}

bool FactoryBuilding::CanProduce() const { return InItem != nullptr && OutItem != nullptr && Cycle().IsValid(); }

void FactoryBuilding::Awake() {
    if (auto* found = GetGameObject().GetComponent<BuildingController>()) {
        buildingController = found->SelfRef<BuildingController>();
    } else {
        engine::Log::Error("factory \"" + GetGameObject().Name() + "\": no building on its object");
    }
}

void FactoryBuilding::OnEnable() {
    capacityListener.Listen(capacity, [this] { UpdateCapacityUI(); });
}

void FactoryBuilding::OnDisable() { capacityListener.Stop(); }

void FactoryBuilding::OnInit() {
    game::FactoryData& data = FactoryData();
    if (ItemDisplay* display = inItemDisplay.Get(); display != nullptr && InItem != nullptr) {
        display->Init(*InItem);
    }
    if (ItemDisplay* display = outItemDisplay.Get(); display != nullptr && OutItem != nullptr) {
        display->Init(*OutItem);
    }
    ShowProgressBar(false);
    const bool usable = CanProduce();
    if (usable) {
        SettleClosedTime(data, Cycle(), engine::DateTime::UtcNowTicks());
    } else {
        // The record is left as saved, so mended design data finds its input and output again.
        engine::Log::Error("factory \"" + Key() + "\": needs an input and an output item and InItemCount, "
                           "OutItemCount and productionTime above 0; it makes nothing");
    }
    UpdateCapacityUI();
    ShowOutput(false);
    SetEnabled(usable);
    OnStopEvent.Invoke();
}

int FactoryBuilding::GetCapacity() const { return capacity != nullptr ? TruncateToCount(capacity->Value()) : 0; }

int FactoryBuilding::RemainingCapacity() {
    return ClampToCount(std::max<std::int64_t>(0, std::int64_t{GetCapacity()} - FactoryData().InItemCount));
}

void FactoryBuilding::UpdateCapacityUI() {
    if (ItemDisplay* display = inItemDisplay.Get()) {
        display->SetText(std::to_string(FactoryData().InItemCount) + "/" + std::to_string(GetCapacity()));
    }
}

void FactoryBuilding::UpdateOutUI() { ShowOutput(true); }

void FactoryBuilding::ShowOutput(bool animate) {
    const std::int32_t count = FactoryData().OutItemCount;
    if (ItemDisplay* display = outItemDisplay.Get()) {
        display->SetText(std::to_string(count));
    }
    PartController* pile = itemStackPartController.Get();
    if (pile == nullptr || pile->Parts().empty()) {
        return;
    }
    // At set-up the pile is restored as it was, without popping every part in.
    if (animate) {
        pile->SetValue(PileValue(count, *pile));
    } else {
        pile->ResetParts(PileValue(count, *pile));
    }
}

void FactoryBuilding::CompleteProductions() {
    if (!CanProduce()) {
        return;
    }
    game::FactoryData& data = FactoryData();
    // The running cycle's input is still held, so it is among those finished here; its timer must
    // not take that input a second time.
    delay.Stop();
    ApplyFactoryCycles(data, Cycle(), FactoryCycles(Cycle(), data.InItemCount, data.OutItemCount,
                                                     std::numeric_limits<std::int64_t>::max()));
    data.LastProductionTime = engine::DateTime::UtcNowTicks();
    UpdateCapacityUI();
    UpdateOutUI();
    StopRunning();
}

bool FactoryBuilding::CanStartCycle(const game::FactoryData& data) const {
    return data.InItemCount >= InItemCount && RoomToAdd(data.OutItemCount, OutItemCount) == OutItemCount;
}

void FactoryBuilding::Update() {
    game::FactoryData& data = FactoryData();
    const auto seconds = static_cast<float>(productionTime);
    if (delay.IsStart()) {
        SetProggress(delay.Progress(seconds));
        if (delay.IsTimeOut(seconds)) {
            FinishCycle(data);
        }
        return;
    }
    if (!CanStartCycle(data)) {
        if (isProduction) {
            StopRunning();
        }
        return;
    }
    delay.Start();
    data.LastProductionTime = engine::DateTime::UtcNowTicks();
    if (!isProduction) {
        StartRunning();
    }
}

void FactoryBuilding::FinishCycle(game::FactoryData& data) {
    delay.Stop();
    if (!CanStartCycle(data)) {
        return;
    }
    ApplyFactoryCycles(data, Cycle(), 1);
    UpdateCapacityUI();
    UpdateOutUI();
}

void FactoryBuilding::StartRunning() {
    ShowProgressBar(true);
    SetProggress(0.0f);
    isProduction = true;
    OnRunningEvent.Invoke();
}

void FactoryBuilding::StopRunning() {
    ShowProgressBar(false);
    SetProggress(0.0f);
    isProduction = false;
    OnStopEvent.Invoke();
}

void FactoryBuilding::SetProggress(float proggress) {
    if (ProgressBar* bar = proggressbar.Get()) {
        bar->SetProgress(proggress);
    }
}

void FactoryBuilding::ShowProgressBar(bool shown) {
    if (ProgressBar* bar = proggressbar.Get()) {
        bar->SetShown(shown);
    }
}

} // namespace game
