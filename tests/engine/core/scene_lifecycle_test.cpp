/*
 * Steps a runtime by fixed frames and checks which component hooks run and in what order. Test
 * components append "label.Hook" strings to one journal owned by the fixture, and the tests
 * compare that journal with an exact expected list, so an extra, missing or misplaced call fails.
 * Hooks also fire outside a step, for example when a component is added or an object is switched
 * off, which is why many tests clear the journal after their setup. The parameterised suite
 * changes objects from inside a running Update and looks at that frame and the one after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "support/lifecycle_recorder.h"

namespace {

using test_support::LifecycleRecorder;
using test_support::OrderedRecorder;
using Journal = std::vector<std::string>;

// One step of game time in seconds. The delayed destruction test counts in these steps, so
// changing the value changes how many steps its half second takes.
constexpr float Frame = 1.0f / 60.0f;

// Overrides only Update, and runs a step of the test's choosing in it.
class UpdateOnly : public engine::Behaviour {
public:
    // The journal is kept as a pointer, so it has to outlive the component.
    UpdateOnly(Journal& journal, std::string label) : journal(&journal), label(std::move(label)) {}
    void Update() override {
        journal->push_back(label + ".Update");
        if (action) {
            // The exchange empties the member before the call, so the step runs once and later
            // frames only journal. The running closure lives in a temporary, not in the member.
            std::exchange(action, nullptr)();
        }
    }
    std::function<void()> action;

private:
    Journal* journal;
    std::string label;
};

// Overrides only LateUpdate and Start, through a base class in between.
class LateBase : public engine::Behaviour {
public:
    LateBase(Journal& journal, std::string label) : journal(&journal), label(std::move(label)) {}
    void Start() override { journal->push_back(label + ".Start"); }
    void LateUpdate() override { journal->push_back(label + ".LateUpdate"); }

private:
    Journal* journal;
    std::string label;
};
// Declares no hook itself, so its hooks can be found only by looking through LateBase.
class LateOnly : public LateBase {
public:
    using LateBase::LateBase;
};

// Something for the passes to leave out: it sits on an object between two components that do have
// frame hooks.
class NoFrameHooks : public engine::Component {};

// These checks run at compile time, so a wrong hook set stops the build before any test runs.
static_assert(engine::FrameHooksOf<NoFrameHooks>() == engine::FrameHook::None);
static_assert(engine::FrameHooksOf<UpdateOnly>() == engine::FrameHook::Update);
static_assert(engine::FrameHooksOf<LateOnly>() == (engine::FrameHook::Start | engine::FrameHook::LateUpdate),
              "an override in a base class between counts");
// The recorder also journals Awake, OnEnable, OnDisable and OnDestroy. The exact match shows that
// those do not count as frame hooks.
static_assert(engine::FrameHooksOf<LifecycleRecorder>() ==
              (engine::FrameHook::Start | engine::FrameHook::Update | engine::FrameHook::LateUpdate));

// Gives each test a fresh journal, runtime and empty scene. Members are built in the order
// declared and destroyed in reverse, and the scene reference is taken from the runtime above it.
class SceneLifecycle : public ::testing::Test {
protected:
    // Declared first so that it outlives the runtime, whose teardown still reports OnDestroy.
    Journal journal;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
};

TEST_F(SceneLifecycle, HooksRunInEngineOrderAcrossFrames) {
    engine::GameObject& object = scene.CreateGameObject("A");
    object.AddComponent<LifecycleRecorder>(journal, "a");
    // No step has run yet: adding a component to an active object calls Awake and OnEnable before
    // AddComponent returns.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    runtime.Step(Frame);
    runtime.Step(Frame);
    // Start appears once, ahead of the first Update. The second frame adds only Update and
    // LateUpdate.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                "a.LateUpdate"}));
}

TEST_F(SceneLifecycle, BatchAwakensInCreationOrderGroups) {
    // The objects are made in the reverse of their expected order, so plain creation order would
    // fail the test.
    runtime.Scenes().RegisterScene("Groups", [this](engine::Scene& s) {
        s.CreateGameObject("late").AddComponent<LifecycleRecorder>(journal, "default");
        s.CreateGameObject("world").AddComponent<OrderedRecorder<-50>>(journal, "world");
        s.CreateGameObject("owner").AddComponent<OrderedRecorder<-100>>(journal, "owner");
    });
    ASSERT_TRUE(runtime.Scenes().LoadScene("Groups"));
    runtime.Step(Frame);
    // Lower order numbers go first: -100, then -50, then the default. Awake and OnEnable run as a
    // pair for one component before the next one awakens, while Start, Update and LateUpdate each
    // finish for all three before the next hook begins.
    const Journal expected{"owner.Awake", "owner.OnEnable", "world.Awake", "world.OnEnable", "default.Awake",
                           "default.OnEnable", "owner.Start", "world.Start", "default.Start",
                           "owner.Update", "world.Update", "default.Update",
                           "owner.LateUpdate", "world.LateUpdate", "default.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST_F(SceneLifecycle, PassesVisitOnlyTheirHooksAndKeepCreationOrderAcrossGroups) {
    engine::GameObject& first = scene.CreateGameObject("first");
    first.AddComponent<UpdateOnly>(journal, "a");
    first.AddComponent<NoFrameHooks>();
    first.AddComponent<LateOnly>(journal, "b");
    engine::GameObject& second = scene.CreateGameObject("second");
    // Added after "a" and "b", yet its order of -50 puts it ahead of them in every pass.
    second.AddComponent<OrderedRecorder<-50>>(journal, "early");
    second.AddComponent<UpdateOnly>(journal, "c");
    // Drops the Awake and OnEnable entries that "early" journalled when it was added.
    journal.clear();
    runtime.Step(Frame);
    runtime.Step(Frame);
    // "a" and "c" have no Start entry because UpdateOnly does not override it. Within the default
    // group they keep creation order although "b" and a component without hooks were added between
    // them.
    EXPECT_EQ(journal, (Journal{"early.Start", "b.Start", "early.Update", "a.Update", "c.Update", "early.LateUpdate",
                                "b.LateUpdate", "early.Update", "a.Update", "c.Update", "early.LateUpdate",
                                "b.LateUpdate"}));
    // Only "early", "a" and "c" override Update. "b" and the component without hooks take no place
    // in the list.
    EXPECT_EQ(runtime.Scenes().UpdateListCount(), 3u);
}

TEST_F(SceneLifecycle, SwitchingOffAndOnAgainKeepsThePlaceInTheOrder) {
    std::vector<engine::GameObject*> objects;
    for (const char* label : {"a", "b", "c"}) {
        objects.push_back(&scene.CreateGameObject(label));
        objects.back()->AddComponent<UpdateOnly>(journal, label);
    }
    runtime.Step(Frame);
    // One is switched off through its object and the other through its component, so both ways are
    // covered.
    objects[0]->SetActive(false);
    objects[1]->GetComponent<UpdateOnly>()->SetEnabled(false);
    journal.clear();
    runtime.Step(Frame);
    EXPECT_EQ(journal, (Journal{"c.Update"}));
    // Switched on in the order b, a. A list that appended on enabling would now give c, b, a
    // instead of the original order.
    objects[1]->GetComponent<UpdateOnly>()->SetEnabled(true);
    objects[0]->SetActive(true);
    journal.clear();
    runtime.Step(Frame);
    EXPECT_EQ(journal, (Journal{"a.Update", "b.Update", "c.Update"}));
}

// What one component's Update does to the others during the pass, and what the pass then visits.
struct PassMutation {
    // Becomes the last part of the test's name through the generator at the end of the
    // instantiation, so it must be unique and hold only characters that GoogleTest accepts there.
    const char* name;
    // Runs inside the actor's Update, when "earlier" has had its turn in this pass and "later" has
    // not.
    std::function<void(engine::GameObject& earlier, engine::GameObject& later)> act;
    // The journal of the frame in which act runs. nextFrame is that of the following frame, in
    // which the actor no longer acts.
    Journal thisFrame;
    Journal nextFrame;
};

// SceneLifecycle already derives from Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PassMutations : public SceneLifecycle, public ::testing::WithParamInterface<PassMutation> {};

// Creation order is earlier, actor, later, spare, and the pass follows it. That order decides
// whether a change made by the actor can still affect the current frame.
TEST_P(PassMutations, AreSafeAndSeenAsByAPassInOrder) {
    engine::GameObject& earlier = scene.CreateGameObject("earlier");
    earlier.AddComponent<UpdateOnly>(journal, "earlier");
    engine::GameObject& actor = scene.CreateGameObject("actor");
    auto& acting = actor.AddComponent<UpdateOnly>(journal, "actor");
    engine::GameObject& later = scene.CreateGameObject("later");
    later.AddComponent<UpdateOnly>(journal, "later");
    engine::GameObject& spare = scene.CreateGameObject("spare");
    spare.AddComponent<UpdateOnly>(journal, "spare");
    // Gives every object a full frame first, including the spare, so that switching it on later
    // resumes a component that has already been through a pass.
    runtime.Step(Frame);
    spare.SetActive(false);
    journal.clear();

    // The captured references are locals of this test, which is enough because the action is used
    // up in the next step.
    acting.action = [&] { GetParam().act(earlier, later); };
    runtime.Step(Frame);
    EXPECT_EQ(journal, GetParam().thisFrame);
    journal.clear();
    runtime.Step(Frame);
    EXPECT_EQ(journal, GetParam().nextFrame);
}

// What a frame journals when all but the spare are active. The test switches the spare off before
// the action runs.
const Journal AllThree{"earlier.Update", "actor.Update", "later.Update"};

INSTANTIATE_TEST_SUITE_P(
    DuringUpdate, PassMutations,
    ::testing::Values(
        PassMutation{"SwitchOffLater", [](auto&, auto& later) { later.SetActive(false); },
                     {"earlier.Update", "actor.Update"}, {"earlier.Update", "actor.Update"}},
        PassMutation{"SwitchOffEarlierAndOnAgain",
                     [](auto& earlier, auto&) {
                         // Its turn has passed, so coming back must not give it a second Update in
                         // this frame, and it must keep its first place in the next.
                         earlier.SetActive(false);
                         earlier.SetActive(true);
                     },
                     AllThree, AllThree},
        PassMutation{"DestroyLaterAtTheEndOfTheFrame", [](auto&, auto& later) { engine::Object::Destroy(later); },
                     AllThree, {"earlier.Update", "actor.Update"}},
        PassMutation{"DestroyLaterAtOnce",
                     [](auto&, auto& later) { engine::Runtime::Current().Scenes().DestroyImmediate(later); },
                     {"earlier.Update", "actor.Update"}, {"earlier.Update", "actor.Update"}},
        PassMutation{"SwitchOnASpareThatAlreadyStarted",
                     [](auto& earlier, auto&) {
                         // Made after the actor, so the pass reaches it in this frame.
                         for (const auto& object : earlier.GetScene().Objects()) {
                             // The action is handed only the earlier and later objects, so it
                             // looks the spare up by name in their scene.
                             if (object->Name() == "spare") {
                                 object->SetActive(true);
                             }
                         }
                     },
                     {"earlier.Update", "actor.Update", "later.Update", "spare.Update"},
                     {"earlier.Update", "actor.Update", "later.Update", "spare.Update"}}),
    [](const ::testing::TestParamInfo<PassMutation>& info) { return info.param.name; });

// Covers components born in the middle of an Update pass, one in the default group and one that
// sorts ahead of the spawner.
TEST_F(SceneLifecycle, ComponentsAddedDuringUpdateStartInTheNextFrame) {
    engine::GameObject& spawner = scene.CreateGameObject("spawner");
    auto& spawning = spawner.AddComponent<UpdateOnly>(journal, "spawner");
    spawning.action = [&] {
        scene.CreateGameObject("fresh").AddComponent<LifecycleRecorder>(journal, "fresh");
        scene.CreateGameObject("early").AddComponent<OrderedRecorder<-100>>(journal, "early");
    };
    runtime.Step(Frame);
    // Awake and OnEnable run at once inside the spawner's Update, in the order added, because each
    // AddComponent stands alone and is not part of a batch. Neither newcomer gets Start, Update or
    // even LateUpdate in this frame.
    EXPECT_EQ(journal, (Journal{"spawner.Update", "fresh.Awake", "fresh.OnEnable", "early.Awake", "early.OnEnable"}));
    journal.clear();
    runtime.Step(Frame);
    // From the next frame the order number counts: "early" at -100 now comes before the spawner,
    // which existed first.
    EXPECT_EQ(journal, (Journal{"early.Start", "fresh.Start", "early.Update", "spawner.Update", "fresh.Update",
                                "early.LateUpdate", "fresh.LateUpdate"}));
}

TEST_F(SceneLifecycle, InactiveObjectsAwakeWhenFirstActivated) {
    engine::GameObject& parent = scene.CreateGameObject("parent");
    parent.SetActive(false);
    // The child's own switch is untouched. It is inactive only because its parent is, and that
    // alone holds back Awake.
    engine::GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    child.AddComponent<LifecycleRecorder>(journal, "c");
    runtime.Step(Frame);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    runtime.Step(Frame);
    // OnDisable is journalled during this call, as the comparison follows without another step.
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.OnDisable"}));
}

TEST_F(SceneLifecycle, DisabledBehaviourSkipsUpdateButStillAwakes) {
    engine::GameObject& object = scene.CreateGameObject("A");
    auto& recorder = object.AddComponent<LifecycleRecorder>(journal, "a");
    // Adding the recorder has already run Awake and OnEnable, so disabling it here gives OnDisable
    // at once, and the step then finds nothing to call.
    recorder.SetEnabled(false);
    runtime.Step(Frame);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    recorder.SetEnabled(true);
    runtime.Step(Frame);
    // Awake is not repeated, but OnEnable is. Start was held back while the component was disabled
    // and now runs ahead of its first Update.
    EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneLifecycle, DestructionIsDeferredAndReferencesEmpty) {
    engine::GameObject& parent = scene.CreateGameObject("parent");
    engine::GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    auto& recorder = child.AddComponent<LifecycleRecorder>(journal, "c");
    // A Ref converts to false once its target is destroyed, so it can be tested afterwards where a
    // plain reference would dangle.
    engine::Ref<engine::GameObject> childRef = child.SelfRef();
    engine::Ref<LifecycleRecorder> componentRef = recorder.SelfRef<LifecycleRecorder>();
    runtime.Step(Frame);
    journal.clear();

    // Only the parent is named, and the child goes with it.
    engine::Object::Destroy(parent);
    EXPECT_TRUE(childRef) << "still alive until the end of the frame";
    runtime.Step(Frame);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(componentRef);
    // The doomed child still gets its full frame. OnDisable and OnDestroy follow LateUpdate.
    EXPECT_EQ(journal, (Journal{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_TRUE(scene.Objects().empty());
}

TEST_F(SceneLifecycle, DestroyingOneComponentLeavesTheObject) {
    engine::GameObject& object = scene.CreateGameObject("A");
    auto& doomed = object.AddComponent<LifecycleRecorder>(journal, "doomed");
    // A second component of the same type, so the removal has to pick out the right instance and
    // not just the type.
    object.AddComponent<LifecycleRecorder>(journal, "kept");
    runtime.Step(Frame);
    journal.clear();

    engine::Object::Destroy(doomed);
    runtime.Step(Frame);
    runtime.Step(Frame);
    // The first frame still updates both, and "doomed" leaves at its end. The second frame holds
    // "kept" alone.
    EXPECT_EQ(journal, (Journal{"doomed.Update", "kept.Update", "doomed.LateUpdate", "kept.LateUpdate",
                                "doomed.OnDisable", "doomed.OnDestroy", "kept.Update", "kept.LateUpdate"}));
    EXPECT_EQ(object.GetComponent<LifecycleRecorder>()->IsDestroyed(), false);
}

TEST_F(SceneLifecycle, DelayedDestructionWaitsForGameTime) {
    engine::GameObject& object = scene.CreateGameObject("A");
    engine::Ref<engine::GameObject> ref = object.SelfRef();
    engine::Object::Destroy(object, 0.5f);
    // 29 steps of 1/60 s make about 0.483 s, short of the 0.5 s delay. Two more steps make about
    // 0.517 s, so the test does not depend on whether the 30th step already counts as reaching the
    // delay.
    for (int frame = 0; frame < 29; ++frame) {
        runtime.Step(Frame);
    }
    EXPECT_TRUE(ref);
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycle, SurvivorsOutliveSceneChanges) {
    runtime.Scenes().RegisterScene("Next", [](engine::Scene& s) { s.CreateGameObject("fresh"); });
    engine::GameObject& keeper = scene.CreateGameObject("keeper");
    engine::GameObject& keeperChild = scene.CreateGameObject("keeperChild", &keeper.GetTransform());
    engine::GameObject& doomed = scene.CreateGameObject("doomed");
    doomed.AddComponent<LifecycleRecorder>(journal, "d");
    // Called on the child, while the check below is on its parent: the whole tree is kept, not
    // just the object named.
    engine::Object::DontDestroyOnLoad(keeperChild);
    engine::Ref<engine::GameObject> keeperRef = keeper.SelfRef();
    engine::Ref<engine::GameObject> doomedRef = doomed.SelfRef();

    ASSERT_TRUE(runtime.Scenes().LoadScene("Next"));
    runtime.Step(Frame);
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(journal.back(), "d.OnDestroy");
    EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Next");
    // An unregistered name is refused through the return value.
    EXPECT_FALSE(runtime.Scenes().LoadScene("Missing"));
}

TEST_F(SceneLifecycle, FindsComponentsOnSelfAncestorsAndDescendants) {
    engine::GameObject& root = scene.CreateGameObject("root");
    engine::GameObject& middle = scene.CreateGameObject("middle", &root.GetTransform());
    engine::GameObject& leaf = scene.CreateGameObject("leaf", &middle.GetTransform());
    auto& onRoot = root.AddComponent<LifecycleRecorder>(journal, "root");
    auto& onLeaf = leaf.AddComponent<LifecycleRecorder>(journal, "leaf");
    // Both searches begin with the object itself: the leaf finds its own recorder, while the
    // middle has none and goes on to the root above or the leaf below.
    EXPECT_EQ(leaf.GetComponentInParent<LifecycleRecorder>(), &onLeaf);
    EXPECT_EQ(middle.GetComponentInParent<LifecycleRecorder>(), &onRoot);
    EXPECT_EQ(middle.GetComponentInChildren<LifecycleRecorder>(), &onLeaf);

    leaf.SetActive(false);
    // Inactive objects are skipped unless the argument asks for them.
    EXPECT_EQ(middle.GetComponentInChildren<LifecycleRecorder>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<LifecycleRecorder>(true), &onLeaf);
    std::vector<LifecycleRecorder*> all;
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(all, (std::vector<LifecycleRecorder*>{&onRoot, &onLeaf}));
    // The leaf is still switched off here, which leaves the root's recorder as the only active
    // one.
    EXPECT_EQ(engine::Object::FindObjectOfType<LifecycleRecorder>(), &onRoot);
}

TEST_F(SceneLifecycle, TemplatesBuildFreshTreesAwakenedTogether) {
    // Runs once for each instance and adds the crate's component before the lid's, the reverse of
    // the order in which they should awaken.
    const engine::Template crate{"Crate", [this](engine::GameObject& root) {
        root.AddComponent<LifecycleRecorder>(journal, "crate");
        engine::GameObject& lid = root.GetScene().CreateGameObject("Lid", &root.GetTransform());
        lid.AddComponent<OrderedRecorder<-100>>(journal, "lid");
    }};
    engine::GameObject& first = engine::Object::Instantiate(crate);
    engine::GameObject& second = engine::Object::Instantiate(crate);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.Name(), "Crate");
    EXPECT_EQ(second.GetTransform().ChildCount(), 1u);
    // No step has run, so both trees awakened during Instantiate. The lid's -100 comes before the
    // crate within each tree, which is possible only if Awake waits until the builder has
    // finished.
    EXPECT_EQ(journal, (Journal{"lid.Awake", "lid.OnEnable", "crate.Awake", "crate.OnEnable", "lid.Awake",
                                "lid.OnEnable", "crate.Awake", "crate.OnEnable"}));
}

TEST_F(SceneLifecycle, FocusReachesActiveComponentsAndChildrenChangesAreReported) {
    engine::GameObject& parent = scene.CreateGameObject("parent");
    parent.AddComponent<LifecycleRecorder>(journal, "p");
    engine::GameObject& other = scene.CreateGameObject("other");
    other.AddComponent<LifecycleRecorder>(journal, "o");
    // Keeps "o" out of the expected journal: an inactive object is not told of the focus change.
    other.SetActive(false);
    journal.clear();

    engine::Application::SetFocus(false);
    // Repeating the same state is not reported, hence a single Unfocus entry.
    engine::Application::SetFocus(false);
    engine::GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    // Detaching is the second change to the parent's children. Creating the child under it was the
    // first.
    child.GetTransform().SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"p.Unfocus", "p.ChildrenChanged", "p.ChildrenChanged"}));
}

} // namespace
