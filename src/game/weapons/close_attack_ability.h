#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/animator/animator_state_event_listener.h"
#include "game/characters/ability_base.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace Quillon {
class StateMachine;
} // namespace Quillon

namespace game {

class CharacterWeaponController;
class ObjectScaner;
class Weapon;

// Swings a melee tool while a harvestable object it works is in front of the character. The tool's
// bool animation parameter plays the swing at the tool's speed ("AttackSpeed"); at each "damage"
// moment of the swing every matching live object within reach is hit, and when none of them is left
// standing the ability hands its layer back to the base state.
//
// Its scanner is found on its own object; the state machine, the animator, the weapon controller and
// the animation-event listener at or above its object, all when it is created.
class CloseAttackAbility : public AbilityBase {
public:
    static constexpr std::string_view AttackSpeedParameter = "AttackSpeed";
    static constexpr std::string_view DamageEvent = "damage";
    // The reach of a hit: a diameter, and the full width of the arc in front of the character.
    static constexpr float HitRange = 2.0f;
    static constexpr float HitAngle = 270.0f;

    // Set in the scene.
    float damage = 20.0f;
    // Plays the hit sound.
    engine::Ref<engine::AudioSource> sound;
    // True on the player character: a hit also gives a light haptic tap.
    bool isMainPlayer = false;

    [[nodiscard]] bool IsAttacking() const { return isAttacking; }

    // True when one of the character's melee tools works on a live object in front of it.
    [[nodiscard]] bool Check() override;
    void OnEnter(Quillon::StateMachine& stateMachine, int layer) override;
    void OnExit(Quillon::StateMachine& stateMachine, int layer) override;

    // Hits on each "damage" moment while attacking; other moments are ignored.
    void OnAnimationEvent(const Quillon::AnimatorStateEventInfo& info);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The first of the character's melee tools, in its list order, that works on the first scanned
    // live object that takes one; null when there is none.
    [[nodiscard]] Weapon* ScanAvailableWeapon();
    // Hits every matching live object within reach; true when one of them is still standing.
    bool TakeDamages();
    void PlayHitSound();
    void SetAttackSpeed();

    engine::Ref<ObjectScaner> scaner;
    engine::Ref<Quillon::StateMachine> stateMachine;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CharacterWeaponController> weaponController;
    engine::Ref<Weapon> currentWeapon;
    bool isAttacking = false;
    // The source of the animation moments, kept to unsubscribe when this ability goes away first.
    engine::Ref<Quillon::AnimatorStateEventListener> animationEvents;
    engine::Event<const Quillon::AnimatorStateEventInfo&>::ListenerId animationListener = 0;
};

} // namespace game
