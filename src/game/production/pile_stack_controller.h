#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
// The base header reads the attached character's types whole in its inline checks.
#include "game/items/character_bag_controller.h"
#include "game/items/item_stack_controller.h"
#include "game/transfer/item_receiver.h"

namespace game {

// Takes up to `count` units out of a saved pile count and returns how many were taken: never more than
// the pile holds and nothing from an empty (or corrupt, negative) one, so the count never goes below 0.
[[nodiscard]] inline std::int32_t TakeFromPile(std::int32_t& pile, std::int32_t count) {
    const std::int32_t taken = std::clamp(count, 0, std::max(pile, 0));
    pile -= taken;
    return taken;
}

// A producing building's pile as a stack: characters take from the count in the building's record.
// `Pile` names, for the building, its kind (`Kind`), its pile's count in the record (`Count`), the
// pile's item (`Item`) and the display to refresh after taking (`Refresh`). The building is found on
// the same object when the stack is created.
template <typename Building, typename Pile>
class PileStackController : public ItemStackController {
public:
    [[nodiscard]] int GetItemCount() override {
        Building* found = building.Get();
        return found != nullptr ? Pile::Count(*found) : 0;
    }
    int DecreaseItem(int count) override {
        Building* found = building.Get();
        if (found == nullptr) {
            return 0;
        }
        const int taken = TakeFromPile(Pile::Count(*found), count);
        if (taken > 0) {
            Pile::Refresh(*found);
        }
        return taken;
    }
    void OnSendItem(int /*count*/) override {}
    [[nodiscard]] const ItemType* GetItemType() override {
        const Building* found = building.Get();
        return found != nullptr ? Pile::Item(*found) : nullptr;
    }

protected:
    void Awake() override {
        ItemStackController::Awake();
        if (auto* found = GetGameObject().template GetComponent<Building>()) {
            building = found->template SelfRef<Building>();
        } else {
            engine::Log::Error(std::string(Pile::Kind) + " stack \"" + GetGameObject().Name() +
                               "\": no " + Pile::Kind + " on its object");
        }
    }

private:
    engine::Ref<Building> building;
};

} // namespace game
