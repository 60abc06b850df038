#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"

namespace engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return !destroyed && owner->ActiveInHierarchy() && IsEnabled(); }

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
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
