/*
 * Carries a full bag's items to storages of the hut's kind, in a cycle that OnUpdate drives. Awake
 * finds the bag and the worker, and Start goes through the worker's hut to list the candidates.
 * While there is no target, OnUpdate picks one and sends the walker to it; on arrival it switches
 * to sending timed batches until one fails, and then either leaves the state or drops the target
 * to choose again. The target reference leads: OnUpdate looks at the progress state only while a
 * target is set.
 */
#include "game/workers/worker_storage_ability.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/state_machine/state_machine.h"
#include "game/buildings/worker_hut_building.h"
#include "game/characters/move_state.h"
#include "game/guidance/pathfing_object.h"
#include "game/items/worker_bag_controller.h"
#include "game/transfer/item_sender.h"
#include "game/workers/extentions.h"
#include "game/workers/i_worker_storage.h"
#include "game/workers/worker_bag_fill.h"
#include "game/workers/worker_controller.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

// IWorkerStorage is not a Component, so the cast goes across the object's full type. It gives null
// for a component that doesn't implement the interface, and for a null pointer such as an empty
// target.
IWorkerStorage* AsStorage(engine::Component* component) { return dynamic_cast<IWorkerStorage*>(component); }

// The storage's component on the map object's object, or null.
engine::Component* StorageOn(const engine::GameObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsDestroyed() && AsStorage(component.get()) != nullptr) {
            return component.get();
        }
    }
    return nullptr;
}

// Where the worker stands to unload: the storage's region point nearest to the worker.
engine::Vector3 StandingPoint(const engine::Component& storage, const engine::Vector3& from) {
    const auto* region = storage.GetGameObject().GetComponent<PathfingObject>();
    return region != nullptr ? region->GetNearPos(from) : storage.GetTransform().Position();
}

} // namespace

void WorkerStorageAbility::Awake() {
    const engine::GameObject& object = GetGameObject();
    if (auto* found = object.GetComponentInParent<WorkerBagController>()) {
        bagController = found->SelfRef<WorkerBagController>();
    }
    if (auto* found = object.GetComponentInParent<WorkerController>()) {
        workerController = found->SelfRef<WorkerController>();
    }
}

void WorkerStorageAbility::Start() {
    const WorldController* world = WorldController::Instance();
    const WorkerController* worker = workerController.Get();
    // The hut is known only after the worker's Init, so Init has to come before this. The list is
    // filled nowhere else: without a hut here the worker has no candidates.
    const WorkerHutBuilding* hut = worker != nullptr ? worker->Building() : nullptr;
    if (world == nullptr || hut == nullptr) {
        return;
    }
    for (MapObject* mapObject : world->MapObjects(hut->StorageType().ObjectName)) {
        if (engine::Component* storage = StorageOn(mapObject->GetGameObject())) {
            storages.push_back(storage->SelfRef<engine::Component>());
        }
    }
}

bool WorkerStorageAbility::Check() {
    const WorkerBagController* bag = bagController.Get();
    return bag != nullptr && IsFull(*bag);
}

IWorkerStorage* WorkerStorageAbility::Target() const { return AsStorage(target.Get()); }

// Only the target is dropped; the progress state keeps its last value until ChooseStorage sets it
// along with the next target. Each return to unloading therefore begins with a fresh choice and a
// new walk.
void WorkerStorageAbility::OnExit(Quillon::StateMachine& /*stateMachine*/, int /*layer*/) { target.Reset(); }

void WorkerStorageAbility::OnUpdate(Quillon::StateMachine& stateMachine, int layer) {
    IWorkerStorage* storage = Target();
    // A storage destroyed during the visit also ends up here, since its reference reads as empty,
    // and the worker chooses another.
    if (storage == nullptr) {
        ChooseStorage();
        return;
    }
    if (state == State::SendItems && delay.IsTimeOut(SendSeconds)) {
        if (SendBatch(*storage)) {
            delay.Start();
            return;
        }
        // For example, a full bag of 10 and a storage with room for 4: the batches stop with 6
        // left, the bag is no longer full, and the worker leaves. Had others filled the storage
        // before the first batch, the bag would still be full and the target would be dropped.
        if (!Check()) {
            // Emptied, or the storage filled up with room left in the bag: back to work with the rest.
            stateMachine.SetBaseState(layer);
        } else {
            // Full, and so is the storage: another one with room is chosen, or the worker waits here.
            target.Reset();
        }
        return;
    }
    const MoveState* walker = moveState.Get();
    if (state == State::GoStorage && walker != nullptr && walker->IsArrived()) {
        // Started on arrival, so the first batch leaves 0.1 seconds later, not at once.
        delay.Start();
        state = State::SendItems;
    }
}

// Kinds are matched by ItemName, not by address. The answer holds only for the moment of choosing:
// others may fill the storage during the walk, so SendBatch reads the room again.
bool WorkerStorageAbility::CanUnloadInto(const IWorkerStorage& storage) const {
    const WorkerController* worker = workerController.Get();
    const ItemType* carried = worker != nullptr ? worker->ItemType() : nullptr;
    const ItemType* held = storage.GetItemType();
    // Without a sender nothing can leave the bag, so no storage is worth the walk.
    return itemSender.Get() != nullptr && storage.IsCompleted() && carried != nullptr && held != nullptr &&
           held->ItemName == carried->ItemName && storage.GetItemReceiver() != nullptr &&
           storage.GetRemainingCapacity() > 0;
}

void WorkerStorageAbility::ChooseStorage() {
    const engine::Vector3 from = GetTransform().Position();
    // The cast result can be dereferenced because Start lists only components that passed
    // StorageOn. Nearness is measured to the storage's own position, while the walk goes to its
    // standing point.
    engine::Component* found = Extentions::GetNearest(
        storages, from, [this](engine::Component& candidate) { return CanUnloadInto(*AsStorage(&candidate)); });
    // The target stays empty, so the search is repeated at the next update until a storage has
    // room.
    if (found == nullptr) {
        return;
    }
    target = found->SelfRef<engine::Component>();
    state = State::GoStorage;
    if (MoveState* walker = moveState.Get()) {
        walker->GoTargetPos(StandingPoint(*found, from));
    }
}

bool WorkerStorageAbility::SendBatch(IWorkerStorage& storage) {
    WorkerBagController* bag = bagController.Get();
    ItemSender* sender = itemSender.Get();
    ItemReceiver* receiver = storage.GetItemReceiver();
    const ItemType* item = storage.GetItemType();
    if (bag == nullptr || sender == nullptr || receiver == nullptr || item == nullptr) {
        return false;
    }
    // The smaller of what is held and what the storage can take. With 10 held and room for 25, 10
    // fit and the batch is 2; with room for only 4, the batch is worked out from 4.
    const int fits = std::min(bag->GetBagCount(), storage.GetRemainingCapacity());
    if (fits <= 0) {
        return false;
    }
    // Only what actually left the bag flies.
    const int sent = bag->DecreaseItem(item->ItemName, ItemSender::BatchSize(fits));
    if (sent <= 0) {
        return false;
    }
    // The storage counts the flight as held from its start, so the next batch already sees less
    // room.
    sender->SendItem(*receiver, *item, sent, nullptr);
    return true;
}

} // namespace game
