#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/time/delay.h"
#include "game/data/item_generator_data.h"
#include "game/design/item_type.h"
#include "game/items/capacity_listener.h"
#include "game/production/production_record.h"
#include "game/progression/upgradeable_value.h"

namespace game {

class BuildingController;
class ItemDisplay;
class ProgressBar;

// A finished generator: it makes one item every productionTime seconds from nothing, up to its
// capacity, and characters take the pile from the stack on the same object. It is off until its
// building is finished (at start-up or on completion), then first adds what was made while the game
// was closed.
//
// Filling (an item being made) or full (count at capacity, nothing being made). In the record,
// LastProductionTime holds when the item being made was started; a full generator's stamp does not
// matter, as full stays full.
class ItemGenratorBuilding : public engine::Behaviour {
public:
    // Set in the scene.
    const game::ItemType* itemType = nullptr;
    // Seconds per item; 0 or less is an authoring error: logged, and the generator makes nothing.
    std::int32_t productionTime = 0;
    // The capacity. Design data that outlives the generator.
    UpgradeableValue* upgradableValue = nullptr;
    // "{count}/{capacity}" with the item's icon.
    engine::Ref<ItemDisplay> capacityDisplay;
    engine::Ref<ProgressBar> progressBar;

    [[nodiscard]] const game::ItemType* ItemType() const { return itemType; }
    // The saved record under the building's key, looked up afresh (see ProductionRecord).
    [[nodiscard]] ItemGeneratorData& Data();
    // The building's key; empty without a building on the same object.
    [[nodiscard]] const std::string& Key() const;
    // An item is being made now.
    [[nodiscard]] bool IsMaking() const { return delay.IsStart(); }

    // Set-up from the saved record with the catch-up of closed time, then production switched on.
    // Called when the building becomes finished.
    void Init();
    // The capacity value truncated toward zero; 0 without one.
    [[nodiscard]] int GetCapacity() const;
    void UpdateUI();

protected:
    virtual void SetProggress(float proggress);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Starts making the next item and stamps the record with its start.
    void StartMaking(ItemGeneratorData& data);

    engine::Ref<BuildingController> buildingController;
    ProductionRecord<ItemGeneratorData> data{&WorldData::ItemGenerators, &WorldController::GetItemGenertorData};
    CapacityListener capacityListener;
    Quillon::Delay delay;
};

} // namespace game
