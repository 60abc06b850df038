/*
 * Checks how the active flag of a game object combines with those of its ancestors, and which
 * lifecycle hooks run when the result changes. Recorders on the objects write their hooks to one
 * journal, so the tests compare both which objects were told and in what order. The fixture builds
 * a chain of root, middle and leaf, plus a separate object called loose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "support/lifecycle_recorder.h"

namespace {

using Journal = std::vector<std::string>;

class ActiveInHierarchy : public ::testing::Test {
protected:
    engine::GameObject& Make(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = scene.CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
        object.AddComponent<test_support::LifecycleRecorder>(journal, name);
        return object;
    }

    // Declared first, so it is destroyed last and outlives the recorders in the runtime that were
    // given a reference to it.
    Journal journal;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& root = Make("root");
    engine::GameObject& middle = Make("middle", &root);
    engine::GameObject& leaf = Make("leaf", &middle);
    engine::GameObject& loose = Make("loose");
};

// A hook runs when the combined state changes, not when a flag does. Switching root off reaches
// root alone, as the others were off already, and switching it on again leaves middle and leaf off
// until middle's own flag is set. Parents come before their children.
TEST_F(ActiveInHierarchy, TogglingAncestorsReachesEveryDescendantOnce) {
    journal.clear();
    middle.SetActive(false);
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_FALSE(middle.ActiveInHierarchy());
    root.SetActive(true);
    EXPECT_FALSE(leaf.ActiveInHierarchy()) << "its parent is still off by its own flag";
    EXPECT_TRUE(root.ActiveInHierarchy());
    middle.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_EQ(journal, (Journal{"middle.OnDisable", "leaf.OnDisable", "root.OnDisable", "root.OnEnable",
                                "middle.OnEnable", "leaf.OnEnable"}));
}

// The moved branch is disabled before its old parent hears that its children changed. The new
// parent loose is off and records nothing, either on gaining the child or on losing it.
TEST_F(ActiveInHierarchy, ReparentingUnderAnInactiveParentSwitchesTheBranchOff) {
    loose.SetActive(false);
    journal.clear();
    middle.GetTransform().SetParent(&loose.GetTransform());
    EXPECT_FALSE(middle.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveInHierarchy());
    middle.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_EQ(journal, (Journal{"middle.OnDisable", "leaf.OnDisable", "root.ChildrenChanged", "middle.OnEnable",
                                "leaf.OnEnable"}));

    engine::GameObject& fresh = scene.CreateGameObject("fresh", &loose.GetTransform());
    EXPECT_FALSE(fresh.ActiveInHierarchy()) << "made under an inactive parent";
}

TEST_F(ActiveInHierarchy, OnDisableAlreadySeesTheWholeBranchOff) {
    // A hook that switches a descendant off while its branch goes off leaves it off, and disabled once.
    class Watcher : public engine::Behaviour {
    public:
        Watcher(engine::GameObject& watched, Journal& journal) : watched(&watched), journal(&journal) {}
        void OnDisable() override {
            journal->push_back(watched->ActiveInHierarchy() ? "leaf still on" : "leaf off");
            // Clears the leaf's own flag before its OnDisable has run. That call must still come
            // once, and the cleared flag must keep the leaf off when root returns.
            watched->SetActive(false);
        }

    private:
        engine::GameObject* watched;
        Journal* journal;
    };
    // Added after root's recorder, which is why "leaf off" follows "root.OnDisable" in the
    // journal.
    root.AddComponent<Watcher>(leaf, journal);
    journal.clear();
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(journal, (Journal{"root.OnDisable", "leaf off", "middle.OnDisable", "leaf.OnDisable", "root.OnEnable",
                                "middle.OnEnable"}));
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST_F(ActiveInHierarchy, CompareTagTakesAnyText) {
    root.SetTag("CollectableResource");
    EXPECT_TRUE(root.CompareTag("CollectableResource"));
    // The whole text has to match; a tag's beginning is not enough.
    EXPECT_FALSE(root.CompareTag(std::string("Collectable")));
}

} // namespace
