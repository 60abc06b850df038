/*
 * Fills a frame's scene contents from the runtime's draw lists and particle simulation. Camera,
 * light and water are narrowed to one each by a pass over their list, while meshes, shadows,
 * particles and lines are handed on whole, as spans.
 */
#include "app/scene_contents.h"

#include "content/blob_shadow.h"
#include "content/water_surface.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_simulation.h"

namespace app {

namespace {

// There is usually one of each; a second (a camera brought in by a loaded scene) loses to the one
// the game keeps across scenes, then to the older.
template <typename T>
const T* Principal(engine::Runtime& runtime) {
    const engine::Scene* persistent = &runtime.Scenes().PersistentScene();
    const T* best = nullptr;
    bool bestPersists = false;
    for (const T* candidate : runtime.Service<engine::DrawList<T>>().Items()) {
        const bool persists = &candidate->GetGameObject().GetScene() == persistent;
        // A persistent candidate beats one that is not, whatever their age; between equals the
        // lower creation index wins. With 5 (persistent), 2 (not) and 3 (persistent) met in that
        // order, 5 is taken first, 2 does not replace it, and 3 does.
        if (best == nullptr || (persists && !bestPersists) ||
            (persists == bestPersists && candidate->CreationIndex() < best->CreationIndex())) {
            best = candidate;
            bestPersists = persists;
        }
    }
    return best;
}

} // namespace

void GatherScene(engine::Runtime& runtime, SceneContents& contents) {
    contents.camera = Principal<engine::Camera>(runtime);
    contents.light = Principal<engine::Light>(runtime);
    contents.water = Principal<content::WaterSurface>(runtime);
    contents.meshes = runtime.Service<engine::DrawList<engine::MeshRenderer>>().Items();
    contents.shadows = runtime.Service<engine::DrawList<content::BlobShadow>>().Items();
    contents.particles = runtime.Service<engine::ParticleSimulation>().Systems();
    contents.lines = runtime.Service<engine::DrawList<engine::LineRenderer>>().Items();
}

} // namespace app
