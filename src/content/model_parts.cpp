/*
 * Turns meshes into visible objects. AddModelPart makes a child at a local position and passes it
 * to ShowMesh, which gives it a filter for the mesh and a renderer with the one material kept by
 * ModelMaterial.
 */
#include "content/model_parts.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"

namespace content {

const std::shared_ptr<engine::Material>& ModelMaterial() {
    // Made on the first call and then reused, so a change to it shows on every object that went
    // through ShowMesh.
    static const auto material = std::make_shared<engine::Material>("Model", engine::Color::White());
    return material;
}

engine::GameObject& AddModelPart(engine::GameObject& parent, std::string name,
                                 std::shared_ptr<const engine::Mesh> mesh, const engine::Vector3& localPosition) {
    engine::GameObject& part = parent.GetScene().CreateGameObject(std::move(name), &parent.GetTransform());
    part.GetTransform().SetLocalPosition(localPosition);
    ShowMesh(part, std::move(mesh));
    return part;
}

void ShowMesh(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh) {
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    object.AddComponent<engine::MeshRenderer>(ModelMaterial());
}

} // namespace content
