#include "app/scene_contents.h"

#include "content/blob_shadow.h"
#include "content/water_surface.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"

namespace app {

namespace {

template <typename T>
void KeepFirst(const T*& slot, const engine::Component& component) {
    if (slot == nullptr) {
        slot = dynamic_cast<const T*>(&component);
    }
}

void Sort(const engine::Component& component, SceneContents& contents) {
    if (const auto* mesh = dynamic_cast<const engine::MeshRenderer*>(&component)) {
        contents.meshes.push_back(mesh);
    } else if (const auto* shadow = dynamic_cast<const content::BlobShadow*>(&component)) {
        contents.shadows.push_back(shadow);
    } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&component)) {
        contents.particles.push_back(particles);
    } else if (const auto* line = dynamic_cast<const engine::LineRenderer*>(&component)) {
        contents.lines.push_back(line);
    } else {
        KeepFirst(contents.camera, component);
        KeepFirst(contents.light, component);
        KeepFirst(contents.water, component);
    }
}

void GatherObjects(const engine::Scene& scene, SceneContents& contents) {
    for (const auto& object : scene.Objects()) {
        if (object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& component : object->Components()) {
            if (!component->IsDestroyed() && component->IsEnabled()) {
                Sort(*component, contents);
            }
        }
    }
}

} // namespace

void SceneContents::Clear() {
    camera = nullptr;
    light = nullptr;
    water = nullptr;
    meshes.clear();
    shadows.clear();
    particles.clear();
    lines.clear();
}

void GatherScene(engine::SceneManager& scenes, SceneContents& contents) {
    contents.Clear();
    GatherObjects(scenes.PersistentScene(), contents);
    for (const auto& scene : scenes.LoadedScenes()) {
        GatherObjects(*scene, contents);
    }
}

} // namespace app
