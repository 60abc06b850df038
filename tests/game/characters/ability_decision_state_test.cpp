/*
 * Drives a two-layer state controller by hand: the idle decision state sits on layer 0 and picks
 * which of three abilities runs on layer 1. A test sets the abilities' wishes with Want, ticks
 * layer 0 with UpdateLayer and reads the outcome from layer 1. The order in which the fixture adds
 * the abilities is their priority.
 */
#include "game/characters/ability_decision_state.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/characters/ability_base.h"
#include "game/characters/state_controller.h"

namespace {

// An ability whose wish to run the test sets.
class WishfulAbility : public game::AbilityBase {
public:
    bool wants = false;
    [[nodiscard]] bool Check() override { return wants; }
};

// The idle state on layer 0 starts abilities on layer 1, the way a character swings its tool while it
// stands; the layers tick only when the test says.
class AbilityDecisionStateTest : public ::testing::Test {
protected:
    AbilityDecisionStateTest() {
        idle.stateLayer = 1;
        for (int i = 0; i < 3; ++i) {
            auto& ability = character.AddComponent<WishfulAbility>();
            ability.StateLayer = 1;
            abilities.push_back(&ability);
            idle.Abilities.push_back(ability.SelfRef<game::AbilityBase>());
        }
        // Both layers must exist before idle is entered on layer 0 and abilities are started on
        // layer 1.
        machine.Layers.resize(2);
        machine.SetState(&idle, 0);
    }

    void Want(bool first, bool second, bool third) {
        abilities[0]->wants = first;
        abilities[1]->wants = second;
        abilities[2]->wants = third;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Characters");
    engine::GameObject& character = scene.CreateGameObject("Character");
    game::StateController& machine = character.AddComponent<game::StateController>();
    game::AbilityDecisionState& idle = character.AddComponent<game::AbilityDecisionState>();
    std::vector<WishfulAbility*> abilities;
};

TEST_F(AbilityDecisionStateTest, StartsTheFirstAbilityThatWantsToRunOnItsLayer) {
    struct Case {
        bool wants[3];
        int started;  // -1 for none
    };
    const Case cases[] = {
        {{false, false, false}, -1},
        {{true, true, true}, 0},
        {{false, true, true}, 1},
        {{false, false, true}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.started);
        // Empties layer 1, so that an ability left over from the previous case cannot pass for
        // this one's choice.
        machine.SetState(nullptr, 1);
        Want(c.wants[0], c.wants[1], c.wants[2]);
        machine.UpdateLayer(0);
        // With wishes {false, true, true} the expected state is abilities[1]; -1 stands for an
        // empty layer.
        Quillon::State* expected = c.started < 0 ? nullptr : abilities[static_cast<std::size_t>(c.started)];
        EXPECT_EQ(machine.CurrentState(1), expected);
        EXPECT_EQ(machine.CurrentState(0), &idle) << "the idle state stays where it is";
    }
}

TEST_F(AbilityDecisionStateTest, DecidesAgainEveryTickAndSkipsAbilitiesThatAreGone) {
    int switches = 0;
    // Switches on layer 0 are left out of the count.
    machine.OnChangedStateEvent.AddListener([&](Quillon::State*, int layer) { switches += layer == 1 ? 1 : 0; });
    Want(false, true, false);
    machine.UpdateLayer(0);
    machine.UpdateLayer(0);
    EXPECT_EQ(machine.CurrentState(1), abilities[1]);
    EXPECT_EQ(switches, 1) << "choosing the running ability again changes nothing";

    // The second ability is running and still wants to, yet the earlier one takes the layer from
    // it.
    Want(true, true, false);
    machine.UpdateLayer(0);
    EXPECT_EQ(machine.CurrentState(1), abilities[0]);

    engine::Object::Destroy(*abilities[0]);
    // The step carries out the destruction. The first ability wished to run until then, so the
    // second can win only if the dead entry is passed over.
    runtime.Step(1.0f / 60.0f);
    machine.UpdateLayer(0);
    EXPECT_EQ(machine.CurrentState(1), abilities[1]);
}

} // namespace
