#include "game/requirements/item_requirement_controller.h"

namespace game {

void ItemRequirementController::Start() {
    game::ItemReceiver* receiver = itemReceiver.Get();
    if (receiver == nullptr) {
        return;
    }
    // The requirement lives as long as its construction, which owns the receiver too, so the
    // listeners are never removed; they hold the requirement weakly all the same.
    const engine::Ref<ItemRequirementController> self = SelfRef<ItemRequirementController>();
    receiver->OnItemReceiveStartEvent().AddListener(
        [self](ItemSender* sender, const ItemType& item, int count, engine::Component* value) {
            if (ItemRequirementController* requirement = self.Get()) {
                requirement->OnReceiveItemStart(sender, item, count, value);
            }
        });
    receiver->OnItemReceiveEndEvent().AddListener(
        [self](ItemSender* sender, const ItemType& item, int count, engine::Component* value) {
            if (ItemRequirementController* requirement = self.Get()) {
                requirement->OnReceiveItemEnd(sender, item, count, value);
            }
        });
}

} // namespace game
