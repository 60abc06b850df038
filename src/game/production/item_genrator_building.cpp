#include "game/production/item_genrator_building.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "game/buildings/building_controller.h"
#include "game/items/item_count.h"
#include "game/production/closed_time.h"
#include "game/production/progress_bar.h"
#include "game/screens/item_display.h"

namespace game {

ItemGeneratorData& ItemGenratorBuilding::Data() { return data.Get(Key()); }

const std::string& ItemGenratorBuilding::Key() const {
    static const std::string none;
    const BuildingController* building = buildingController.Get();
    return building != nullptr ? building->Key() : none;
}

void ItemGenratorBuilding::Awake() {
    // Off until the building is finished.
    SetEnabled(false);
    BuildingController* building = GetGameObject().GetComponent<BuildingController>();
    if (building == nullptr) {
        engine::Log::Error("generator \"" + GetGameObject().Name() + "\": no building on its object");
        return;
    }
    buildingController = building->SelfRef<BuildingController>();
    building->OnInitCompletedEvent().AddListener([self = SelfRef<ItemGenratorBuilding>()] {
        if (ItemGenratorBuilding* generator = self.Get()) {
            generator->Init();
        }
    });
}

void ItemGenratorBuilding::OnEnable() {
    capacityListener.Listen(upgradableValue, [this] { UpdateUI(); });
}

void ItemGenratorBuilding::OnDisable() { capacityListener.Stop(); }

void ItemGenratorBuilding::Init() {
    ItemGeneratorData& record = Data();
    if (ItemDisplay* display = capacityDisplay.Get(); display != nullptr && itemType != nullptr) {
        display->Init(*itemType);
    }
    if (itemType == nullptr || productionTime <= 0) {
        // The record is left as saved, so mended design data finds its count again.
        engine::Log::Error("generator \"" + Key() + "\": needs an item and a productionTime above 0; it makes nothing");
        UpdateUI();
        return;
    }
    SettleClosedTime(record, GetCapacity(), productionTime, engine::DateTime::UtcNowTicks());
    SetEnabled(true);
    SetProggress(0.0f);
    UpdateUI();
}

int ItemGenratorBuilding::GetCapacity() const {
    return upgradableValue != nullptr ? TruncateToCount(upgradableValue->Value()) : 0;
}

void ItemGenratorBuilding::UpdateUI() {
    if (ItemDisplay* display = capacityDisplay.Get()) {
        display->SetText(std::to_string(Data().Count) + "/" + std::to_string(GetCapacity()));
    }
}

void ItemGenratorBuilding::StartMaking(ItemGeneratorData& record) {
    delay.Start();
    // From the start of this item, not from the last one made: the time a full generator waited
    // while the game ran must not come back as closed time after a restart.
    record.LastProductionTime = engine::DateTime::UtcNowTicks();
}

void ItemGenratorBuilding::Update() {
    ItemGeneratorData& record = Data();
    if (!delay.IsStart()) {
        if (record.Count < GetCapacity()) {
            StartMaking(record);
        }
        return;
    }
    const auto seconds = static_cast<float>(productionTime);
    SetProggress(delay.Progress(seconds));
    if (!delay.IsTimeOut(seconds)) {
        return;
    }
    record.Count += RoomToAdd(record.Count, 1);
    record.LastProductionTime = engine::DateTime::UtcNowTicks();
    if (record.Count < GetCapacity()) {
        StartMaking(record);
    } else {
        // Full: nothing is made until items are taken or the capacity rises. A count above a
        // lowered capacity is kept, never cut.
        SetProggress(0.0f);
        delay.Stop();
    }
    UpdateUI();
}

void ItemGenratorBuilding::SetProggress(float proggress) {
    if (ProgressBar* bar = progressBar.Get()) {
        bar->SetProgress(proggress);
    }
}

} // namespace game
