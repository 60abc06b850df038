#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/time/delay.h"
#include "game/characters/ability_base.h"
#include "game/design/map_object_type.h"

namespace game {

class CloseAttackAbility;
class FragileObject;
class MoveState;
class WorkerBagController;

// A worker's harvesting, while its bag has room: it walks to the nearest live harvestable object of its
// kind whose way is open, turns to face it and swings its tool, handing its layer back once the swing
// ends so that the worker decides again. It looks for a new target every 2 seconds, never during a
// swing.
//
// Its candidates are the harvestable objects registered with the world under `mapObjectType` when the
// worker starts; its bag is the nearest at or above its object, found when it is created.
class WorkerWorkAbility : public AbilityBase {
public:
    static constexpr float RetargetSeconds = 2.0f;
    // The layer the walk and the swing run on.
    static constexpr int ActionLayer = 0;

    // Set in the template.
    engine::Ref<MoveState> moveState;
    MapObjectType mapObjectType{};
    engine::Ref<CloseAttackAbility> closeAttackAbility;

    // True while the bag has room.
    [[nodiscard]] bool Check() override;
    void OnExit(Quillon::StateMachine& stateMachine, int layer) override;
    void OnUpdate(Quillon::StateMachine& stateMachine, int layer) override;

    // The object being worked, or null.
    [[nodiscard]] FragileObject* Target() const;

protected:
    void Awake() override;
    void Start() override;

private:
    // Picks the nearest workable object and walks toward it; with none and a full bag the layer goes
    // back to its base state.
    void Retarget(Quillon::StateMachine& stateMachine, int layer);
    // Turns the worker toward the target; true once it faces it.
    bool TurnTowardTarget(const FragileObject& current) const;

    engine::Ref<WorkerBagController> bagController;
    engine::Ref<FragileObject> target;
    std::vector<engine::Ref<FragileObject>> fragileObjects;
    // A swing has been started at the current target.
    bool isWorking = false;
    // Not reset on leaving: a worker that comes back waits out the 2 seconds since its last pick.
    Quillon::Delay delay;
};

} // namespace game
