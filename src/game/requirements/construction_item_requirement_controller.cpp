/*
 * Tracks deliveries against a fixed list of wanted items in two steps: take-off books units into
 * the saved record, and landing refreshes the display and checks for completion. Init must run
 * first, because it builds the control list; until then FindControl finds nothing and flights are
 * ignored. The controls hold pointers into the record's item list, so FindCollectedItems renews
 * them before they are read. GetRequiredItems reports what is not yet booked, and isCompleted ends
 * both booking and asking.
 */
#include "game/requirements/construction_item_requirement_controller.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/screens/required_item_display.h"
#include "game/tiles/part_controller.h"

namespace game {

namespace {

// The saved entry of an item: the first one of its name.
ItemData* FindEntry(std::vector<ItemData>& collected, const std::string& itemName) {
    for (ItemData& entry : collected) {
        if (entry.ItemName == itemName) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

void ConstructionItemRequirementController::Init() {
    CreateDisplays();
    if (PartController* parts = ProgressParts()) {
        parts->ResetParts(CalculateRemainingPercent());
    }
    // Comes last, since it may call Completed(); by then the counters and the pieces already show
    // the saved state.
    CompleteIfDelivered();
}

void ConstructionItemRequirementController::CreateDisplays() {
    for (const RequiredItemControl& control : requiredItemControlList) {
        if (RequiredItemDisplay* display = control.Display.Get()) {
            // The list holds only references to the displays, so their objects are destroyed
            // before it is cleared; otherwise a second call would leave the old counters in the
            // layout.
            engine::Object::Destroy(display->GetGameObject());
        }
    }
    requiredItemControlList.clear();
    engine::RectTransform* layout = layoutRect.Get();
    for (const ItemInfo& requirement : RequiredItems()) {
        // Later lookups read Item->ItemName without a check, so an entry with no item must stay
        // out of the control list.
        if (requirement.Item == nullptr) {
            continue;
        }
        engine::Ref<RequiredItemDisplay> display;
        if (layout != nullptr && displayTemplate.IsValid()) {
            engine::GameObject& object = engine::Object::Instantiate(displayTemplate, &layout->GetTransform());
            if (auto* created = object.GetComponent<RequiredItemDisplay>()) {
                created->Init(*requirement.Item);
                display = created->SelfRef<RequiredItemDisplay>();
            }
        }
        requiredItemControlList.emplace_back(std::move(display), requirement);
    }
    // Asking afterwards only refills the list, so it never allocates.
    outRequiretItems.reserve(requiredItemControlList.size());
    UpdateDisplays();
}

void ConstructionItemRequirementController::UpdateDisplays() {
    FindCollectedItems(CollectedItems());
    for (const RequiredItemControl& control : requiredItemControlList) {
        control.UpdateDisplay();
    }
}

float ConstructionItemRequirementController::CalculateRemainingPercent() {
    const DeliveredTotals totals = CountDelivered();
    return totals.required > 0
               ? static_cast<float>(static_cast<double>(totals.collected) / static_cast<double>(totals.required))
               : 1.0f;
}

// Returns the shared member list, which the next call clears and refills, so a caller that needs
// the result for longer must copy it. If 10 are wanted and 7 booked, the entry asks for 3, even
// while some of the 7 are still in the air.
const std::vector<ItemInfo>& ConstructionItemRequirementController::GetRequiredItems() {
    outRequiretItems.clear();
    std::vector<ItemData>* collected = CollectedItems();
    if (isCompleted || collected == nullptr) {
        return outRequiretItems;
    }
    FindCollectedItems(collected);
    for (const RequiredItemControl& control : requiredItemControlList) {
        const int remaining = control.GetRemainingCount();
        if (remaining > 0) {
            outRequiretItems.emplace_back(control.RequirementItemInfo.Item, remaining);
        }
    }
    return outRequiretItems;
}

// Books into the record only and leaves the display until landing. The sum is made in 64 bits so
// that it can't overflow, then capped: with 10 wanted and 8 booked, a flight of 5 stores 10.
void ConstructionItemRequirementController::OnReceiveItemStart(ItemSender*, const ItemType& item, int count,
                                                               engine::Component*) {
    std::vector<ItemData>* collected = CollectedItems();
    RequiredItemControl* control = FindControl(item.ItemName);
    if (isCompleted || collected == nullptr || control == nullptr) {
        return;
    }
    ItemData* entry = FindEntry(*collected, item.ItemName);
    if (entry == nullptr) {
        // Appending may move the entries, which leaves the controls' CollectedItemData pointers
        // stale until the next FindCollectedItems.
        entry = &collected->emplace_back(*control->RequirementItemInfo.Item, 0);
    }
    // Booked as it takes off, so that what is in the air is no longer asked for.
    entry->Count = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{entry->Count} + count, control->RequirementItemInfo.Count));
}

void ConstructionItemRequirementController::OnReceiveItemEnd(ItemSender*, const ItemType& item, int,
                                                             engine::Component*) {
    // Once completed the record has gone to the completed list: the last flights land on nothing.
    RequiredItemControl* control = FindControl(item.ItemName);
    if (isCompleted || control == nullptr) {
        return;
    }
    FindCollectedItems(CollectedItems());
    control->UpdateDisplay();
    if (PartController* parts = ProgressParts()) {
        parts->SetValue(CalculateRemainingPercent());
    }
    // With 10 wanted and two flights of 5 both in the air, the first landing already finds 10
    // booked and completes; the second then stops at the isCompleted check above.
    CompleteIfDelivered();
}

void ConstructionItemRequirementController::FindCollectedItems(std::vector<ItemData>* collected) {
    for (RequiredItemControl& control : requiredItemControlList) {
        control.CollectedItemData =
            collected != nullptr ? FindEntry(*collected, control.RequirementItemInfo.Item->ItemName) : nullptr;
    }
}

RequiredItemControl* ConstructionItemRequirementController::FindControl(const std::string& itemName) {
    for (RequiredItemControl& control : requiredItemControlList) {
        if (control.RequirementItemInfo.Item->ItemName == itemName) {
            return &control;
        }
    }
    return nullptr;
}

ConstructionItemRequirementController::DeliveredTotals ConstructionItemRequirementController::CountDelivered() {
    FindCollectedItems(CollectedItems());
    DeliveredTotals totals;
    for (const RequiredItemControl& control : requiredItemControlList) {
        const std::int64_t wanted = std::max(control.RequirementItemInfo.Count, 0);
        const std::int64_t booked = control.CollectedItemData != nullptr ? control.CollectedItemData->Count : 0;
        // Capped per item: with 10 and 5 wanted and 12 and 2 booked, this gives 10 + 2 = 12 of 15,
        // a share of 0.8, where the raw sum would be 14.
        totals.collected += std::clamp<std::int64_t>(booked, 0, wanted);
        totals.required += wanted;
    }
    return totals;
}

void ConstructionItemRequirementController::CompleteIfDelivered() {
    // Without a record nothing has been delivered, whatever the list says. Compared as whole numbers:
    // a float fraction of large counts rounds up to 1 before the last unit.
    if (isCompleted || CollectedItems() == nullptr) {
        return;
    }
    const DeliveredTotals totals = CountDelivered();
    // An empty list compares 0 with 0 and so completes at once, provided there is a record.
    if (totals.collected < totals.required) {
        return;
    }
    // Set before the call, so that anything Completed() sets off that leads back here returns
    // early and it can't run twice.
    isCompleted = true;
    Completed();
}

} // namespace game
