// The collision world under the physics world, seen through the engine's own colliders: its
// closed-form sphere-box test, and contacts kept for resting colliders.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Vector3;

// Keeps the set of colliders its object is told it touches.
class ContactSet : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override { EXPECT_TRUE(touching.insert(&other).second); }
    void OnTriggerExit(engine::Collider& other) override { EXPECT_EQ(touching.erase(&other), 1u); }
    // Switched off, it hears no exits.
    void OnDisable() override { touching.clear(); }
    std::set<engine::Collider*> touching;
};

// Distance from a point to a box (centred on its origin, `half` extents) in the box's own space;
// below zero inside.
float DistanceToBox(const Vector3& local, const Vector3& half) {
    const Vector3 q = glm::abs(local) - half;
    return glm::length(glm::max(q, Vector3(0.0f))) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
}

TEST(BulletWorld, SphereAgainstBoxAgreesWithTheExactGeometry) {
    constexpr float radius = 0.5f;
    const Vector3 size(2.0f, 1.0f, 1.5f);
    // Bullet rounds a box's edges by its collision margin: within that of the surface either answer is fair.
    constexpr float margin = 0.04f;
    // Which of the two is created first decides the order Bullet hands them to the sphere-box test.
    for (const bool ballFirst : {true, false}) {
        SCOPED_TRACE(ballFirst ? "ball first" : "box first");
        physics_test::PhysicsScene scene;
        engine::SphereCollider* ball = nullptr;
        if (ballFirst) {
            ball = &scene.Place<engine::SphereCollider>("Ball", Vector3(5.0f), radius);
        }
        auto& box = scene.Place<engine::BoxCollider>("Box", Vector3(0.3f, -0.2f, 0.1f), size);
        box.GetTransform().SetEulerAngles(Vector3(10.0f, 30.0f, -20.0f));
        box.SetIsTrigger(true);
        if (!ballFirst) {
            ball = &scene.Place<engine::SphereCollider>("Ball", Vector3(5.0f), radius);
        }
        auto& contacts = ball->GetGameObject().AddComponent<ContactSet>();
        int touchingSteps = 0;
        int clearSteps = 0;
        // A walk over a grid around the box, through its inside and out past each face, edge and corner.
        for (float x = -2.0f; x <= 2.0f; x += 0.2f) {
            for (float y = -1.5f; y <= 1.5f; y += 0.2f) {
                for (float z = -1.75f; z <= 1.75f; z += 0.25f) {
                    const Vector3 centre(x, y, z);
                    ball->GetTransform().SetPosition(centre);
                    scene.Step();
                    const float distance =
                        DistanceToBox(box.GetTransform().InverseTransformPoint(centre), 0.5f * size) - radius;
                    const bool touching = contacts.touching.contains(&box);
                    if (distance < -margin) {
                        ASSERT_TRUE(touching) << x << ", " << y << ", " << z;
                        ++touchingSteps;
                    } else if (distance > 0.0f) {
                        ASSERT_FALSE(touching) << x << ", " << y << ", " << z;
                        ++clearSteps;
                    }
                }
            }
        }
        EXPECT_GT(touchingSteps, 300);
        EXPECT_GT(clearSteps, 300);
    }
}

// An island in small: piles of resting items, some under a moving parent, walkers crossing them and
// items switched off and on as a pool does. After every step, what each ball is told it touches must
// be what a fresh query around it finds.
class MostlyRestingWorld {
public:
    MostlyRestingWorld() {
        engine::Random::InitState(7u);
        for (int p = 0; p < 6; ++p) {
            engine::GameObject& pile = scene.scene.CreateGameObject("Pile" + std::to_string(p));
            pile.GetTransform().SetPosition(Vector3(3.0f * static_cast<float>(p % 3), 0.0f, 3.0f * static_cast<float>(p / 3)));
            piles.push_back(&pile.GetTransform());
            for (int i = 0; i < 4; ++i) {
                engine::GameObject& item = scene.scene.CreateGameObject("Item");
                item.GetTransform().SetParent(&pile.GetTransform(), false);
                item.GetTransform().SetLocalPosition(Vector3(0.0f, 0.5f * static_cast<float>(i), 0.0f));
                if (i % 2 == 0) {
                    item.AddComponent<engine::BoxCollider>(Vector3(0.6f)).SetIsTrigger(true);
                } else {
                    Ball(item, 0.3f);
                }
                items.push_back(&item);
            }
        }
        for (int w = 0; w < 4; ++w) {
            engine::GameObject& walker = scene.scene.CreateGameObject("Walker");
            Ball(walker, 0.5f);
            walkers.push_back(&walker.GetTransform());
        }
    }

    void Step(int step) {
        for (engine::Transform* walker : walkers) {
            const Vector3 position = walker->Position();
            walker->SetPosition(Vector3(std::clamp(position.x + engine::Random::Range(-0.4f, 0.4f), -1.0f, 7.0f), 0.5f,
                                        std::clamp(position.z + engine::Random::Range(-0.4f, 0.4f), -1.0f, 4.0f)));
        }
        if (step % 7 == 0) {
            engine::GameObject& item = *items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
            item.SetActive(!item.ActiveSelf());
        }
        if (step % 50 == 0) {
            // A pile carried a little, as a stack on a character's back is.
            engine::Transform& pile = *piles[static_cast<std::size_t>(step / 50) % piles.size()];
            pile.SetPosition(pile.Position() + Vector3(engine::Random::Range(-1.0f, 1.0f), 0.0f, 0.0f));
        }
        scene.Step();
    }

    // The colliders that each switched-on ball has been told it touches, against a fresh query; and
    // how many contacts there are.
    int ExpectContactsAgreeWithQueries() {
        int contacts = 0;
        for (const auto& [ball, set] : balls) {
            if (!ball->IsActiveAndEnabled()) {
                EXPECT_TRUE(set->touching.empty());
                continue;
            }
            engine::Collider* hits[32] = {};
            const Vector3 centre = ball->GetTransform().Position();
            const int count = engine::Physics::OverlapSphereNonAlloc(centre, ball->Radius(), hits);
            std::set<engine::Collider*> found(hits, hits + count);
            found.erase(ball);
            EXPECT_EQ(set->touching, found) << ball->GetGameObject().Name() << " at " << centre.x << ", " << centre.z;
            contacts += static_cast<int>(found.size());
        }
        return contacts;
    }

private:
    void Ball(engine::GameObject& object, float radius) {
        auto& ball = object.AddComponent<engine::SphereCollider>(radius);
        ball.SetIsTrigger(true);
        balls.emplace_back(&ball, &object.AddComponent<ContactSet>());
    }

    physics_test::PhysicsScene scene;
    std::vector<engine::Transform*> piles;
    std::vector<engine::GameObject*> items;
    std::vector<engine::Transform*> walkers;
    std::vector<std::pair<engine::SphereCollider*, ContactSet*>> balls;
};

TEST(BulletWorld, ContactsOfAMostlyRestingWorldAgreeWithFreshQueries) {
    MostlyRestingWorld world;
    int contacts = 0;
    for (int step = 0; step < 600; ++step) {
        world.Step(step);
        SCOPED_TRACE(step);
        contacts += world.ExpectContactsAgreeWithQueries();
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    EXPECT_GT(contacts, 1000) << "the walkers must meet the piles";
}

} // namespace
