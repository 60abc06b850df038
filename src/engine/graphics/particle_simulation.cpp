/*
 * Steps the listed particle systems by the frame's game time from a render-phase hook, which lives
 * exactly as long as this object.
 */
#include "engine/graphics/particle_simulation.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_system.h"

namespace engine {

ParticleSimulation::ParticleSimulation(Runtime& runtime)
    : runtime(runtime), hookId(runtime.AddPhaseHook(FramePhase::Render, [this] { Step(Time::DeltaTime()); })) {}

// The hook's lambda captures this, so it must not outlive the object.
ParticleSimulation::~ParticleSimulation() { runtime.RemovePhaseHook(hookId); }

void ParticleSimulation::Add(ParticleSystem& system) { systems.push_back(&system); }

// Does nothing for an unlisted system.
void ParticleSimulation::Remove(ParticleSystem& system) { std::erase(systems, &system); }

void ParticleSimulation::Step(float seconds) {
    for (ParticleSystem* system : systems) {
        system->Simulate(seconds);
    }
}

} // namespace engine
