#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/trigonometric.hpp>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/graphics/particle_simulation.h"

namespace engine {

ParticleSystem::ParticleSystem() { particles.reserve(DefaultCapacity); }

void ParticleSystem::Emit(int count) {
    // As with sound, a switched-off effect shows nothing; particles made now would never move.
    if (!IsActiveAndEnabled()) {
        return;
    }
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    const Quaternion rotation = transform.Rotation();
    for (int i = 0; i < count && particles.size() < particles.capacity(); ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity = rotation * PickDirection() * Pick(startSpeed);
        particle.color = startColor;
        particle.size = Pick(startSize);
        particle.lifetime = Pick(lifetime);
        particles.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (std::size_t i = 0; i < particles.size();) {
        Particle& particle = particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // Order does not matter to the renderer, so the last one fills the gap.
            particle = particles.back();
            particles.pop_back();
            continue;
        }
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++i;
    }
}

void ParticleSystem::OnEnable() { Runtime::Current().Service<ParticleSimulation>().Add(*this); }

void ParticleSystem::OnDisable() {
    Runtime::Current().Service<ParticleSimulation>().Remove(*this);
    Stop();
}

float ParticleSystem::Uniform01() {
    // The top 24 bits as a float in [0, 1): the same on every standard library, unlike the
    // library's distributions.
    return static_cast<float>(random() >> 8) * (1.0f / 16777216.0f);
}

Vector3 ParticleSystem::PickDirection() {
    // Uniform over the spherical cap: the cosine of the angle from up is uniform.
    const float cosMax = std::cos(glm::radians(spreadAngle));
    const float cosTheta = 1.0f - (1.0f - cosMax) * Uniform01();
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = 2.0f * std::numbers::pi_v<float> * Uniform01();
    return {sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi)};
}

} // namespace engine
