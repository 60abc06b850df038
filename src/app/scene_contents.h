#pragma once

#include <span>

namespace engine {
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Runtime;
} // namespace engine

namespace content {
class BlobShadow;
class WaterSurface;
} // namespace content

namespace app {

// What the renderer draws of the loaded scenes this frame: the draw lists that the drawn components
// join while switched on (so every one is switched on and its object active), read without walking
// the scenes. The spans and pointers are good until the scene next changes, so for the frame only.
struct SceneContents {
    // The one of each kind in the persistent scene, else the earliest made; null when there is none.
    const engine::Camera* camera = nullptr;
    const engine::Light* light = nullptr;
    const content::WaterSurface* water = nullptr;
    std::span<engine::MeshRenderer* const> meshes;
    std::span<content::BlobShadow* const> shadows;
    std::span<engine::ParticleSystem* const> particles;
    std::span<engine::LineRenderer* const> lines;
};

void GatherScene(engine::Runtime& runtime, SceneContents& contents);

} // namespace app
