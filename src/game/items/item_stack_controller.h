#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/time/delay.h"
#include "game/design/item_type.h"

namespace game {

class CharacterBagController;
class ItemReceiver;
class ItemSender;

// A building's stack of stored or produced items, handed over to the character standing at its
// take-items point. While a character is attached, ten times a second it sends a fifth of what can
// move (at least one unit) as a flight to the character's receiver, which books the units into the
// bag when the flight starts. What can move is limited by the bag's free room, except for items that
// take no bag space. Each building kind binds the stack to its own record.
//
// Detached (disabled, no target) -> Enter -> attached (enabled, batches every 0.1 s) -> Exit -> detached.
class ItemStackController : public engine::Behaviour {
public:
    static constexpr float BatchSeconds = 0.1f;

    // Set in the scene.
    engine::Ref<ItemSender> itemSender;

    // Items in the stack.
    [[nodiscard]] virtual int GetItemCount() = 0;
    // Takes up to `count` items out of the stack and returns how many were taken.
    virtual int DecreaseItem(int count) = 0;
    // After a batch of `count` was sent.
    virtual void OnSendItem(int count) = 0;
    // The item kind of the stack, or null when it has none.
    [[nodiscard]] virtual const ItemType* GetItemType() = 0;

    // Attaches the character: batches start 0.1 s from now.
    virtual void Enter(CharacterBagController& bagController, ItemReceiver& itemReceiver);
    // Detaches whoever is attached; the arguments are not compared with the attached ones.
    virtual void Exit(CharacterBagController* bagController, ItemReceiver* itemReceiver);

    [[nodiscard]] bool IsAttached() const;

protected:
    void Awake() override { SetEnabled(false); }
    void Update() override;

private:
    // How many of `available` items may move into `bag` now.
    [[nodiscard]] int MovableCount(int available, const ItemType& item, const CharacterBagController& bag) const;

    engine::Ref<CharacterBagController> targetBag;
    engine::Ref<ItemReceiver> targetReceiver;
    Quillon::Delay delay;
};

} // namespace game
