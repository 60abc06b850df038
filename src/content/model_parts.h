#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace content {

// The white material every model shares: models are coloured by their vertices, and one shared
// material keeps them batched together.
[[nodiscard]] const std::shared_ptr<engine::Material>& ModelMaterial();

// A child of `parent` that shows `mesh`, at `localPosition`.
engine::GameObject& AddModelPart(engine::GameObject& parent, std::string name,
                                 std::shared_ptr<const engine::Mesh> mesh,
                                 const engine::Vector3& localPosition = engine::Vector3(0.0f));

// Makes `object` show `mesh` itself.
void ShowMesh(engine::GameObject& object, std::shared_ptr<const engine::Mesh> mesh);

} // namespace content
