#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "game/data/item_data.h"
#include "game/design/item_info.h"
#include "game/requirements/item_requirement_controller.h"
#include "game/requirements/required_item_control.h"

namespace game {

class PartController;

// The requirement of something under construction (a tile, a building): a fixed, authored list of
// wanted items, one counter per item, every flight booked into the saved construction record at
// take-off, and the construction told exactly once when everything wanted has taken off and a flight
// has landed after it. Each kind only binds it: where the list comes from, which record it books into,
// what completes, and optionally the pieces that show the delivered fraction.
class ConstructionItemRequirementController : public ItemRequirementController {
public:
    // Set in the scene: the rectangle the counters are laid out in, and the template of one counter
    // (a RequiredItemDisplay at its root). Without them the requirement works with no counters.
    engine::Ref<engine::RectTransform> layoutRect;
    engine::Template displayTemplate;

    // Sets the requirement up from the saved record, once the construction has it: the counters, the
    // pieces at the delivered fraction without animation, and then the completion check. A record saved
    // after the last wanted unit took off but before anything landed holds everything and will never
    // get another flight, so it completes here.
    void Init();

    // New counters for the authored list in its order, each tied to its item's entry in the record.
    void CreateDisplays();
    void UpdateDisplays();
    // The delivered fraction, 0 to 1: booked over wanted, each item counted up to its wanted count so
    // that a surplus of one item never stands in for another. 1 when nothing is wanted.
    [[nodiscard]] float CalculateRemainingPercent();

    // Still wanted, in the authored order; nothing once completed or while there is no record.
    [[nodiscard]] const std::vector<ItemInfo>& GetRequiredItems() override;
    // Books the flight at take-off, up to the wanted count; items not on the list are ignored.
    void OnReceiveItemStart(ItemSender* sender, const ItemType& item, int count, engine::Component* value) override;
    // Shows the landed item's count and completes the construction at the first landing that finds
    // everything booked. Landings after completion change nothing.
    void OnReceiveItemEnd(ItemSender* sender, const ItemType& item, int count, engine::Component* value) override;

    [[nodiscard]] bool IsCompleted() const { return isCompleted; }

protected:
    // The authored list: each item at most once, counts above 0.
    [[nodiscard]] virtual const std::vector<ItemInfo>& RequiredItems() const = 0;
    // The CollectedItems of the saved construction record, looked up afresh on each call (the record
    // moves when the saved lists change), or null when there is none.
    [[nodiscard]] virtual std::vector<ItemData>* CollectedItems() = 0;
    // Called once, when everything has arrived.
    virtual void Completed() = 0;
    // The pieces that appear one by one as items arrive, or null for none.
    [[nodiscard]] virtual PartController* ProgressParts() { return nullptr; }

private:
    // Booked units (each item up to its wanted count) and wanted units, over the whole list.
    struct DeliveredTotals {
        std::int64_t collected = 0;
        std::int64_t required = 0;
    };

    [[nodiscard]] DeliveredTotals CountDelivered();
    // Points every control at its item's entry in the record (null when there is none).
    void FindCollectedItems(std::vector<ItemData>* collected);
    [[nodiscard]] RequiredItemControl* FindControl(const std::string& itemName);
    void CompleteIfDelivered();

    // In the authored order; looked up by item name.
    std::vector<RequiredItemControl> requiredItemControlList;
    // Refilled in place on every ask; sized for the whole list when the counters are made.
    std::vector<ItemInfo> outRequiretItems;
    bool isCompleted = false;
};

} // namespace game
