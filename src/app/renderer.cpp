/*
 * Draws a frame of the running game with GL: the scene through its camera, then the overlay
 * interface on top. Create builds the shader programs and the atlas of font and sprites once. Each
 * Render then collects first, filling the mesh batches, shadows, particles, lines and two
 * interface geometries, and afterwards uploads and draws them, counting draw calls in stats.
 * Depth, blend and culling state carries over from one pass to the next, so the order of the draws
 * matters.
 */
#include "app/renderer.h"

#include <algorithm>
#include <unordered_map>

#include <glm/ext/matrix_clip_space.hpp>

#include "app/debug_overlay.h"
#include "app/save_failure_notice.h"
#include "app/leak_check_pause.h"
#include "app/renderer_wave_clock.h"
#include "app/shader_sources.h"
#include "app/world_geometry.h"
#include "content/blob_shadow.h"
#include "content/sprites.h"
#include "content/water_surface.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/platform/data_directory.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/layout_rebuilder.h"

namespace app {

namespace {

// Room for the font and the sprites, with space to spare.
constexpr int AtlasSize = 1024;
// How far the sea reaches from under the camera: beyond where a tilted view meets the horizon.
constexpr float SeaExtent = 600.0f;
// Lighting when the scene has no light: soft daylight from above.
constexpr engine::Vector3 DefaultTowardLight{0.3f, 0.9f, -0.3f};
constexpr engine::Color DefaultLightColor{0.8f, 0.8f, 0.8f, 1.0f};
constexpr engine::Color DefaultAmbient{0.4f, 0.4f, 0.45f, 1.0f};

// Only the colour channels are scaled, and they are not clamped, so a light with an intensity
// above 1 can pass 1 here.
engine::Color Scaled(const engine::Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

} // namespace

// MeshBatches keeps the GlApi by reference, so it must outlive the renderer.
Renderer::Renderer(const GlApi& gl)
    : gl(gl), quad(gl), meshes(gl), shadowBatch(gl, quad), particleBatch(gl, quad), lineBatch(gl),
      worldInterfaceBatch(gl), overlayBatch(gl), atlas(AtlasSize, AtlasSize) {}

Renderer::~Renderer() {
    // Create may destroy a renderer before LoadInterface has made the texture, and then there is
    // no name to delete.
    if (atlasTexture != 0) {
        gl.DeleteTextures(1, &atlasTexture);
    }
}

std::unique_ptr<Renderer> Renderer::Create(const GlApi& gl, const std::filesystem::path& fontPath,
                                           std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer(gl));
    // Programs come first, then font and sprites. If either step fails the half-built renderer is
    // destroyed on return, so a non-null result has its programs, batcher and atlas texture ready.
    if (!renderer->BuildPasses(error) || !renderer->LoadInterface(fontPath, error)) {
        return nullptr;
    }
    return renderer;
}

bool Renderer::BuildPasses(std::string& error) {
    // The chain stops at the first program that fails, so no later build can overwrite its error.
    if (!meshPass.program.Build(gl, "mesh", Shaders::MeshVertex, Shaders::MeshFragment, error) ||
        !waterPass.program.Build(gl, "water", Shaders::WaterVertex, Shaders::WaterFragment, error) ||
        !shadowPass.program.Build(gl, "shadow", Shaders::BlobVertex, Shaders::BlobFragment, error) ||
        !particlePass.program.Build(gl, "particle", Shaders::ParticleVertex, Shaders::ParticleFragment, error) ||
        !linePass.program.Build(gl, "line", Shaders::LineVertex, Shaders::LineFragment, error) ||
        !interfacePass.program.Build(gl, "interface", Shaders::UiVertex, Shaders::UiFragment, error)) {
        return false;
    }
    // Locations are fixed once a program is linked, so they are looked up here once rather than by
    // name each frame.
    meshPass.viewProjection = meshPass.program.Uniform("uViewProjection");
    meshPass.towardLight = meshPass.program.Uniform("uTowardLight");
    meshPass.lightColor = meshPass.program.Uniform("uLightColor");
    meshPass.ambient = meshPass.program.Uniform("uAmbient");
    waterPass.viewProjection = waterPass.program.Uniform("uViewProjection");
    waterPass.center = waterPass.program.Uniform("uCenter");
    waterPass.extent = waterPass.program.Uniform("uExtent");
    waterPass.deep = waterPass.program.Uniform("uDeep");
    waterPass.shallow = waterPass.program.Uniform("uShallow");
    waterPass.lightColor = waterPass.program.Uniform("uLightColor");
    waterPass.ambient = waterPass.program.Uniform("uAmbient");
    waterPass.shore = waterPass.program.Uniform("uShore");
    waterPass.time = waterPass.program.Uniform("uTime");
    // Both passes have the same fields, but DrawWorld sets the camera axes only for particles.
    for (BillboardPass* pass : {&shadowPass, &particlePass}) {
        pass->viewProjection = pass->program.Uniform("uViewProjection");
        pass->cameraRight = pass->program.Uniform("uCameraRight");
        pass->cameraUp = pass->program.Uniform("uCameraUp");
    }
    linePass.viewProjection = linePass.program.Uniform("uViewProjection");
    interfacePass.viewProjection = interfacePass.program.Uniform("uViewProjection");
    // The program must be in use before its uniform is set. The sampler reads texture unit 0,
    // where LoadInterface binds the atlas, and the value stays with the program, so once is
    // enough.
    interfacePass.program.Use();
    interfacePass.program.Set(interfacePass.program.Uniform("uAtlas"), 0);
    return true;
}

bool Renderer::LoadInterface(const std::filesystem::path& fontPath, std::string& error) {
    // The font and then the sprites go into the atlas before TexImage2D copies its pixels to the
    // GPU; a region added later would be missing from the texture.
    font = Font::Load(fontPath, atlas, error, engine::DataDirectory() / FontAtlasCacheName);
    if (!font) {
        return false;
    }
    std::unordered_map<std::string, AtlasRegion> sprites;
    for (const content::SpriteImage& sprite : content::PaintSprites()) {
        const std::optional<AtlasRegion> region = atlas.Add(sprite.width, sprite.height, sprite.rgba.data());
        if (!region) {
            error = "the sprite \"" + sprite.name + "\" does not fit in the interface atlas";
            return false;
        }
        // With duplicate names emplace keeps the first region.
        sprites.emplace(sprite.name, *region);
    }
    batcher.emplace(*font, std::move(sprites), atlas.White());

    gl.GenTextures(1, &atlasTexture);
    gl.ActiveTexture(GL_TEXTURE0);
    gl.BindTexture(GL_TEXTURE_2D, atlasTexture);
    // No mipmaps are uploaded, and GL's default minifying filter needs them; without this line the
    // texture would be incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Width(), atlas.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  atlas.Pixels().data());
    return true;
}

void Renderer::Render(engine::Runtime& runtime, const engine::Vector2& viewport, const DebugOverlay* overlay,
                      const SaveFailureNotice* notice) {
    // Reset before the early return, so a skipped frame does not report the counts of the one
    // before.
    stats = RenderStats{};
    // A window with no pixels (minimised) has nothing to draw into, and no aspect to project with.
    if (viewport.x < 1.0f || viewport.y < 1.0f) {
        return;
    }
    // Layouts have to be settled before CollectInterface turns the canvases into geometry.
    runtime.Service<engine::LayoutRebuilder>().RebuildDirtyLayouts();
    GatherScene(runtime, contents);
    const engine::Camera* camera = contents.camera;
    // Without a camera the world lists keep their old contents, which does no harm to the picture
    // because DrawWorld is skipped too.
    if (camera != nullptr) {
        CollectWorld(*camera);
    }
    CollectInterface(runtime, viewport, overlay, notice);

    // Only GL calls from here on, none of which allocates for the renderer. The driver compiles a
    // variant of a shader the first time it draws with new state and keeps part of it for good.
    const LeakCheckPause driverDrawing;
    // Unchanged geometry is still in its buffer from an earlier frame, so it is drawn again
    // without another upload.
    if (worldInterfaceChanged) {
        worldInterfaceBatch.Upload(worldInterface.Geometry());
    }
    if (overlayInterfaceChanged) {
        overlayBatch.Upload(overlayInterface.Geometry());
    }
    gl.Viewport(0, 0, static_cast<GLsizei>(viewport.x), static_cast<GLsizei>(viewport.y));
    const engine::Color clear = camera != nullptr ? camera->ClearColor() : engine::Color::Black();
    gl.ClearColor(clear.r, clear.g, clear.b, 1.0f);
    // Depth writes must be on for the depth buffer to clear.
    gl.DepthMask(GL_TRUE);
    // DrawWorld leaves depth writes off after its blended passes, which is why they are turned on
    // again each frame.
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera != nullptr) {
        DrawWorld(*camera, viewport);
    }
    DrawInterface(viewport);
    stats.meshInstances = meshes.InstanceCount();
    stats.distinctMeshes = meshes.MeshCount();
    stats.interfaceVertices = worldInterface.Geometry().vertices.size() + overlayInterface.Geometry().vertices.size();
}

void Renderer::CollectWorld(const engine::Camera& camera) {
    // Has to come before the first Add, as it empties last frame's instance lists. It and Add may
    // also make GL calls, to free and upload meshes.
    meshes.BeginFrame();
    for (const engine::MeshRenderer* renderer : contents.meshes) {
        const engine::MeshFilter* filter = renderer->Filter();
        if (filter == nullptr || !filter->SharedMesh()) {
            continue;
        }
        // The alpha of this tint decides whether the copy is drawn with the opaque or the
        // translucent ones; a renderer without a material counts as opaque white.
        const engine::Color tint =
            renderer->SharedMaterial() ? renderer->SharedMaterial()->Color() : engine::Color::White();
        meshes.Add(filter->SharedMesh(), ModelMatrix(renderer->GetTransform()), tint);
    }
    shadows.clear();
    for (const content::BlobShadow* shadow : contents.shadows) {
        AddBlobShadow(*shadow, shadows);
    }
    particles.clear();
    for (const engine::ParticleSystem* system : contents.particles) {
        AddParticles(*system, particles);
    }
    lines.Clear();
    const engine::Vector3 viewer = camera.GetTransform().Position();
    for (const engine::LineRenderer* line : contents.lines) {
        AddLineStrip(*line, viewer, lines);
    }
}

void Renderer::CollectInterface(engine::Runtime& runtime, const engine::Vector2& viewport,
                                const DebugOverlay* overlay, const SaveFailureNotice* notice) {
    // Each geometry is built between Begin and End: the canvases are added with their cache keys,
    // and End reports whether the result must be uploaded again.
    worldInterface.Begin();
    overlayInterface.Begin();
    const std::vector<engine::Canvas*>& canvases = runtime.Service<engine::CanvasRegistry>().Canvases();
    // The registry lists the topmost first; drawing goes bottom up.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->IsRootCanvas()) {
            continue;
        }
        const bool inWorld = (*canvas)->RenderMode() == engine::CanvasRenderMode::WorldSpace;
        // A canvas in the world needs the camera's matrices, so without a camera it is left out.
        if (inWorld && contents.camera == nullptr) {
            continue;
        }
        (inWorld ? worldInterface : overlayInterface).Add((*canvas)->CacheKey(), batcher->Refresh(**canvas));
    }
    // Comes after the loop, once each canvas to be shown this frame has been refreshed.
    batcher->ForgetUnused();
    const bool showStatistics = overlay != nullptr && overlay->Visible();
    const bool showNotice = notice != nullptr && notice->Visible();
    worldInterfaceChanged = worldInterface.End(false);
    // The argument says that statistics or a notice are to be appended after End. The world
    // geometry gets no such extras and passes false.
    overlayInterfaceChanged = overlayInterface.End(showStatistics || showNotice);
    // Render does not upload an unchanged overlay, so extras are appended only when End reports a
    // change.
    if (overlayInterfaceChanged && showStatistics) {
        // Sized to the screen, so it reads the same on a phone and a desktop window.
        const float fontSize = std::max(14.0f, viewport.y / 50.0f);
        // For a viewport 1000 pixels high the font size is 20, so the panel starts at (10, 908)
        // and is 180 wide and 82 high. Its top edge at 990 leaves half a font size free above it.
        const engine::Rect panel{fontSize * 0.5f, viewport.y - fontSize * 4.6f, fontSize * 9.0f, fontSize * 4.1f};
        const engine::Color white = engine::Color::White();
        const engine::Rect text{panel.x + fontSize * 0.5f, panel.y, panel.width - fontSize, panel.height - fontSize * 0.3f};
        TexturedGeometry& geometry = overlayInterface.Geometry();
        // The background goes in before the text because triangles are drawn in the order they are
        // added and the overlay has no depth test.
        batcher->AddRect(panel, engine::Color{0.0f, 0.0f, 0.0f, 0.6f}, RectToWorld{}, geometry);
        batcher->AddText({overlay->Runs(), {&white, 1}, fontSize, engine::TextAnchor::UpperLeft, text}, RectToWorld{},
                         geometry);
    }
    // Appended after the statistics, so the notice covers them where the two overlap.
    if (overlayInterfaceChanged && showNotice) {
        AddNotice(*notice, viewport);
    }
}

void Renderer::AddNotice(const SaveFailureNotice& notice, const engine::Vector2& viewport) {
    // A dark red band across the top, over everything, in type sized to the screen; long reasons wrap.
    const float fontSize = std::max(14.0f, viewport.y / 45.0f);
    // At a viewport height of 900 the font size is 20 and the band is 80 high, from 820 up to the
    // top edge.
    const float height = fontSize * 4.0f;
    const engine::Rect band{0.0f, viewport.y - height, viewport.x, height};
    // Half a font size is kept free on either side: in a band 1600 wide and a font size of 20, the
    // text runs from 10 to 1590.
    const engine::Rect text{band.x + fontSize * 0.5f, band.y, band.width - fontSize, band.height};
    const engine::Color white = engine::Color::White();
    TexturedGeometry& geometry = overlayInterface.Geometry();
    batcher->AddRect(band, engine::Color{0.55f, 0.08f, 0.08f, 0.92f}, RectToWorld{}, geometry);
    batcher->AddText({notice.Runs(), {&white, 1}, fontSize, engine::TextAnchor::MiddleCenter, text}, RectToWorld{},
                     geometry);
}

void Renderer::DrawWorld(const engine::Camera& camera, const engine::Vector2& viewport) {
    // The view matrix applies first, then the projection. Render has already turned away viewports
    // less than one pixel high, so the aspect is finite.
    const glm::mat4 viewProjection = camera.ProjectionMatrix(viewport.x / viewport.y) * camera.ViewMatrix();
    const engine::Light* light = contents.light;
    // A light's direction is the way it shines, so it is negated to point back toward the light.
    // The default is not quite unit length and is normalised.
    const engine::Vector3 towardLight = light != nullptr ? -light->Direction() : engine::Normalized(DefaultTowardLight);
    const engine::Color lightColor = light != nullptr ? Scaled(light->Color(), light->Intensity()) : DefaultLightColor;
    const engine::Color ambient = light != nullptr ? light->Ambient() : DefaultAmbient;
    const engine::Transform& eye = camera.GetTransform();

    // DrawInterface ends the previous frame with depth test and culling off and blending on, so
    // the solid passes set all of them again.
    gl.Enable(GL_DEPTH_TEST);
    gl.DepthFunc(GL_LEQUAL);
    gl.Enable(GL_CULL_FACE);
    gl.Disable(GL_BLEND);
    meshPass.program.Use();
    meshPass.program.Set(meshPass.viewProjection, viewProjection);
    meshPass.program.Set(meshPass.towardLight, towardLight);
    meshPass.program.Set(meshPass.lightColor, lightColor);
    meshPass.program.Set(meshPass.ambient, ambient);
    stats.drawCalls += meshes.DrawOpaque();

    // Drawn like a solid, with depth writes on and blending off, so it hides whatever blended
    // things lie beneath it.
    if (const content::WaterSurface* water = contents.water) {
        const engine::Vector3 below = eye.Position();
        waterPass.program.Use();
        waterPass.program.Set(waterPass.viewProjection, viewProjection);
        // The sea's centre follows the camera sideways but stays at the water's height: a camera
        // at (50, 20, -30) over water at 0 gives (50, 0, -30). The same extent therefore surrounds
        // the viewer wherever it goes.
        waterPass.program.Set(waterPass.center, engine::Vector3(below.x, water->height, below.z));
        waterPass.program.Set(waterPass.extent, SeaExtent);
        waterPass.program.Set(waterPass.deep, water->deepColor);
        waterPass.program.Set(waterPass.shallow, water->shallowColor);
        waterPass.program.Set(waterPass.lightColor, lightColor);
        waterPass.program.Set(waterPass.ambient, ambient);
        // The shore circle is packed in one vector: its centre in the first two parts, its radius
        // in the third.
        waterPass.program.Set(waterPass.shore,
                              engine::Vector3(water->shoreCenter.x, water->shoreCenter.y, water->shoreRadius));
        waterPass.program.Set(waterPass.time, WaveClock(engine::Time::GameTimeAsDouble()));
        stats.drawCalls += quad.Draw();
    }

    // Everything after this blends over the solid world without hiding what lies behind it.
    gl.Enable(GL_BLEND);
    // The source is added at full weight, so the shaders have to output colours already multiplied
    // by alpha: white at 0.25 must arrive as 0.25 in each channel.
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.DepthMask(GL_FALSE);
    // The water pass may have switched programs. The uniforms set for the opaque meshes are still
    // in this one and need no second setting.
    meshPass.program.Use();
    stats.drawCalls += meshes.DrawTranslucent();
    // From here on quads, lines and canvases are drawn whichever way their triangles wind.
    gl.Disable(GL_CULL_FACE);
    if (!shadows.empty()) {
        shadowPass.program.Use();
        shadowPass.program.Set(shadowPass.viewProjection, viewProjection);
        stats.drawCalls += shadowBatch.Draw(shadows);
    }
    if (!particles.empty()) {
        particlePass.program.Use();
        particlePass.program.Set(particlePass.viewProjection, viewProjection);
        // The camera's own right and up axes let the particle quads be spread out facing the view.
        particlePass.program.Set(particlePass.cameraRight, eye.Right());
        particlePass.program.Set(particlePass.cameraUp, eye.Up());
        stats.drawCalls += particleBatch.Draw(particles);
    }
    if (!lines.indices.empty()) {
        linePass.program.Use();
        linePass.program.Set(linePass.viewProjection, viewProjection);
        stats.drawCalls += lineBatch.Draw(lines);
    }
    // Canvases in the world come after the other blended passes. The depth test is still on, so
    // solid things in front hide them.
    if (!worldInterface.Geometry().indices.empty()) {
        interfacePass.program.Use();
        interfacePass.program.Set(interfacePass.viewProjection, viewProjection);
        gl.BindTexture(GL_TEXTURE_2D, atlasTexture);
        stats.drawCalls += worldInterfaceBatch.DrawUploaded();
    }
}

void Renderer::DrawInterface(const engine::Vector2& viewport) {
    if (overlayInterface.Geometry().indices.empty()) {
        return;
    }
    // Without the depth test nothing in the world can cover the overlay, and its parts stack by
    // drawing order alone. All the state is set here because DrawWorld may have been skipped.
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Canvases in the world use this program too, so the camera's matrix they left in it has to be
    // replaced.
    interfacePass.program.Use();
    // Overlay canvases are laid out in screen pixels, origin bottom-left.
    interfacePass.program.Set(interfacePass.viewProjection, glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -1000.0f, 1000.0f));
    gl.BindTexture(GL_TEXTURE_2D, atlasTexture);
    stats.drawCalls += overlayBatch.DrawUploaded();
}

} // namespace app
