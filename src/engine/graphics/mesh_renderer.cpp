/*
 * Keeps a cached pointer to one active filter of the object: searched for on enable, filled by an
 * arriving filter if empty, and searched for again when the cached one leaves.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_filter.h"

namespace engine {

void MeshRenderer::OnEnable() {
    FindFilter(nullptr);
    DrawList<MeshRenderer>::Join(*this);
}

void MeshRenderer::OnDisable() { DrawList<MeshRenderer>::Leave(*this); }

void MeshRenderer::OnFilterArrived(const MeshFilter& arrived) {
    if (filter == nullptr) {
        filter = &arrived;
    }
}

void MeshRenderer::OnFilterLeaving(const MeshFilter& leaving) {
    if (filter == &leaving) {
        // Excludes the leaving filter explicitly, so the search cannot choose it again whatever
        // its own state still reports.
        FindFilter(&leaving);
    }
}

void MeshRenderer::FindFilter(const MeshFilter* except) {
    filter = nullptr;
    for (const auto& component : GetGameObject().Components()) {
        const auto* candidate = dynamic_cast<const MeshFilter*>(component.get());
        if (candidate != nullptr && candidate != except && !candidate->IsDestroyed() && candidate->IsActiveAndEnabled()) {
            filter = candidate;
            return;
        }
    }
}

} // namespace engine
