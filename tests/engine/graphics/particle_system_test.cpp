/*
 * Drives a particle system through bursts, direct emission and runtime steps, and reads its live
 * particles back. The fixture places the object away from the origin and sets a burst of 12 with a
 * fixed half-second lifetime and seed, so ages and expiry can be computed from the frame count.
 * Tests then check start ranges, motion, repeatability, the capacity limit, and what switching off
 * or destroying a system does to the simulation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/particle_system.h"
#include "engine/math/quaternion.h"

namespace {

using engine::Particle;
using engine::ParticleSystem;
using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

class GraphicsParticleSystem : public ::testing::Test {
protected:
    GraphicsParticleSystem() {
        object.GetTransform().SetPosition(Vector3(2.0f, 1.0f, -3.0f));
        puff.SetBurstCount(12);
        // Equal ends make the lifetime exact, so the whole burst expires together.
        puff.SetLifetime({0.5f, 0.5f});
        puff.SetSeed(7);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // The runtime is declared before the references taken from it, as they are initialised from it
    // in this order; the constructor body then runs with all of them ready.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& object = scene.CreateGameObject("puff");
    ParticleSystem& puff = object.AddComponent<ParticleSystem>();
};

TEST_F(GraphicsParticleSystem, BurstAppearsAtTheObjectAndExpiresAfterItsLifetime) {
    puff.Play();
    // Play emits the burst at once, before any step has run.
    ASSERT_EQ(puff.Particles().size(), 12u);
    for (const Particle& particle : puff.Particles()) {
        EXPECT_EQ(particle.position, Vector3(2.0f, 1.0f, -3.0f));
        EXPECT_EQ(particle.age, 0.0f);
    }
    // 28 frames are about 0.467 seconds, just short of the lifetime; the 4 frames after reach
    // 0.533 and pass it.
    Steps(28);
    EXPECT_EQ(puff.Particles().size(), 12u);
    EXPECT_NEAR(puff.Particles()[0].NormalizedAge(), 28.0f * Frame / 0.5f, 1e-4f);
    Steps(4);
    EXPECT_TRUE(puff.Particles().empty());
    EXPECT_FALSE(puff.IsAlive());
}

TEST_F(GraphicsParticleSystem, StartValuesStayInTheirRangesAndDirectionsInTheSpread) {
    puff.SetLifetime({0.2f, 0.9f});
    puff.SetStartSpeed({1.0f, 2.0f});
    puff.SetStartSize({0.1f, 0.3f});
    puff.SetStartColor(engine::Color::Red());
    puff.SetSpreadAngle(30.0f);
    puff.Emit(50);
    for (const Particle& particle : puff.Particles()) {
        EXPECT_GE(particle.lifetime, 0.2f);
        EXPECT_LE(particle.lifetime, 0.9f);
        EXPECT_GE(particle.size, 0.1f);
        EXPECT_LE(particle.size, 0.3f);
        const float speed = glm::length(particle.velocity);
        EXPECT_GE(speed, 1.0f - 1e-5f);
        EXPECT_LE(speed, 2.0f + 1e-5f);
        // Velocity y over speed is the cosine of the angle from the unturned object's up, so a
        // 30-degree spread keeps it at or above 0.866.
        EXPECT_GE(particle.velocity.y / speed, std::cos(glm::radians(30.0f)) - 1e-5f);
        EXPECT_EQ(particle.color, engine::Color::Red());
    }
}

TEST_F(GraphicsParticleSystem, ParticlesFlyAlongTheObjectsUpUnderGravity) {
    // A quarter turn about z lays the object's up along the x axis, so launch direction and
    // gravity can't be mistaken for each other.
    object.GetTransform().SetRotation(engine::Quaternions::Euler(0.0f, 0.0f, 90.0f));
    const Vector3 up = object.GetTransform().Up();
    puff.SetSpreadAngle(0.0f);
    puff.SetStartSpeed({2.0f, 2.0f});
    puff.SetGravity(Vector3(0.0f, -10.0f, 0.0f));
    puff.SetLifetime({5.0f, 5.0f});
    puff.Emit(1);
    puff.Simulate(0.5f);
    // One explicit Euler step: velocity first, then position.
    const Vector3 velocity = up * 2.0f + Vector3(0.0f, -5.0f, 0.0f);
    // Half a second of gravity takes 5 off velocity y before the move, so the particle drops 2.5
    // rather than staying level for the first step.
    const Vector3 expected = Vector3(2.0f, 1.0f, -3.0f) + velocity * 0.5f;
    EXPECT_NEAR(glm::distance(puff.Particles()[0].position, expected), 0.0f, 1e-4f);
}

TEST_F(GraphicsParticleSystem, SameSeedGivesTheSameBurst) {
    puff.Play();
    // Copied, because the later Stop and Play change the particles the system holds.
    const std::vector<Particle> first(puff.Particles().begin(), puff.Particles().end());
    puff.Stop();
    // Setting the seed again restarts the random sequence, which the first burst has already
    // advanced.
    puff.SetSeed(7);
    puff.Play();
    ASSERT_EQ(puff.Particles().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(puff.Particles()[i].velocity, first[i].velocity);
        EXPECT_EQ(puff.Particles()[i].size, first[i].size);
    }
    puff.Stop();
    puff.SetSeed(8);
    puff.Play();
    EXPECT_NE(puff.Particles()[0].velocity, first[0].velocity);
}

TEST_F(GraphicsParticleSystem, EmissionStopsAtCapacityWithoutReallocating) {
    puff.SetCapacity(100);
    puff.SetLifetime({0.1f, 0.3f});
    puff.Emit(1);
    // Taken after a first emission, so that there is storage to compare with at the end.
    const Particle* storage = puff.Particles().data();
    for (int frame = 0; frame < 120; ++frame) {
        // The shortest lifetime is 6 frames, so by the fourth call 121 particles have been asked
        // for and the limit of 100 is reached.
        puff.Emit(30);
        runtime.Step(Frame);
        ASSERT_LE(puff.Particles().size(), 100u);
    }
    EXPECT_EQ(puff.Particles().data(), storage);
}

TEST_F(GraphicsParticleSystem, SwitchingOffClearsAndStopsTheSimulation) {
    puff.Play();
    object.SetActive(false);
    EXPECT_FALSE(puff.IsAlive());
    // Play on an inactive object must leave nothing alive.
    puff.Play();
    EXPECT_FALSE(puff.IsAlive());

    object.SetActive(true);
    puff.Play();
    Steps(10);
    // Ten steps age the particle by ten frames, so switching off and on again has not left the
    // system simulated twice per step.
    EXPECT_NEAR(puff.Particles()[0].age, 10.0f * Frame, 1e-5f);
}

TEST_F(GraphicsParticleSystem, DestroyedSystemsLeaveTheSimulation) {
    auto& other = scene.CreateGameObject("spark").AddComponent<ParticleSystem>();
    other.Play();
    // The reference to the destroyed component must not be used after this.
    runtime.Scenes().Destroy(other.GetGameObject());
    puff.Play();
    // The sanitizers would catch a destroyed system still being simulated.
    Steps(3);
    EXPECT_EQ(puff.Particles().size(), 12u);
}

} // namespace
