/*
 * Turns trigger contacts into a ring that fills and drains. Enter and exit keep a list of the
 * state machines of characters on the point; each frame Update looks through that list for one in
 * the decision state, moves the fill level towards full or empty by the frame's time, and rounds
 * it to a number of lit segments.
 */
#include "content/stop_point_ring.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "framework/state_machine/state_machine.h"
#include "game/characters/ability_decision_state.h"
#include "game/interaction/interaction_controller.h"

namespace content {

namespace {

// The machine that says whether the character behind `body` rests; characters carry it on a child.
Quillon::StateMachine* MachineOf(const engine::Collider& body) {
    const engine::GameObject& character = body.GetGameObject();
    if (character.GetComponent<game::InteractionController>() == nullptr) {
        return nullptr;
    }
    return character.GetComponentInChildren<Quillon::StateMachine>();
}

} // namespace

void StopPointRing::OnTriggerEnter(engine::Collider& other) {
    if (Quillon::StateMachine* machine = MachineOf(other)) {
        visitors.push_back(machine->SelfRef<Quillon::StateMachine>());
    }
}

void StopPointRing::OnTriggerExit(engine::Collider& other) {
    if (Quillon::StateMachine* machine = MachineOf(other)) {
        const auto found = std::find(visitors.begin(), visitors.end(), machine);
        if (found != visitors.end()) {
            // One entry goes per exit, matching the one added per enter, so a character with two
            // colliders stays listed until both have left.
            visitors.erase(found);
        }
    }
}

bool StopPointRing::AnyoneResting() const {
    return std::any_of(visitors.begin(), visitors.end(), [](const engine::Ref<Quillon::StateMachine>& visitor) {
        const Quillon::StateMachine* machine = visitor.Get();
        // A machine may be gone without an exit having removed its entry; such an empty reference
        // counts as nobody resting.
        return machine != nullptr && dynamic_cast<game::AbilityDecisionState*>(machine->CurrentState(0)) != nullptr;
    });
}

void StopPointRing::Update() {
    const float step = engine::Time::DeltaTime();
    fill = AnyoneResting() ? std::min(1.0f, fill + step / FillSeconds) : std::max(0.0f, fill - step / DrainSeconds);
    // Rounding up lights a segment as soon as its share begins. The small subtraction absorbs
    // float error: with 8 segments, a product of 4.000001 still lights 4, not 5, and a fill of 0
    // lights none.
    ShowSegments(static_cast<int>(std::ceil(fill * static_cast<float>(segments.size()) - 1e-4f)));
}

void StopPointRing::ShowSegments(int count) {
    // Only a change of the lit count touches the segments, so a resting ring costs nothing.
    if (count == shown) {
        return;
    }
    // It starts at -1, which no count equals, so the first call sets every segment, even for a
    // count of 0.
    shown = count;
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        if (engine::GameObject* segment = segments[static_cast<std::size_t>(i)].Get()) {
            segment->SetActive(i < count);
        }
    }
}

} // namespace content
