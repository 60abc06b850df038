#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/font.h"
#include "app/gl_api.h"
#include "app/mesh_batches.h"
#include "app/render_vertices.h"
#include "app/scene_contents.h"
#include "app/shader_program.h"
#include "app/stream_batches.h"
#include "app/ui_atlas.h"
#include "app/ui_batcher.h"

namespace engine {
class Camera;
class Runtime;
} // namespace engine

namespace app {

class DebugOverlay;
class SaveFailureNotice;

// What the last frame cost the GPU, in the units that matter on a phone.
struct RenderStats {
    int drawCalls = 0;
    std::size_t meshInstances = 0;
    std::size_t distinctMeshes = 0;
    std::size_t interfaceVertices = 0;
};

// Draws what the loaded scenes hold, as the first switched-on camera sees them, through OpenGL 3.3
// core (or ES 3.0): lit vertex-coloured meshes in one instanced call per mesh, the sea, blob shadows,
// particles and lines, then the world-space canvases, then the overlay canvases over everything
// (and the frame statistics and a failed save's notice, when shown). Without a camera only the overlay is
// drawn, over black.
class Renderer {
public:
    // Null, with the reason in `error`, when a shader does not build or the font cannot be read.
    [[nodiscard]] static std::unique_ptr<Renderer> Create(const GlApi& gl, const std::filesystem::path& fontPath,
                                                          std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One frame into the bound framebuffer, `viewport` pixels large (nothing for an empty one). Lays
    // out dirty layouts first, since it runs in the render phase where they are rebuilt.
    void Render(engine::Runtime& runtime, const engine::Vector2& viewport, const DebugOverlay* overlay = nullptr,
                const SaveFailureNotice* notice = nullptr);

    [[nodiscard]] const RenderStats& Stats() const { return stats; }

private:
    struct MeshPass {
        ShaderProgram program;
        GLint viewProjection = -1;
        GLint towardLight = -1;
        GLint lightColor = -1;
        GLint ambient = -1;
    };
    struct WaterPass {
        ShaderProgram program;
        GLint viewProjection = -1;
        GLint center = -1;
        GLint extent = -1;
        GLint deep = -1;
        GLint shallow = -1;
        GLint lightColor = -1;
        GLint ambient = -1;
        GLint shore = -1;
        GLint time = -1;
    };
    struct BillboardPass {
        ShaderProgram program;
        GLint viewProjection = -1;
        GLint cameraRight = -1;
        GLint cameraUp = -1;
    };
    struct TexturedPass {
        ShaderProgram program;
        GLint viewProjection = -1;
    };

    explicit Renderer(const GlApi& gl);
    [[nodiscard]] bool BuildPasses(std::string& error);
    [[nodiscard]] bool LoadInterface(const std::filesystem::path& fontPath, std::string& error);

    void CollectWorld(const engine::Camera& camera);
    void CollectInterface(engine::Runtime& runtime, const engine::Vector2& viewport, const DebugOverlay* overlay,
                          const SaveFailureNotice* notice);
    void AddNotice(const SaveFailureNotice& notice, const engine::Vector2& viewport);
    void DrawWorld(const engine::Camera& camera, const engine::Vector2& viewport);
    void DrawInterface(const engine::Vector2& viewport);

    const GlApi& gl;
    MeshPass meshPass;
    WaterPass waterPass;
    BillboardPass shadowPass;
    BillboardPass particlePass;
    TexturedPass linePass;
    TexturedPass interfacePass;

    UnitQuad quad;
    MeshBatches meshes;
    BillboardBatch shadowBatch;
    BillboardBatch particleBatch;
    TexturedBatch lineBatch;
    TexturedBatch worldInterfaceBatch;
    TexturedBatch overlayBatch;

    UiAtlas atlas;
    GLuint atlasTexture = 0;
    std::unique_ptr<Font> font;
    std::optional<UiBatcher> batcher;

    // Filled afresh every frame; their storage is kept.
    SceneContents contents;
    std::vector<BillboardInstance> shadows;
    std::vector<BillboardInstance> particles;
    TexturedGeometry lines;
    TexturedGeometry worldInterface;
    TexturedGeometry overlayInterface;
    RenderStats stats;
};

} // namespace app
