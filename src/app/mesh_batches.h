#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/gl_api.h"
#include "app/render_vertices.h"
#include "engine/graphics/mesh.h"

namespace app {

// The meshes the scene shows, uploaded once each, and the copies of each to draw this frame: every
// copy of one mesh goes out in a single instanced call, which is what keeps a whole island at tens of
// draw calls. A mesh is recognised by its address while its owner keeps it alive; once every owner
// has let go, its GPU copy is freed at the next frame.
class MeshBatches {
public:
    explicit MeshBatches(const GlApi& gl);
    ~MeshBatches();
    MeshBatches(const MeshBatches&) = delete;
    MeshBatches& operator=(const MeshBatches&) = delete;

    // Forgets last frame's copies and frees the meshes nobody holds any more.
    void BeginFrame();
    // A copy of `mesh` for this frame. Copies whose tint is not opaque are drawn with the translucent ones.
    void Add(const std::shared_ptr<const engine::Mesh>& mesh, const glm::mat4& model, const engine::Color& tint);

    // One instanced draw per mesh with copies of that kind; each returns the draw calls made.
    int DrawOpaque();
    int DrawTranslucent();

    [[nodiscard]] std::size_t MeshCount() const { return entries.size(); }
    [[nodiscard]] std::size_t InstanceCount() const { return instanceCount; }

private:
    struct Entry {
        // Only compared, never followed: the mesh may be gone.
        const engine::Mesh* key = nullptr;
        std::weak_ptr<const engine::Mesh> source;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLuint instanceBuffer = 0;
        GLsizei indexCount = 0;
        std::vector<MeshInstance> opaque;
        std::vector<MeshInstance> translucent;
    };

    void Upload(Entry& entry, const engine::Mesh& mesh);
    void Release(Entry& entry);
    int Draw(bool translucent);

    const GlApi& gl;
    std::vector<Entry> entries;
    std::unordered_map<const engine::Mesh*, std::size_t> byMesh;
    std::size_t instanceCount = 0;
    // Reused while uploading, so that a mesh seen for the first time mid-game allocates little.
    std::vector<MeshVertex> staging;
};

} // namespace app
