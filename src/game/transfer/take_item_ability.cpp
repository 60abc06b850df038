#include "game/transfer/take_item_ability.h"

#include "engine/core/game_object.h"
#include "game/interaction/stop_point.h"
#include "game/items/character_bag_controller.h"
#include "game/items/item_collector.h"
#include "game/items/item_stack_controller.h"
#include "game/transfer/item_receiver.h"

namespace game {

namespace {

// Inactive objects included: a point switched off under the character must still name its stack.
ItemStackController* StackOf(const StopPoint& stopPoint) {
    return stopPoint.GetGameObject().GetComponentInParent<ItemStackController>(true);
}

} // namespace

void TakeItemAbility::OnEnterIdleState() {
    ItemStackController* stack = itemStockController.Get();
    CharacterBagController* bag = bagController.Get();
    ItemReceiver* receiver = itemReceiver.Get();
    if (stack == nullptr || bag == nullptr || receiver == nullptr) {
        return;
    }
    stack->Enter(*bag, *receiver);
    ItemCollector* collector = itemCollector.Get();
    const ItemType* item = stack->GetItemType();
    if (collector != nullptr && item != nullptr && collector->IsCapacityFull(item->BagSpace)) {
        collector->OnCapacityFull();
    }
}

void TakeItemAbility::OnEnterStopPoint(StopPoint& stopPoint) {
    ItemStackController* stack = StackOf(stopPoint);
    // Stepping from one stack's point onto another's hands the character over: the first stack would
    // otherwise go on sending after the character, since leaving its point is no longer heard.
    ItemStackController* previous = itemStockController.Get();
    if (previous != nullptr && previous != stack) {
        previous->Exit(bagController.Get(), itemReceiver.Get());
    }
    itemStockController = stack != nullptr ? stack->SelfRef<ItemStackController>() : engine::Ref<ItemStackController>();
}

void TakeItemAbility::OnExitStopPoint(StopPoint* stopPoint) {
    ItemStackController* remembered = itemStockController.Get();
    itemStockController.Reset();
    // A point switched off or destroyed under the character still ends the hand-over it started.
    if (remembered != nullptr && (stopPoint == nullptr || StackOf(*stopPoint) == remembered)) {
        remembered->Exit(bagController.Get(), itemReceiver.Get());
    }
}

} // namespace game
