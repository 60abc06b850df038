#pragma once

#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/graphics/bounds.h"
#include "engine/graphics/mesh.h"

namespace engine {

// The mesh an object is drawn with. Meshes are shared between the objects that use them and are
// not changed once handed out.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}

    [[nodiscard]] const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> value) { mesh = std::move(value); }

    // The mesh's bounds in the object's local space; the point at the origin without a mesh.
    [[nodiscard]] engine::Bounds Bounds() const { return mesh ? mesh->Bounds() : engine::Bounds{}; }

    // Tell the object's mesh renderers, which keep their filter at hand.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Mesh> mesh;
};

} // namespace engine
