#pragma once

#include <vector>

namespace engine {

class ParticleSystem;
class Runtime;

// The engine service (runtime.Service<ParticleSimulation>()) that moves every switched-on particle
// system once per frame, in the render phase, so that emissions made anywhere in the frame's
// scripts move with it. Systems add themselves when switched on and remove themselves when
// switched off, which the engine always does before destroying them.
class ParticleSimulation {
public:
    explicit ParticleSimulation(Runtime& runtime);
    ~ParticleSimulation();
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    // The switched-on systems, which are also the ones the renderer draws.
    [[nodiscard]] const std::vector<ParticleSystem*>& Systems() const { return systems; }
    // Moves every added system by `seconds`.
    void Step(float seconds);

private:
    Runtime& runtime;
    int hookId;
    std::vector<ParticleSystem*> systems;
};

} // namespace engine
