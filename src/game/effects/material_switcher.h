#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace game {

// Gives a set of renderers one material out of a list, by index (a highlighted or a locked look).
class MaterialSwitcher : public engine::Behaviour {
public:
    // Set in the scene.
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;

    // Every live renderer shares materials[index]; a negative index counts as 0. Nothing happens without
    // materials or when the index is not below their number.
    void Switch(int index);
};

} // namespace game
