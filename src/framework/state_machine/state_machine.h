#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/state_machine/state.h"

namespace Quillon {

// A layered state machine: each layer runs at most one state at a time, and layers run side by side
// (a character walks on one layer and swings its tool on another). A layer's number is its index in
// `Layers`.
//
// A state may switch layers from inside its own OnEnter, OnExit or OnUpdate. Such a nested switch runs
// to the end (exit, enter, event) inside the outer call, which then carries on with its own steps.
//
// A layer number outside `Layers` is an authoring mistake in the scene: it is logged as an error and
// the call does nothing (CurrentState answers none), so a bad number never stops the game.
class StateMachine : public engine::Behaviour {
public:
    // One layer as authored in the scene.
    struct Layer {
        // A label for the level designer only.
        std::string LayerName;
        // Where the layer falls back to; may be empty.
        engine::Ref<State> BaseState{};
        // Empty before the first switch, and once the state has been destroyed.
        engine::Ref<State> CurrentState{};

        // Switches this layer (number `layer` of `stateMachine`) to `state`, which may be none. Switching
        // to the state already current does nothing at all; a destroyed state counts as none.
        void Set(State* state, StateMachine& stateMachine, int layer);
        void SetBaseState(StateMachine& stateMachine, int layer);
        void Update(StateMachine& stateMachine, int layer);
    };

    std::vector<Layer> Layers;
    // Raised after every real switch with the state switched to (possibly none) and the layer number.
    engine::Event<State*, int> OnChangedStateEvent;

    // Every layer enters its base state, layer 0 first.
    virtual void Initialize();
    virtual void SetState(State* state, int layer);
    // Ticks every layer from 0 upward. The layer count is read again before each step, and each layer
    // updates the state current at the moment of its visit: a state set on a higher layer during this
    // tick runs in it, one set on the same or a lower layer runs from the next tick.
    virtual void UpdateLayers();
    virtual void UpdateLayer(int layer);
    virtual void SetBaseState(int layer);
    [[nodiscard]] virtual State* CurrentState(int layer) const;

protected:
    explicit StateMachine(std::vector<Layer> layers = {});

private:
    // False, with an error logged, when `layer` names no layer.
    [[nodiscard]] bool HasLayer(int layer, std::string_view operation) const;
};

} // namespace Quillon
