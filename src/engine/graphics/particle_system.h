#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    Color color;
    float size = 0.0f;
    // Seconds since it was emitted, and how many it lives.
    float age = 0.0f;
    float lifetime = 0.0f;

    // 0 when emitted, 1 when it dies; a renderer fades and shrinks by it.
    [[nodiscard]] float NormalizedAge() const { return age / lifetime; }
};

// Each emitted particle draws its value uniformly from [min, max].
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

// Bursts of short-lived particles, for dust puffs and hit effects. Particles are emitted at the
// object's position and then move in world space (a puff stays where it was made), out along
// directions within `SpreadAngle` of the object's up, pulled by `Gravity`. They are moved once per
// frame in the render phase by the runtime's ParticleSimulation, on game time, while the system is
// switched on; switching it off clears them. Storage for `Capacity` particles is kept from the start,
// so emitting and simulating never allocate.
class ParticleSystem : public Behaviour {
public:
    static constexpr std::size_t DefaultCapacity = 64;

    ParticleSystem();

    [[nodiscard]] int BurstCount() const { return burstCount; }
    void SetBurstCount(int value) { burstCount = value; }
    [[nodiscard]] const ParticleRange& Lifetime() const { return lifetime; }
    void SetLifetime(const ParticleRange& seconds) { lifetime = seconds; }
    [[nodiscard]] const ParticleRange& StartSpeed() const { return startSpeed; }
    void SetStartSpeed(const ParticleRange& value) { startSpeed = value; }
    [[nodiscard]] const ParticleRange& StartSize() const { return startSize; }
    void SetStartSize(const ParticleRange& value) { startSize = value; }
    [[nodiscard]] const Color& StartColor() const { return startColor; }
    void SetStartColor(const Color& value) { startColor = value; }
    // An acceleration in world units per second squared.
    [[nodiscard]] const Vector3& Gravity() const { return gravity; }
    void SetGravity(const Vector3& value) { gravity = value; }
    // Degrees from the object's up: 0 shoots straight up, 90 fills a hemisphere, 180 a sphere.
    [[nodiscard]] float SpreadAngle() const { return spreadAngle; }
    void SetSpreadAngle(float degrees) { spreadAngle = degrees; }
    // Live particles beyond it are not emitted. Setting it only ever raises it.
    [[nodiscard]] std::size_t Capacity() const { return particles.capacity(); }
    void SetCapacity(std::size_t value) { particles.reserve(value); }
    // The same seed gives the same particles, whatever else draws random numbers.
    void SetSeed(std::uint32_t seed) { random.seed(seed); }

    // Emits one burst of `BurstCount` particles; nothing while switched off.
    void Play() { Emit(burstCount); }
    // Clears every live particle.
    void Stop() { particles.clear(); }
    void Emit(int count);
    [[nodiscard]] bool IsAlive() const { return !particles.empty(); }
    [[nodiscard]] std::span<const Particle> Particles() const { return particles; }

    // Ages and moves the particles by `seconds`, and removes the ones whose life is over.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] float Uniform01();
    [[nodiscard]] float Pick(const ParticleRange& range) { return range.min + (range.max - range.min) * Uniform01(); }
    [[nodiscard]] Vector3 PickDirection();

    int burstCount = 10;
    ParticleRange lifetime{0.4f, 0.8f};
    ParticleRange startSpeed{1.0f, 3.0f};
    ParticleRange startSize{0.1f, 0.25f};
    Color startColor = Color::White();
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    float spreadAngle = 45.0f;
    std::mt19937 random{1u};
    std::vector<Particle> particles;
};

} // namespace engine
