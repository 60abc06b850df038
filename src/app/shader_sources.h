#pragma once

#include <string_view>

namespace app::Shaders {

// The renderer's shaders, in the GLSL shared by OpenGL 3.3 core and OpenGL ES 3.0 (ShaderProgram adds
// the version line). Every colour that reaches the framebuffer is premultiplied by its alpha, so one
// blend mode (one, one minus source alpha) serves every translucent pass.

// Lit, vertex-coloured, instanced meshes: per-instance model matrix and tint.
extern const std::string_view MeshVertex;
extern const std::string_view MeshFragment;
// The sea: a plane around the view, rippling between two colours.
extern const std::string_view WaterVertex;
extern const std::string_view WaterFragment;
// Instanced quads on a unit square: blob shadows flat on the ground, particles facing the camera.
extern const std::string_view BlobVertex;
extern const std::string_view BlobFragment;
extern const std::string_view ParticleVertex;
extern const std::string_view ParticleFragment;
// Line strips with a procedural, scrolling chevron texture.
extern const std::string_view LineVertex;
extern const std::string_view LineFragment;
// Interface quads from the atlas: images as they are, texts as distance fields.
extern const std::string_view UiVertex;
extern const std::string_view UiFragment;

} // namespace app::Shaders
