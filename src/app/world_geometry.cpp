/*
 * Turns scene objects into data the renderer can draw: a transform becomes a model matrix, a line
 * becomes triangles, and particles and blob shadows become billboards. The functions hold no state
 * of their own. The Add functions append to the caller's buffers and never clear them, so many
 * objects can share one buffer.
 */
#include "app/world_geometry.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "content/blob_shadow.h"
#include "engine/core/transform.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"

namespace app {

namespace {

// Lifted off the ground so that the shadow never fights the tile top for depth.
constexpr float ShadowLift = 0.02f;
constexpr float ShadowFadeHeight = 3.0f;

// The direction at a point runs from its neighbour before to its neighbour after, so both segments
// of a bend share one slant and the strip has no gap there. An end point uses itself for the
// missing neighbour; with a single point the difference would be zero.
engine::Vector3 StripDirection(const std::vector<engine::Vector3>& points, std::size_t k) {
    const std::size_t before = k > 0 ? k - 1 : k;
    const std::size_t after = k + 1 < points.size() ? k + 1 : k;
    return engine::Normalized(points[after] - points[before]);
}

} // namespace

glm::mat4 ModelMatrix(const engine::Transform& transform) {
    // Translation × rotation × scale, written out: thousands of these are made every frame.
    glm::mat4 model = glm::mat4_cast(transform.Rotation());
    const engine::Vector3 scale = transform.LossyScale();
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so the
    // object is scaled along its own axes before it turns.
    model[0] *= scale.x;
    model[1] *= scale.y;
    model[2] *= scale.z;
    model[3] = glm::vec4(transform.Position(), 1.0f);
    return model;
}

void AddLineStrip(const engine::LineRenderer& line, const engine::Vector3& viewer, TexturedGeometry& geometry) {
    const std::vector<engine::Vector3>& points = line.Positions();
    // A strip needs two points, and the width is a divisor below.
    if (points.size() < 2 || line.Width() <= 0.0f) {
        return;
    }
    const Rgba8 color = ToRgba8(line.Color());
    const engine::Vector2 offset = line.TextureOffset();
    const float halfWidth = line.Width() * 0.5f;
    float along = 0.0f;
    // Indices count from the vertices already in the buffer, not from zero, or this strip would
    // join up with an earlier line's corners.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (k > 0) {
            along += engine::Distance(points[k], points[k - 1]);
        }
        const engine::Vector3 direction = StripDirection(points, k);
        engine::Vector3 side = engine::Normalized(glm::cross(direction, viewer - points[k]));
        // A line that points straight at the viewer has no sideways direction, so the world's up
        // takes the viewer's place.
        if (side == engine::Vector3(0.0f)) {
            side = engine::Normalized(glm::cross(direction, engine::Vectors::Up));
        }
        // With width 0.5 and points 2 units apart, u grows by 4 from one point to the next.
        const float u = along / line.Width() + offset.x;
        geometry.vertices.push_back({points[k] - side * halfWidth, {u, offset.y}, color, 0.0f});
        geometry.vertices.push_back({points[k] + side * halfWidth, {u, 1.0f + offset.y}, color, 0.0f});
    }
    // Each point gave two vertices, so a and a + 1 lie at point k, a + 2 and a + 3 at the next.
    // Three points make two quads, four triangles.
    for (std::uint32_t k = 0; k + 1 < points.size(); ++k) {
        const std::uint32_t a = first + 2 * k;
        geometry.indices.insert(geometry.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

void AddParticles(const engine::ParticleSystem& system, std::vector<BillboardInstance>& instances) {
    for (const engine::Particle& particle : system.Particles()) {
        // Kept in 0 to 1 so that neither alpha nor size leaves its range. At age 0.5 the alpha is
        // halved and the size is 0.75 of the full one.
        const float age = std::clamp(particle.NormalizedAge(), 0.0f, 1.0f);
        engine::Color color = particle.color;
        color.a *= 1.0f - age;
        instances.push_back({particle.position, particle.size * (1.0f - 0.5f * age), ToRgba8(color)});
    }
}

void AddBlobShadow(const content::BlobShadow& shadow, std::vector<BillboardInstance>& instances) {
    const engine::Vector3 position = shadow.GetTransform().Position();
    const float height = std::max(position.y - shadow.groundHeight, 0.0f);
    // At 1.5 units up the fade is 0.5: half the opacity, and a radius of 0.6 + 0.4 × 0.5 = 0.8 of
    // the full one. An object below the ground counts as standing on it.
    const float fade = 1.0f - std::min(height / ShadowFadeHeight, 1.0f);
    if (fade <= 0.0f || shadow.opacity <= 0.0f) {
        return;
    }
    const engine::Vector3 center{position.x, shadow.groundHeight + ShadowLift, position.z};
    const float radius = shadow.radius * (0.6f + 0.4f * fade);
    instances.push_back({center, radius, ToRgba8(engine::Color{0.0f, 0.0f, 0.0f, shadow.opacity * fade})});
}

} // namespace app
