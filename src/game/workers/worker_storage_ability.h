#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "framework/time/delay.h"
#include "game/characters/ability_base.h"

namespace game {

class IWorkerStorage;
class ItemSender;
class MoveState;
class WorkerBagController;
class WorkerController;

// A worker's unloading, while its bag is full: it walks to the nearest finished storage of its hut's
// storage kind that holds its item and has room, and unloads there one batch every 0.1 seconds, each a
// fifth of what still fits (at least one), until its bag is empty. Should the storage fill up first,
// the rest stays in the bag: the worker goes back to work once its bag has room, and otherwise looks
// for another storage with room, waiting where it is while there is none.
//
// Its candidates are the storages registered with the world under its hut's storage kind when the
// worker starts; its bag and its worker are the nearest at or above its object, found when it is
// created.
class WorkerStorageAbility : public AbilityBase {
public:
    static constexpr float SendSeconds = 0.1f;

    // Progress of a visit to a storage.
    enum class State : std::int32_t {
        None = 0,
        GoStorage = 1,
        SendItems = 2,
    };

    // Set in the template.
    engine::Ref<MoveState> moveState;
    engine::Ref<ItemSender> itemSender;

    // True while nothing more fits in the bag.
    [[nodiscard]] bool Check() override;
    void OnExit(Quillon::StateMachine& stateMachine, int layer) override;
    void OnUpdate(Quillon::StateMachine& stateMachine, int layer) override;

    // The storage being served, or null.
    [[nodiscard]] IWorkerStorage* Target() const;
    [[nodiscard]] State GetState() const { return state; }

protected:
    void Awake() override;
    void Start() override;

private:
    // Whether the worker can unload into it now: finished, of the worker's item, with room.
    [[nodiscard]] bool CanUnloadInto(const IWorkerStorage& storage) const;
    void ChooseStorage();
    // One batch into `storage`; false when nothing could be sent.
    bool SendBatch(IWorkerStorage& storage);

    engine::Ref<WorkerBagController> bagController;
    engine::Ref<WorkerController> workerController;
    // The storage components, held as components so that a destroyed one reads as empty.
    std::vector<engine::Ref<engine::Component>> storages;
    engine::Ref<engine::Component> target;
    Quillon::Delay delay;
    State state = State::None;
};

} // namespace game
