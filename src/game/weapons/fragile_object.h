#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/tween/tween.h"
#include "game/design/item_type.h"
#include "game/guidance/i_pathfing_object.h"
#include "game/weapons/damagable_object.h"

namespace engine {
class Collider;
class NavMeshObstacle;
class Transform;
} // namespace engine

namespace game {

class PartController;

// A harvestable object: a tree, a rock. Every hit takes health; as health falls its pieces vanish and
// each vanishing piece drops one reward item on the ground. At no health it is gone: its collider and
// navigation obstacle switch off, and after `bornTime` it grows back to full health.
//
// Its piece display, collider, navigation obstacle and walk-to region are found on its own object when
// it is created; each may be missing.
class FragileObject : public DamagableObject, public IPathfingObject {
public:
    // Set in the scene.
    // Seconds, on game time, between destruction and regrowth.
    float bornTime = 10.0f;
    // The hit effect; made once, on the first hit, and burst again at each.
    engine::Template particleTemplate;
    // Dropped once per vanishing piece; a design data asset that outlives the scene.
    const ItemType* rewardItem = nullptr;
    // The model that shrinks to nothing and grows back.
    engine::Ref<engine::GameObject> body;
    // Where guidance arrows point at it.
    std::vector<engine::Ref<engine::GameObject>> points;
    // Raised after every hit with the damage.
    engine::Event<float> onDamage;

    // Health above 0 and the object active in the scene.
    [[nodiscard]] bool IsLive() const override;
    [[nodiscard]] float Health() const override { return health; }
    void SetHealth(float value) override { health = value; }
    // The health at which every piece shows.
    [[nodiscard]] float MaxHealth() const override { return maxHealth; }
    void SetMaxHealth(float value) override { maxHealth = value; }
    // Ignored once health is gone; otherwise shows the share of pieces left, bursts the hit effect,
    // destroys the object when no health is left, and raises onDamage.
    void TakeDamage(float damage) override;

    [[nodiscard]] game::PathfingObject* PathfingObject() const override;
    [[nodiscard]] const std::vector<engine::Ref<engine::GameObject>>& Points() const { return points; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Drops one reward item where the object stands; heard from the piece display while enabled.
    void OnDeactivePart(engine::Transform& part);

private:
    void PlayHitEffect();
    void Die();
    engine::Routine IBorn();
    // All pieces back and the obstacle on; with the animation the body grows from nothing first.
    void Born(bool isAnimation);
    void BornCompleted();

    float health = 0.0f;
    float maxHealth = 100.0f;
    engine::Ref<engine::NavMeshObstacle> obstacle;
    engine::Ref<engine::Collider> collider;
    engine::Ref<PartController> partController;
    engine::Ref<game::PathfingObject> pathfingObject;
    engine::Event<engine::Transform&>::ListenerId partListener = 0;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Tween growing;
};

} // namespace game
