/*
 * Carries a destructible object through a repeating cycle: Born, hits through TakeDamage, Die, a
 * wait, and Born again. TakeDamage turns the remaining health into a share for the piece display,
 * whose events for vanishing pieces spawn the rewards. Within the cycle health comes back only in
 * BornCompleted, so during the wait and the regrowth the object is not live and further hits are
 * ignored.
 */
#include "game/weapons/fragile_object.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/graphics/particle_system.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_manager.h"
#include "framework/ui/component_ref.h"
#include "game/guidance/pathfing_object.h"
#include "game/services/game_controller.h"
#include "game/tiles/part_controller.h"

namespace game {

namespace {

// Whatever its maximum, an object always grows back with this much health.
constexpr float BornHealth = 100.0f;
constexpr float GrowSeconds = 0.5f;

// A component that was not found or no longer exists is skipped.
template <typename T>
void Switch(const engine::Ref<T>& component, bool value) {
    if (T* found = component.Get()) {
        found->SetEnabled(value);
    }
}

} // namespace

void FragileObject::Awake() {
    const engine::GameObject& object = GetGameObject();
    pathfingObject = Quillon::UI::ComponentRef<game::PathfingObject>(object);
    partController = Quillon::UI::ComponentRef<PartController>(object);
    collider = Quillon::UI::ComponentRef<engine::Collider>(object);
    obstacle = Quillon::UI::ComponentRef<engine::NavMeshObstacle>(object);
    Born(false);
}

void FragileObject::OnEnable() {
    if (PartController* parts = partController.Get()) {
        partListener = parts->OnDeactivePart.AddListener([this](engine::Transform& part) { OnDeactivePart(part); });
    }
}

void FragileObject::OnDisable() {
    if (PartController* parts = partController.Get()) {
        parts->OnDeactivePart.RemoveListener(partListener);
    }
    partListener = 0;
}

void FragileObject::OnDestroy() {
    // The completion callback captures this object, so the tween must not outlive it.
    growing.Kill();
    if (engine::GameObject* effect = hitEffect.Get()) {
        engine::Object::Destroy(*effect);
    }
}

game::PathfingObject* FragileObject::PathfingObject() const { return pathfingObject.Get(); }

bool FragileObject::IsLive() const { return health > 0.0f && GetGameObject().ActiveInHierarchy(); }

void FragileObject::TakeDamage(float damage) {
    if (health <= 0.0f) {
        return;
    }
    health -= damage;
    if (PartController* parts = partController.Get()) {
        // A zero maximum is an authoring slip; it shows no pieces rather than dividing by zero.
        const float share = maxHealth > 0.0f ? health / maxHealth : 0.0f;
        // The lower bound matters when a blow exceeds the health left: 10 health less 20 damage
        // gives -10, a share of -0.1 at a maximum of 100, passed on as 0.
        parts->SetValue(std::clamp(share, 0.0f, 100.0f));
    }
    PlayHitEffect();
    if (!IsLive()) {
        Die();
    }
    // Raised last, so on a fatal hit listeners find the object already dead and its regrowth under
    // way.
    onDamage.Invoke(damage);
}

void FragileObject::OnDeactivePart(engine::Transform& /*part*/) {
    GameController* services = GameController::Instance();
    if (services != nullptr && rewardItem != nullptr) {
        services->SpawnCollectibleItem(*rewardItem, 1, GetTransform().Position(), false);
    }
}

void FragileObject::PlayHitEffect() {
    if (!hitEffect && particleTemplate.IsValid()) {
        hitEffect = engine::Object::Instantiate(particleTemplate, &GetTransform()).SelfRef();
    }
    engine::GameObject* effect = hitEffect.Get();
    if (effect == nullptr) {
        return;
    }
    effect->GetTransform().SetPosition(GetTransform().Position());
    if (engine::ParticleSystem* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) {
        particles->Play();
    }
}

void FragileObject::Die() {
    // Only these components are switched off; the game object stays active, and it is the spent
    // health that makes IsLive false.
    Switch(obstacle, false);
    Switch(collider, false);
    StartRoutine(IBorn());
}

engine::Routine FragileObject::IBorn() {
    // With the default 10 seconds and a body to animate, the object is live again after about 10.5
    // seconds, since health waits for the 0.5 second growth.
    co_await engine::WaitForSeconds{bornTime};
    Born(true);
}

void FragileObject::Born(bool isAnimation) {
    if (PartController* parts = partController.Get()) {
        parts->ResetParts(1.0f);
    }
    // The obstacle returns before the growth starts, while the collider waits for BornCompleted.
    Switch(obstacle, true);
    engine::GameObject* model = body.Get();
    // Without a body no tween would run to call BornCompleted, so it is called directly and health
    // still returns.
    if (!isAnimation || model == nullptr) {
        BornCompleted();
        return;
    }
    engine::Transform& transform = model->GetTransform();
    transform.SetLocalScale(engine::Vector3(0.0f));
    growing = engine::TweenManager::Get()
                  .Scale(transform, 1.0f, GrowSeconds)
                  .SetEase(engine::Ease::OutBack)
                  .OnComplete([this] { BornCompleted(); });
}

void FragileObject::BornCompleted() {
    health = BornHealth;
    Switch(collider, true);
}

} // namespace game
