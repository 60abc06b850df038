#pragma once

#include <vector>

namespace engine {
class Camera;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SceneManager;
} // namespace engine

namespace content {
class BlobShadow;
class WaterSurface;
} // namespace content

namespace app {

// What the renderer draws of the loaded scenes this frame, found in one walk over their objects:
// every component here is switched on and its object active. The pointers are good for the frame
// in which they were gathered only. The lists keep their storage from frame to frame.
struct SceneContents {
    // The first of each that the walk meets, persistent scene first; null when there is none.
    const engine::Camera* camera = nullptr;
    const engine::Light* light = nullptr;
    const content::WaterSurface* water = nullptr;
    std::vector<const engine::MeshRenderer*> meshes;
    std::vector<const content::BlobShadow*> shadows;
    std::vector<const engine::ParticleSystem*> particles;
    std::vector<const engine::LineRenderer*> lines;

    void Clear();
};

void GatherScene(engine::SceneManager& scenes, SceneContents& contents);

} // namespace app
