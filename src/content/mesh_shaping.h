#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/graphics/mesh.h"

namespace content::MeshShaping {

// Ways of bending the engine's basic shapes into the default game's models. Every result is
// flat-shaded and has its bounds brought up to date.

// Positions moved as points and normals turned as directions by `transform`.
[[nodiscard]] engine::Mesh Transformed(engine::Mesh mesh, const glm::mat4& transform);

// Every corner pushed by up to `amount` along a direction drawn from where it sits, so corners that
// coincide move together and the surface stays closed: a round primitive becomes a rough boulder.
[[nodiscard]] engine::Mesh Jittered(engine::Mesh mesh, float amount, std::uint32_t seed);

// The parts as one mesh, so that a model of several shapes is drawn as one.
[[nodiscard]] engine::Mesh Merged(std::span<const engine::Mesh> parts);
[[nodiscard]] engine::Mesh Merged(std::initializer_list<engine::Mesh> parts);

// Translation × rotation about Y (degrees) × scale: the placement most parts need.
[[nodiscard]] glm::mat4 Place(const engine::Vector3& position, float yawDegrees = 0.0f,
                              const engine::Vector3& scale = engine::Vector3(1.0f));

} // namespace content::MeshShaping
