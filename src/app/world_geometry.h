#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "app/render_vertices.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace content {
class BlobShadow;
}

namespace app {

// Object space to world space: the transform chain's position, rotation and scale.
[[nodiscard]] glm::mat4 ModelMatrix(const engine::Transform& transform);

// The line as a strip one width wide, turned to face `viewer`, with the texture coordinate running
// one unit per width along it (plus the line's scrolled offset) and 0 to 1 across it.
void AddLineStrip(const engine::LineRenderer& line, const engine::Vector3& viewer, TexturedGeometry& geometry);

// One billboard per live particle, fading out and shrinking to half size over its life.
void AddParticles(const engine::ParticleSystem& system, std::vector<BillboardInstance>& instances);

// The shadow on the ground under its object: full while the object stands on the ground, smaller
// and fainter as it rises, gone three units up.
void AddBlobShadow(const content::BlobShadow& shadow, std::vector<BillboardInstance>& instances);

} // namespace app
