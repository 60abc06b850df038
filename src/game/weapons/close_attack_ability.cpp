/*
 * Runs a melee attack as a state: OnEnter picks a tool and starts the swing, and OnExit stops it.
 * In between, the animation drives the damage: each damage event plays the sound, hits what is in
 * reach, then either refreshes the swing speed or sends the layer back to its base state. The
 * fields currentWeapon and isAttacking tie these steps together, and events are ignored unless
 * both are set. Targets are scanned afresh at each step and not remembered between hits.
 */
#include "game/weapons/close_attack_ability.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/platform/haptics.h"
#include "framework/state_machine/state_machine.h"
#include "framework/ui/component_ref.h"
#include "game/map/object_scaner.h"
#include "game/weapons/character_weapon_controller.h"
#include "game/weapons/damagable_object.h"
#include "game/weapons/weapon.h"

namespace game {

namespace {

constexpr float MinHitPitch = 0.5f;
constexpr float MaxHitPitch = 1.0f;

// The nearest component of type T at or above the object, held weakly.
template <typename T>
engine::Ref<T> FindAbove(const engine::GameObject& object) {
    T* found = object.GetComponentInParent<T>();
    return found != nullptr ? found->template SelfRef<T>() : engine::Ref<T>();
}

} // namespace

void CloseAttackAbility::Awake() {
    const engine::GameObject& object = GetGameObject();
    scaner = Quillon::UI::ComponentRef<ObjectScaner>(object);
    stateMachine = FindAbove<Quillon::StateMachine>(object);
    animator = FindAbove<engine::Animator>(object);
    weaponController = FindAbove<CharacterWeaponController>(object);
    animationEvents = FindAbove<Quillon::AnimatorStateEventListener>(object);
    if (Quillon::AnimatorStateEventListener* listener = animationEvents.Get()) {
        // The callback captures this ability, so it has to be removed before the ability is gone.
        animationListener = listener->OnAnimationEvent().AddListener(
            [this](const Quillon::AnimatorStateEventInfo& info) { OnAnimationEvent(info); });
    }
}

void CloseAttackAbility::OnDestroy() {
    if (Quillon::AnimatorStateEventListener* listener = animationEvents.Get()) {
        listener->OnAnimationEvent().RemoveListener(animationListener);
    }
}

bool CloseAttackAbility::Check() { return ScanAvailableWeapon() != nullptr; }

Weapon* CloseAttackAbility::ScanAvailableWeapon() {
    ObjectScaner* scanner = scaner.Get();
    const CharacterWeaponController* weapons = weaponController.Get();
    if (scanner == nullptr || weapons == nullptr) {
        return nullptr;
    }
    // Targets form the outer loop, so scan order outranks tool order. If the first live target
    // takes only the second tool, that tool is returned even when the first tool would suit a
    // later target.
    for (const engine::Transform* found : scanner->Scan()) {
        const auto* target = found->GetGameObject().GetComponent<DamagableObject>();
        if (target == nullptr || !target->IsLive()) {
            continue;
        }
        for (const engine::Ref<Weapon>& entry : weapons->Weapons) {
            Weapon* tool = entry.Get();
            // This null check also covers the other methods: currentWeapon is set only from this
            // result, and they use its WeaponType unchecked.
            if (tool != nullptr && tool->WeaponType != nullptr &&
                tool->WeaponType->AttackType == WeaponAttackType::MeleeAttack &&
                target->AcceptsWeapon(*tool->WeaponType)) {
                return tool;
            }
        }
    }
    return nullptr;
}

void CloseAttackAbility::OnEnter(Quillon::StateMachine& machine, int /*layer*/) {
    // Check keeps no result, and the target may have gone since, so the scan is repeated here.
    Weapon* tool = ScanAvailableWeapon();
    currentWeapon = tool != nullptr ? tool->SelfRef<Weapon>() : engine::Ref<Weapon>();
    if (tool == nullptr) {
        // The attack has not been marked as started, so an OnExit that follows leaves the animator
        // alone.
        machine.SetBaseState(StateLayer);
        return;
    }
    // Set before the swing's parameter, so the first swing already plays at the tool's speed.
    SetAttackSpeed();
    if (engine::Animator* swing = animator.Get()) {
        swing->SetBool(tool->WeaponType->AnimationTriggerName, true);
    }
    isAttacking = true;
    if (CharacterWeaponController* weapons = weaponController.Get()) {
        weapons->SelectWeapon(*tool->WeaponType);
    }
}

void CloseAttackAbility::OnExit(Quillon::StateMachine& /*machine*/, int /*layer*/) {
    if (!isAttacking) {
        return;
    }
    isAttacking = false;
    const Weapon* tool = currentWeapon.Get();
    engine::Animator* swing = animator.Get();
    if (tool != nullptr && swing != nullptr) {
        swing->SetBool(tool->WeaponType->AnimationTriggerName, false);
    }
}

void CloseAttackAbility::OnAnimationEvent(const Quillon::AnimatorStateEventInfo& info) {
    if (!isAttacking || info.eventName != DamageEvent || !currentWeapon) {
        return;
    }
    // The sound, like the tap below, comes with every accepted damage event, even when the scan
    // then finds nothing to hit.
    PlayHitSound();
    if (TakeDamages()) {
        // An upgrade bought during the swing takes effect from the next hit.
        SetAttackSpeed();
    } else if (Quillon::StateMachine* machine = stateMachine.Get()) {
        machine->SetBaseState(StateLayer);
    }
    if (isMainPlayer) {
        engine::Haptics::Current().LightTap();
    }
}

bool CloseAttackAbility::TakeDamages() {
    ObjectScaner* scanner = scaner.Get();
    const Weapon* tool = currentWeapon.Get();
    if (scanner == nullptr || tool == nullptr) {
        return false;
    }
    bool anyStanding = false;
    // The reach is passed explicitly here, while ScanAvailableWeapon uses the scanner's defaults,
    // so the area that starts an attack and the area that is hit are set separately.
    for (const engine::Transform* found : scanner->Scan(HitRange, HitAngle)) {
        auto* target = found->GetGameObject().GetComponent<DamagableObject>();
        if (target == nullptr || !target->IsLive() || !target->AcceptsWeapon(*tool->WeaponType)) {
            continue;
        }
        target->TakeDamage(damage);
        // Read after the damage, so a target felled by this hit does not count. With damage 20,
        // targets at 20 and 60 health drop to 0 and 40 and the result is true; the first alone
        // would give false and end the attack.
        anyStanding = anyStanding || target->IsLive();
    }
    return anyStanding;
}

void CloseAttackAbility::PlayHitSound() {
    engine::AudioSource* source = sound.Get();
    const Weapon* tool = currentWeapon.Get();
    if (source == nullptr || tool == nullptr) {
        return;
    }
    source->SetClip(tool->WeaponType->AttackClip);
    // Drawn anew for each hit, so repeats of one clip do not all sound alike.
    source->SetPitch(engine::Random::Range(MinHitPitch, MaxHitPitch));
    source->Play();
}

void CloseAttackAbility::SetAttackSpeed() {
    const Weapon* tool = currentWeapon.Get();
    engine::Animator* swing = animator.Get();
    if (tool != nullptr && swing != nullptr) {
        swing->SetFloat(AttackSpeedParameter, tool->AttackSpeed());
    }
}

} // namespace game
