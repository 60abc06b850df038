/*
 * Switches and ticks the current state of each layer. The calls that take a layer number check it
 * with HasLayer and then work on that Layer record, whose Set makes every switch in one order:
 * store the new state, exit the old one, enter the new one, raise the event. As the new state is
 * stored first, a callback that asks for CurrentState already sees it.
 */
#include "framework/state_machine/state_machine.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Quillon {

void StateMachine::Layer::Set(State* state, StateMachine& stateMachine, int layer) {
    const engine::Ref<State> incoming =
        state != nullptr && !state->IsDestroyed() ? state->SelfRef<State>() : engine::Ref<State>();
    if (CurrentState == incoming) {
        return;
    }
    // Null when the old state has been destroyed; the switch then goes on without an OnExit.
    State* outgoing = CurrentState.Get();
    CurrentState = incoming;
    // Only locals from here on: a nested switch may add layers and so move this record.
    if (outgoing != nullptr) {
        outgoing->OnExit(stateMachine, layer);
    }
    // Looked up only after OnExit, which may have destroyed the incoming state; the event below
    // looks it up once more.
    if (State* entered = incoming.Get()) {
        entered->OnEnter(stateMachine, layer);
    }
    // With nested switches the inner event comes first: if B's OnEnter switches to C, listeners
    // hear C and then B, although the layer holds C.
    stateMachine.OnChangedStateEvent.Invoke(incoming.Get(), layer);
}

void StateMachine::Layer::SetBaseState(StateMachine& stateMachine, int layer) {
    Set(BaseState.Get(), stateMachine, layer);
}

void StateMachine::Layer::Update(StateMachine& stateMachine, int layer) {
    if (State* current = CurrentState.Get()) {
        // OnUpdate may add layers and so move this record; nothing here touches it afterwards.
        current->OnUpdate(stateMachine, layer);
    }
}

StateMachine::StateMachine(std::vector<Layer> layers) : Layers(std::move(layers)) {}

void StateMachine::Initialize() {
    for (std::size_t layer = 0; layer < Layers.size(); ++layer) {
        SetBaseState(static_cast<int>(layer));
    }
}

void StateMachine::SetState(State* state, int layer) {
    if (HasLayer(layer, "SetState")) {
        Layers[static_cast<std::size_t>(layer)].Set(state, *this, layer);
    }
}

void StateMachine::UpdateLayers() {
    for (std::size_t layer = 0; layer < Layers.size(); ++layer) {
        UpdateLayer(static_cast<int>(layer));
    }
}

void StateMachine::UpdateLayer(int layer) {
    if (HasLayer(layer, "UpdateLayer")) {
        Layers[static_cast<std::size_t>(layer)].Update(*this, layer);
    }
}

void StateMachine::SetBaseState(int layer) {
    if (HasLayer(layer, "SetBaseState")) {
        Layers[static_cast<std::size_t>(layer)].SetBaseState(*this, layer);
    }
}

State* StateMachine::CurrentState(int layer) const {
    if (!HasLayer(layer, "CurrentState")) {
        return nullptr;
    }
    return Layers[static_cast<std::size_t>(layer)].CurrentState.Get();
}

bool StateMachine::HasLayer(int layer, std::string_view operation) const {
    if (layer >= 0 && static_cast<std::size_t>(layer) < Layers.size()) {
        return true;
    }
    engine::Log::Error("state machine on \"" + GetGameObject().Name() + "\": " + std::string(operation) +
                       " names layer " + std::to_string(layer) + " but it has " + std::to_string(Layers.size()) +
                       " layers; nothing was done");
    return false;
}

} // namespace Quillon
