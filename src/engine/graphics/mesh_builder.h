#pragma once

#include "engine/graphics/mesh.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// Low-poly shapes made in code, centred on the origin with Y up. Every face is flat-shaded (its
// own vertices, one normal), coloured per vertex, and wound counter-clockwise seen from outside
// (see FaceNormal), so its normal points outward. Bounds are filled in; uvs are left empty.
namespace MeshBuilder {

// A hexagonal prism for map tiles. Flat-top: the corners lie at 0°, 60°, … from +X in the XZ plane,
// so it spans 2 × radius along X and √3 × radius along Z, and its top and bottom edges (seen from
// above with +Z up the map) run along X. The top face has `topColor`; the sides and bottom `sideColor`.
[[nodiscard]] Mesh HexPrism(float radius, float height, const Color& topColor, const Color& sideColor);
[[nodiscard]] Mesh Box(const Vector3& size, const Color& color);
// Round shapes take at least three segments around; their first corner lies on +X.
[[nodiscard]] Mesh Cylinder(float radius, float height, int segments, const Color& color);
// Base at −height / 2, tip at +height / 2.
[[nodiscard]] Mesh Cone(float radius, float height, int segments, const Color& color);
// `rings` bands from pole to pole (at least two), `segments` around (at least three).
[[nodiscard]] Mesh Sphere(float radius, int rings, int segments, const Color& color);

} // namespace MeshBuilder

} // namespace engine
