/*
 * Links components to the runtime: enabling goes through its scene manager, timed routines through
 * its scheduler.
 */
#include "engine/core/component.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

std::uint64_t Component::UpdateOrderKey() const {
    // The group in the top 16 bits, offset so that negative groups sort first; creation below it.
    constexpr int GroupOffset = 1 << 15;
    constexpr std::uint64_t CreationMask = (std::uint64_t{1} << 48) - 1;
    assert(creationIndex <= CreationMask && "more components were created than update keys can order");
    // Group -1 becomes 32767 and group 0 becomes 32768, so -1 sorts first. Clamping keeps extreme
    // groups within 16 bits: -40000 becomes 0, sharing a group with -32768.
    const auto group = static_cast<std::uint64_t>(std::clamp(executionOrder + GroupOffset, 0, 2 * GroupOffset - 1));
    return (group << 48) | (creationIndex & CreationMask);
}

// The destroyed check comes first, so the owner is not touched for a destroyed component.
bool Component::IsActiveAndEnabled() const { return !destroyed && owner->ActiveInHierarchy() && IsEnabled(); }

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // Changed before the scene manager is called, so code run from there already reads the new
    // value through IsEnabled.
    enabled = value;
    SceneManager& scenes = Runtime::Current().Scenes();
    if (value) {
        scenes.ActivateComponent(*this);
    } else {
        scenes.DeactivateComponent(*this);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Runtime::Current().Routines().Stop(handle); }

void Behaviour::StopAllRoutines() { Runtime::Current().Routines().StopAll(*this); }

} // namespace engine
