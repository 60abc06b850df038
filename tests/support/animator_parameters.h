#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace test_support {

// A controller of one state that plays nothing, carrying only the parameters a test's code drives.
inline std::shared_ptr<const engine::AnimatorController> ParametersOnly(
    std::string name, std::vector<engine::AnimatorParameter> parameters) {
    engine::AnimatorStateDefinition still;
    still.Name = "Still";
    engine::AnimatorLayerDefinition layer;
    layer.Name = "Base";
    layer.States.push_back(std::move(still));
    engine::AnimatorControllerDefinition definition;
    definition.Name = std::move(name);
    definition.Parameters = std::move(parameters);
    definition.Layers.push_back(std::move(layer));
    return engine::AnimatorController::Create(definition);
}

} // namespace test_support
