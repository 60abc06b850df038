/*
 * Checks which hooks an animator calls on the behaviours attached to its states, and in what
 * order. Each state gets a factory that builds a behaviour, the behaviour appends its hook calls
 * to a journal owned by the test, and the journal is compared with the expected sequence after
 * stepping frames. Because the states of one test share a journal, the order between states is
 * checked as well as the order within one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animator_fixture.h"
#include "engine/animation/state_machine_behaviour.h"

namespace {

using animator_test::AnimatorTest;
using animator_test::On;
using animator_test::State;
using engine::AnimatorParameterType;
using Journal = std::vector<std::string>;

// Writes "<label>.<Hook>" for every call, and counts the calls of its own instance.
class JournalBehaviour : public engine::StateMachineBehaviour {
public:
    JournalBehaviour(Journal& journal, std::string label) : journal(&journal), label(std::move(label)) {}

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        Note("Enter", info, layer);
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        Note("Update", info, layer);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int layer) override {
        Note("Exit", info, layer);
    }

    int calls = 0;

private:
    // Both hooks of a blend run through here, so the name check proves that each behaviour is
    // handed the info of its own state and not that of the other state in the transition.
    void Note(const char* hook, const engine::AnimatorStateInfo& info, int layer) {
        EXPECT_TRUE(info.IsName(label));
        EXPECT_EQ(layer, 0);
        ++calls;
        journal->push_back(label + "." + hook);
    }

    Journal* journal;
    std::string label;
};

class AnimatorBehaviours : public AnimatorTest {
protected:
    // The behaviour is added as a factory, not an instance; the lambda copies the name but reaches
    // the journal through this, so the fixture must be alive whenever the factory runs.
    engine::AnimatorStateDefinition Journaled(const std::string& name) {
        auto state = State(name);
        state.Behaviours.push_back([this, name] { return std::make_unique<JournalBehaviour>(journal, name); });
        return state;
    }

    Journal journal;
};

// The transition lasts 2.5 frames and has run for 0 in the frame where it begins. After 1 and 2
// more frames it is still blending, and at 3 it has passed 2.5 and ends. The half frame keeps the
// end clear of rounding.
TEST_F(AnimatorBehaviours, EnterWhenATransitionBeginsUpdateWhileCurrentOrNextExitWhenItEnds) {
    auto idle = Journaled("Idle");
    idle.Transitions.push_back(On("Run", "Go", engine::ConditionMode::IsTrue, 0.0f, 2.5f * animator_test::Frame));
    engine::Animator& animator = Add(OneLayer({{"Go", AnimatorParameterType::Trigger}}, {idle, Journaled("Run")}));
    Steps(1);
    animator.SetTrigger("Go");
    Steps(5);
    const Journal expected{"Idle.Enter",  "Idle.Update",                // first frame
                           "Run.Enter",   "Idle.Update", "Run.Update",  // the transition begins
                           "Idle.Update", "Run.Update",                 // blending, two frames
                           "Idle.Update", "Run.Update",
                           "Idle.Exit",   "Run.Update",                 // it ends
                           "Run.Update"};
    EXPECT_EQ(journal, expected);
}

// With no duration given, the exit comes before the enter, the reverse of a blend, and Idle gets
// no update in that frame.
TEST_F(AnimatorBehaviours, InstantTransitionExitsThenEnters) {
    auto idle = Journaled("Idle");
    idle.Transitions.push_back(On("Run", "Go"));
    engine::Animator& animator = Add(OneLayer({{"Go", AnimatorParameterType::Trigger}}, {idle, Journaled("Run")}));
    Steps(1);
    journal.clear();
    animator.SetTrigger("Go");
    Steps(1);
    EXPECT_EQ(journal, (Journal{"Idle.Exit", "Run.Enter", "Run.Update"}));
}

TEST_F(AnimatorBehaviours, EveryAnimatorHasItsOwnInstances) {
    std::vector<JournalBehaviour*> made;
    auto idle = State("Idle");
    idle.Behaviours.push_back([&] {
        auto behaviour = std::make_unique<JournalBehaviour>(journal, "Idle");
        // A non-owning pointer, readable below because the animator that took the behaviour still
        // exists.
        made.push_back(behaviour.get());
        return behaviour;
    });
    auto controller = engine::AnimatorController::Create(OneLayer({}, {idle}));
    character.AddComponent<engine::Animator>(controller);
    scene.CreateGameObject("Other").AddComponent<engine::Animator>(controller);
    Steps(3);
    ASSERT_EQ(made.size(), 2u);
    // One enter and three updates. Instances shared between the two animators would have counted
    // 8.
    EXPECT_EQ(made[0]->calls, 4);
    EXPECT_EQ(made[1]->calls, 4);
}

} // namespace
