#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/pooling/pool_object.h"
#include "framework/time/delay.h"
#include "game/design/item_type.h"

namespace game {

class ItemReceiver;
class ItemSender;

// The flying item of every transfer: one object standing for `count` units, hopping in an arc from
// the sender to where the receiver stood at take-off. The receiver hears of the flight at once and of
// its landing 0.4 s later; then the object goes back to its pool (or is destroyed, made without one).
class TransfaredItem : public Quillon::PoolObject {
public:
    static constexpr float FlightSeconds = 0.4f;
    static constexpr float JumpHeight = 1.0f;

    void Send(ItemSender& sender, ItemReceiver& receiver, const ItemType& item, int count, engine::Component* value);

    [[nodiscard]] bool IsFlying() const { return flying; }

protected:
    void Update() override;
    void OnReturn() override;

private:
    // Shows the model of `item`, made the first time this flying item carries that kind; the models
    // stay as hidden children so that a warmed-up pool copies nothing per flight.
    void ShowModel(const ItemType& item);
    void Land();

    struct Model {
        std::string itemObject;
        engine::Ref<engine::GameObject> object;
    };

    // The flight's arguments, held weakly: the sender or the value may be gone by landing time.
    engine::Ref<ItemSender> sender;
    engine::Ref<ItemReceiver> receiver;
    engine::Ref<engine::Component> value;
    // Design data, which outlives every scene object.
    const ItemType* item = nullptr;
    int count = 0;
    bool flying = false;
    Quillon::Delay flight;
    engine::Tween jump;
    std::vector<Model> models;
};

} // namespace game
