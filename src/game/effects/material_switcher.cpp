#include "game/effects/material_switcher.h"

#include <algorithm>

namespace game {

void MaterialSwitcher::Switch(int index) {
    // An empty list counts as missing, also for a negative index.
    if (materials.empty() || index >= static_cast<int>(materials.size())) {
        return;
    }
    const std::shared_ptr<engine::Material>& material = materials[static_cast<std::size_t>(std::max(index, 0))];
    for (const engine::Ref<engine::MeshRenderer>& renderer : meshRenderers) {
        if (engine::MeshRenderer* live = renderer.Get()) {
            live->SetSharedMaterial(material);
        }
    }
}

} // namespace game
