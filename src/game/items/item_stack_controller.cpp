/*
 * Moves items in timed batches from a stack to the attached character. Enter stores the bag and
 * receiver, starts the delay and enables Update. Whenever the delay has run out, Update works out
 * what may move, takes a batch from the stack and passes the number really taken to the sender.
 * Exit disables Update and forgets both targets.
 */
#include "game/items/item_stack_controller.h"

#include <algorithm>
#include <limits>

#include "game/items/character_bag_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"

namespace game {

void ItemStackController::Enter(CharacterBagController& bagController, ItemReceiver& itemReceiver) {
    delay.Start();
    targetBag = bagController.SelfRef<CharacterBagController>();
    targetReceiver = itemReceiver.SelfRef<ItemReceiver>();
    SetEnabled(true);
}

void ItemStackController::Exit(CharacterBagController* /*bagController*/, ItemReceiver* /*itemReceiver*/) {
    SetEnabled(false);
    targetBag.Reset();
    targetReceiver.Reset();
}

bool ItemStackController::IsAttached() const { return targetBag && targetReceiver; }

int ItemStackController::MovableCount(int available, const ItemType& item, const CharacterBagController& bag) const {
    // Items that take no bag space are never held back by a full bag.
    const int room = item.BagSpace != 0 ? bag.GetRemainingCapacity() : std::numeric_limits<int>::max();
    // Can be negative when the bag holds more than its capacity: 5 available with a room of -2
    // gives -2, which fails the `movable > 0` test in Update.
    return std::min(available, room);
}

void ItemStackController::Update() {
    const CharacterBagController* bag = targetBag.Get();
    ItemReceiver* receiver = targetReceiver.Get();
    if (bag == nullptr || receiver == nullptr || !delay.IsTimeOut(BatchSeconds)) {
        return;
    }
    const ItemType* item = GetItemType();
    ItemSender* sender = itemSender.Get();
    // Without a sender the items would leave the stack and go nowhere.
    if (item != nullptr && sender != nullptr) {
        const int movable = MovableCount(GetItemCount(), *item, *bag);
        if (movable > 0) {
            const int taken = DecreaseItem(ItemSender::BatchSize(movable));
            if (taken > 0) {
                sender->SendItem(*receiver, *item, taken, nullptr);
                OnSendItem(taken);
            }
        }
    }
    // Restarted even when nothing moved, so the next attempt also waits BatchSeconds.
    delay.Start();
}

} // namespace game
