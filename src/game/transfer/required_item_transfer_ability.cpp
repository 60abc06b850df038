/*
 * Remembers the requirement found at the entered stop point and, each time the character comes to
 * rest, has the sender start a routine towards that requirement's receiver. The ability hands
 * itself to the sender, which can then read the wanted items and draw on the bag through it.
 * Leaving idle, leaving the point and being disabled all end the routine through StopTransfer. The
 * point must be entered before idle begins, because idle does nothing without a remembered
 * requirement.
 */
#include "game/transfer/required_item_transfer_ability.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "game/interaction/stop_point.h"
#include "game/items/character_bag_controller.h"
#include "game/requirements/item_requirement_controller.h"
#include "game/transfer/item_sender.h"

namespace game {

const std::vector<ItemInfo>* RequiredItemTransferAbility::GetRequiredItems() {
    ItemRequirementController* requirement = itemRequirementController.Get();
    return requirement != nullptr ? &requirement->GetRequiredItems() : nullptr;
}

int RequiredItemTransferAbility::GetItemCount(std::string_view itemName) {
    const CharacterBagController* bag = bagController.Get();
    return bag != nullptr ? bag->GetItemCount(itemName) : 0;
}

int RequiredItemTransferAbility::DecreaseItem(std::string_view itemName, int count) {
    CharacterBagController* bag = bagController.Get();
    return bag != nullptr ? bag->DecreaseItem(itemName, count) : 0;
}

bool RequiredItemTransferAbility::IsTransferring() const {
    // A set handle is not enough: it stays set after the routine ends by itself, so the runtime is
    // asked as well.
    return transferRoutine && engine::Runtime::Current().Routines().IsRunning(transferRoutine);
}

void RequiredItemTransferAbility::OnEnterIdleState() {
    ItemRequirementController* requirement = itemRequirementController.Get();
    ItemSender* sender = itemSender.Get();
    if (requirement == nullptr || sender == nullptr || requirement->ItemReceiver() == nullptr) {
        return;
    }
    // One flow at a time, whatever the other layers of the machine do meanwhile.
    StopTransfer();
    transferRoutine = sender->StartRequiredItemsTransfer(*this, *requirement->ItemReceiver());
}

void RequiredItemTransferAbility::OnEnterStopPoint(StopPoint& stopPoint) {
    ItemRequirementController* requirement = stopPoint.GetGameObject().GetComponentInParent<ItemRequirementController>();
    // A point with no requirement above it clears the old reference, so the next idle cannot
    // deliver to the previous one.
    itemRequirementController =
        requirement != nullptr ? requirement->SelfRef<ItemRequirementController>() : engine::Ref<ItemRequirementController>();
}

void RequiredItemTransferAbility::OnExitStopPoint(StopPoint* /*stopPoint*/) {
    itemRequirementController.Reset();
    StopTransfer();
}

void RequiredItemTransferAbility::OnDisable() {
    StopPointInteractionAbility::OnDisable();
    StopTransfer();
}

void RequiredItemTransferAbility::StopTransfer() {
    if (!transferRoutine) {
        return;
    }
    // The routine is stopped through the sender that started it. The handle is cleared even when
    // the sender is gone.
    if (ItemSender* sender = itemSender.Get()) {
        sender->StopRoutine(transferRoutine);
    }
    transferRoutine = {};
}

} // namespace game
