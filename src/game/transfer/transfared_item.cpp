/*
 * Flies one object from a sender to a receiver and tells the receiver about both ends of the trip.
 * Send stores the flight, announces it, and runs a timer beside a jump tween of the same length.
 * Update polls the timer and calls Land, so arrival depends on the timer and not on the tween.
 * Land reports the arrival and gives the object up, and OnReturn clears what a pooled object must
 * not carry into its next flight.
 */
#include "game/transfer/transfared_item.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/tween/tween_manager.h"
#include "game/services/game_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"

namespace game {

namespace {

// A whole number of degrees in [-360, 360).
float RandomTurn() { return static_cast<float>(engine::Random::Range(-360, 360)); }

} // namespace

void TransfaredItem::Send(ItemSender& from, ItemReceiver& to, const ItemType& carried, int units,
                          engine::Component* passed) {
    ShowModel(carried);
    engine::Transform& self = GetTransform();
    self.SetPosition(from.GetTransform().Position());
    self.SetEulerAngles({RandomTurn(), RandomTurn(), RandomTurn()});

    sender = from.SelfRef<ItemSender>();
    receiver = to.SelfRef<ItemReceiver>();
    value = passed != nullptr ? passed->SelfRef<engine::Component>() : engine::Ref<engine::Component>();
    item = &carried;
    count = units;
    flying = true;
    flight.Start();
    to.OnReceiveStart(&from, carried, units, passed);

    // A reused object may still hold an earlier tween, and two tweens would both move the same
    // transform.
    jump.Kill();
    jump = engine::TweenManager::Get().Jump(self, to.GetTransform().Position(), JumpHeight, 1, FlightSeconds);
}

void TransfaredItem::Update() {
    if (flying && flight.IsTimeOut(FlightSeconds)) {
        Land();
    }
}

void TransfaredItem::OnReturn() {
    flying = false;
    jump.Kill();
    sender.Reset();
    receiver.Reset();
    value.Reset();
}

void TransfaredItem::Land() {
    // Cleared first, so IsFlying is already false inside the receiver's callback and Update cannot
    // land the same flight twice.
    flying = false;
    if (ItemReceiver* target = receiver.Get()) {
        target->OnReceiveEnd(sender.Get(), *item, count, value.Get());
    }
    if (Pool() != nullptr) {
        Return();
    } else {
        engine::Object::Destroy(GetGameObject());
    }
}

void TransfaredItem::ShowModel(const ItemType& carried) {
    for (const Model& model : models) {
        if (engine::GameObject* object = model.object.Get()) {
            object->SetActive(model.itemObject == carried.ItemObject);
        }
    }
    // An entry whose object has since been destroyed does not count as made, so a fresh model is
    // added for that kind.
    const bool made = std::any_of(models.begin(), models.end(), [&carried](const Model& model) {
        return model.itemObject == carried.ItemObject && model.object;
    });
    if (made) {
        return;
    }
    const GameController* services = GameController::Instance();
    if (services == nullptr || services->itemPresentation == nullptr) {
        return;
    }
    if (engine::GameObject* model = services->itemPresentation->AddItemModel(carried, GetGameObject())) {
        models.push_back({carried.ItemObject, model->SelfRef()});
    }
}

} // namespace game
