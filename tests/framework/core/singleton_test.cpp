/*
 * Checks the life of a singleton component: made on first read, found if the scene already has
 * one, and kept unique when a second one appears. Each test has its own runtime, and the
 * singleton's object ends up in the persistent scene.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/core/singleton.h"

namespace {

class Notifier : public Quillon::Singleton<Notifier> {
public:
    static constexpr const char* TypeName = "Notifier";
};

constexpr float Frame = 1.0f / 60.0f;

class SingletonTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
};

TEST_F(SingletonTest, FirstReadCreatesAnObjectNamedAfterTheTypeAndLaterReadsReuseIt) {
    Notifier& first = Notifier::Instance();
    EXPECT_EQ(first.GetGameObject().Name(), "Notifier");
    EXPECT_EQ(&Notifier::Instance(), &first);
    EXPECT_EQ(&first.GetGameObject().GetScene(), &runtime.Scenes().PersistentScene());
}

TEST_F(SingletonTest, ASecondObjectOfTheTypeDestroysItselfAndTheFirstStays) {
    Notifier& original = scene.CreateGameObject("one").AddComponent<Notifier>();
    engine::GameObject& intruder = scene.CreateGameObject("two");
    intruder.AddComponent<Notifier>();
    // Taken while the object still exists; after the step the plain reference may no longer be
    // used, but this one can be tested for emptiness.
    engine::Ref<engine::GameObject> intruderRef = intruder.SelfRef();
    runtime.Step(Frame);
    EXPECT_FALSE(intruderRef);
    EXPECT_EQ(&Notifier::Instance(), &original);
}

TEST_F(SingletonTest, ASceneObjectIsFoundBeforeOneIsMade) {
    // The batch lets the object be switched off before EndBatch, so it is first activated by the
    // explicit call below. The read then has to return this component and not make another.
    runtime.Scenes().BeginBatch();
    engine::GameObject& authored = scene.CreateGameObject("authored");
    Notifier& placed = authored.AddComponent<Notifier>();
    authored.SetActive(false);
    runtime.Scenes().EndBatch();
    authored.SetActive(true);
    EXPECT_EQ(&Notifier::Instance(), &placed);
    EXPECT_EQ(scene.Objects().size(), 0u) << "it moved to the scene that survives scene changes";
}

} // namespace
