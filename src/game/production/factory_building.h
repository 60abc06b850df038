#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/time/delay.h"
#include "game/data/factory_data.h"
#include "game/design/item_type.h"
#include "game/items/capacity_listener.h"
#include "game/production/closed_time.h"
#include "game/production/production_record.h"
#include "game/progression/upgradeable_value.h"

namespace game {

class BuildingController;
class ItemDisplay;
class PartController;
class ProgressBar;

// A finished factory: characters deliver its input (up to its capacity) through the requirement on
// the same object, every cycle turns InItemCount input units into OutItemCount output units, and the
// output piles up until a character takes it from the stack on the same object. It sets itself up
// when the scene starts, finished or not (an unfinished one receives nothing and stays idle), and
// first makes what the held input allowed while the game was closed.
//
// Idle (input below one cycle, bar hidden, OnStopEvent once on entering) or running (the next cycle
// starts on the frame after the last one ends). In the record, LastProductionTime always holds the
// start of the current cycle, so a game closed mid-cycle finishes that cycle from its real start.
class FactoryBuilding : public engine::Behaviour {
public:
    // Set in the scene.
    const ItemType* InItem = nullptr;
    std::int32_t InItemCount = 0;
    const ItemType* OutItem = nullptr;
    std::int32_t OutItemCount = 0;
    // Seconds per cycle; 0 or less is an authoring error: logged, and the factory makes nothing.
    std::int32_t productionTime = 0;
    // Most input units held. Design data that outlives the factory.
    UpgradeableValue* capacity = nullptr;
    // "{held}/{capacity}" with the input's icon, and the output count with the output's icon.
    engine::Ref<ItemDisplay> inItemDisplay;
    engine::Ref<ItemDisplay> outItemDisplay;
    // Shown only while producing.
    engine::Ref<ProgressBar> proggressbar;
    // The visible output pile: one part per output unit.
    engine::Ref<PartController> itemStackPartController;
    // Raised when production starts and when it stops, for the scene's effects.
    engine::Event<> OnRunningEvent;
    engine::Event<> OnStopEvent;

    // The saved record under the building's key, looked up afresh (see ProductionRecord).
    [[nodiscard]] game::FactoryData& FactoryData();
    // The building's key; empty without a building on the same object.
    [[nodiscard]] const std::string& Key() const;
    [[nodiscard]] FactoryCycle Cycle() const { return {InItemCount, OutItemCount, productionTime}; }
    // The recipe names both items and every figure is above 0.
    [[nodiscard]] bool CanProduce() const;
    [[nodiscard]] bool IsProduction() const { return isProduction; }

    // Set-up from the saved record with the catch-up of closed time; runs when the component starts.
    void OnInit();
    // The capacity value truncated toward zero; 0 without one.
    [[nodiscard]] int GetCapacity() const;
    // Capacity minus held input, never below 0.
    [[nodiscard]] int RemainingCapacity();
    void UpdateCapacityUI();
    void UpdateOutUI();
    // Developer command: finishes at once every cycle the held input allows. Input short of a cycle
    // stays held.
    void CompleteProductions();

    virtual void StartRunning();
    virtual void StopRunning();

protected:
    virtual void SetProggress(float proggress);

    void Awake() override;
    void Start() override { OnInit(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Whether held input covers a cycle and the output has room for its yield.
    [[nodiscard]] bool CanStartCycle(const game::FactoryData& record) const;
    void FinishCycle(game::FactoryData& record);
    void ShowOutput(bool animate);
    void ShowProgressBar(bool shown);

    engine::Ref<BuildingController> buildingController;
    ProductionRecord<game::FactoryData> record{&WorldData::Factories, &WorldController::GetFactoryData};
    CapacityListener capacityListener;
    Quillon::Delay delay;
    bool isProduction = false;
};

} // namespace game
