/*
 * Passes a filter's switching on or off to each MeshRenderer on the same object, so that the
 * filter pointer a renderer caches is replaced before it can go stale.
 */
#include "engine/graphics/mesh_filter.h"

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine {

namespace {

template <typename Call>
void ForEachRenderer(const GameObject& object, Call call) {
    for (const auto& component : object.Components()) {
        // The cast yields null for other kinds of component, which are skipped.
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) {
            call(*renderer);
        }
    }
}

} // namespace

void MeshFilter::OnEnable() {
    ForEachRenderer(GetGameObject(), [this](MeshRenderer& renderer) { renderer.OnFilterArrived(*this); });
}

void MeshFilter::OnDisable() {
    ForEachRenderer(GetGameObject(), [this](MeshRenderer& renderer) { renderer.OnFilterLeaving(*this); });
}

} // namespace engine
