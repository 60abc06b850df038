#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "game/design/item_type.h"

namespace game {

class CollectibleObjectJumpAnimation;
class ItemCollector;
class LerpTargetTransform;
class ObjectDestroyer;

// An item lying in the world. It appears (jumping out, when it has an appearance animation), waits
// with its ground ring shown until a collector takes it, flies into that collector and is then
// released: given back to its pool, or destroyed when it did not come from one. Its object carries a
// trigger collider tagged "CollectibleObject", a self-remover and a homing mover.
//
// Pooled objects live many lives. Each Init starts one afresh, keeping the model under `body` when
// the new item kind shows the same model; `onCollected` listeners are dropped when a life ends.
class CollectibleItem : public engine::Behaviour {
public:
    static constexpr const char* ObjectTag = "CollectibleObject";

    // Set in the scene.
    engine::Ref<engine::GameObject> circle;
    engine::Ref<engine::GameObject> body;
    engine::Ref<CollectibleObjectJumpAnimation> spawnAnimation;

    // Raised when the item has reached its collector, before the collector counts it.
    engine::Event<> onCollected;

    // Starts a life as `count` of `item`, which must outlive it (design data does). Unless `noDestroy`,
    // the item removes itself after the item's ItemDestroyTime unless it is flying by then.
    void Init(const ItemType& item, int count, bool noDestroy);
    // Shows the ring and lets collectors take it.
    virtual void SetReady();
    // False when it is already flying to a collector; otherwise it starts flying to `collector`.
    bool Collect(ItemCollector& collector);

    // Whether collectors can take it: its collider is enabled.
    [[nodiscard]] bool IsReady() const;
    void SetIsReady(bool value);

    // Null before the first Init.
    [[nodiscard]] const ItemType* Item() const { return item; }
    [[nodiscard]] int Count() const { return count; }
    // The collector it flies to; null while it lies on the ground.
    [[nodiscard]] ItemCollector* Collector() const;
    [[nodiscard]] bool IsFlying() const { return flying; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // Finds the parts on its own object and listens to them; once per object.
    void Wire();
    void ShowModel(const ItemType& kind);
    void Arrived();
    // Gives the object back to its pool or destroys it.
    void Release();
    // A pooled copy going back to its pool: nothing of this life may reach the next one.
    void EndLife();

    const ItemType* item = nullptr;
    int count = 0;
    bool flying = false;
    bool wired = false;
    engine::Ref<ItemCollector> collector;
    engine::Ref<ObjectDestroyer> destroyer;
    engine::Ref<engine::Collider> collider;
    engine::Ref<LerpTargetTransform> lerpTargetTransform;
    engine::Event<>::ListenerId moverListener = 0;
    engine::Ref<CollectibleObjectJumpAnimation> listenedAnimation;
    engine::Event<>::ListenerId animationListener = 0;
    // The model under `body` and the kind it was made for, kept for the next life of a pooled copy.
    engine::Ref<engine::GameObject> model;
    const ItemType* modelItem = nullptr;
};

} // namespace game
