/*
 * Counts what the renderer asks of the GPU, using a GL table that counts calls instead of drawing.
 * Tests fill a scene, call Render and read renderer->Stats(), which describes the latest frame, or
 * CountingGl's call counter, which is reset just before the frame to be measured. They cover
 * sharing a draw call between copies of a mesh, dropping meshes and components that are gone or
 * switched off, and the total cost of the real first island. Where an object is destroyed,
 * runtime.Step has to run before the next Render for the removal to show.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/counting_gl.h"
#include "app/font.h"
#include "app/renderer.h"
#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "content/model_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "content/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/canvas_registry.h"

namespace {

// The renderer over a GL that only counts: what a frame asks of the GPU, without one.
class RenderBatching : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        renderer = app::Renderer::Create(gl, app::DefaultFontPath, error);
        ASSERT_NE(renderer, nullptr) << error;
        scene = &runtime.Scenes().CreateScene("Batching");
        // The camera stays at the origin unturned; the boxes that need a place of their own are
        // put at z = 10, in front of it.
        scene->CreateGameObject("Camera").AddComponent<engine::Camera>();
    }

    void Render() { renderer->Render(runtime, {540.0f, 960.0f}); }

    // Members are destroyed from the last to the first: the renderer goes before the runtime, and
    // both before this table.
    const app::GlApi gl = app::CountingGl::Api();
    // Scenes built from the design data refer to it, so it outlives the runtime.
    std::unique_ptr<content::DesignData> design;
    engine::Runtime runtime;
    std::unique_ptr<app::Renderer> renderer;
    // Owned by the runtime; this is only a handle for the tests.
    engine::Scene* scene = nullptr;
};

TEST_F(RenderBatching, CopiesOfOneMeshShareOneDrawCall) {
    // The objects below all hold this one mesh, and that is what lets them be drawn together; the
    // 50 boxes differ only in their transform.
    const auto box = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}, engine::Color::White()));
    for (int k = 0; k < 50; ++k) {
        engine::GameObject& object = scene->CreateGameObject("Box");
        object.GetTransform().SetPosition({static_cast<float>(k), 0.0f, 10.0f});
        content::ShowMesh(object, box);
    }
    Render();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().meshInstances, 50u);
    EXPECT_EQ(renderer->Stats().distinctMeshes, 1u);
}

TEST_F(RenderBatching, TranslucentCopiesAreDrawnApartFromOpaqueOnes) {
    const auto box = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}, engine::Color::White()));
    content::ShowMesh(scene->CreateGameObject("Solid"), box);
    engine::GameObject& ghost = scene->CreateGameObject("Ghost");
    content::ShowMesh(ghost, box);
    // The mesh is still shared; the alpha of 0.5 alone moves this copy out of the opaque batch, so
    // there are 1 + 1 = 2 calls.
    ghost.GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material("Ghost", {1.0f, 1.0f, 1.0f, 0.5f}));
    Render();
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
}

TEST_F(RenderBatching, AMeshNobodyShowsIsFreedAtTheNextFrame) {
    engine::GameObject& object = scene->CreateGameObject("Box");
    // The pointer is a temporary, so the test itself keeps no hold on the mesh. A named variable
    // here would keep it alive after the object is gone.
    content::ShowMesh(object,
                      std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}, engine::Color::White())));
    Render();
    ASSERT_EQ(renderer->Stats().distinctMeshes, 1u);
    runtime.Scenes().DestroyImmediate(object);
    // The engine lets go of a destroyed object at the end of a frame.
    runtime.Step(1.0f / 60.0f);
    Render();
    EXPECT_EQ(renderer->Stats().distinctMeshes, 0u);
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
}

// Each kind of drawn thing, made on an object of its own: it costs one draw call while it shows.
struct DrawnKind {
    const char* name;
    // Returns the component that does the drawing, since the test switches that one off and on. A
    // plain function pointer is enough because the lambdas in the table capture nothing.
    engine::Behaviour& (*make)(engine::GameObject& object);
    // Run before each frame: particles show only once emitted.
    void (*refresh)(engine::Behaviour& drawn);
};

const DrawnKind DrawnKinds[] = {
    {"mesh renderer",
     [](engine::GameObject& object) -> engine::Behaviour& {
         content::ShowMesh(object, std::make_shared<const engine::Mesh>(
                                       engine::MeshBuilder::Box({1, 1, 1}, engine::Color::White())));
         // ShowMesh gives no component back, so the renderer is looked up on the object.
         return *object.GetComponent<engine::MeshRenderer>();
     },
     [](engine::Behaviour&) {}},
    {"line renderer",
     [](engine::GameObject& object) -> engine::Behaviour& {
         auto& line = object.AddComponent<engine::LineRenderer>();
         const engine::Vector3 points[] = {{0.0f, 0.0f, 5.0f}, {1.0f, 0.0f, 5.0f}};
         line.SetPositions(points);
         return line;
     },
     [](engine::Behaviour&) {}},
    {"particle system", [](engine::GameObject& object) -> engine::Behaviour& { return object.AddComponent<engine::ParticleSystem>(); },
     [](engine::Behaviour& drawn) { static_cast<engine::ParticleSystem&>(drawn).Play(); }},
    {"blob shadow", [](engine::GameObject& object) -> engine::Behaviour& { return object.AddComponent<content::BlobShadow>(); },
     [](engine::Behaviour&) {}},
};

TEST_F(RenderBatching, WhatIsSwitchedOffOrDestroyedIsNotDrawnAndWhatIsSwitchedBackOnIs) {
    // The kinds share one scene and follow each other, so each must end at zero calls; anything
    // left over would make the next kind start at 2 instead of 1.
    for (const DrawnKind& kind : DrawnKinds) {
        SCOPED_TRACE(kind.name);
        engine::GameObject& object = scene->CreateGameObject(kind.name);
        engine::Behaviour& drawn = kind.make(object);
        // Refreshes first and renders after, in that order, so that a particle system has
        // something to show in the frame being counted.
        auto drawCalls = [&] {
            kind.refresh(drawn);
            Render();
            return renderer->Stats().drawCalls;
        };
        EXPECT_EQ(drawCalls(), 1);
        drawn.SetEnabled(false);
        EXPECT_EQ(drawCalls(), 0);
        drawn.SetEnabled(true);
        EXPECT_EQ(drawCalls(), 1);
        // Switching off the whole object must hide the component although the component itself is
        // still enabled.
        object.SetActive(false);
        EXPECT_EQ(drawCalls(), 0);
        object.SetActive(true);
        EXPECT_EQ(drawCalls(), 1);
        // The object is only marked here; the step below ends the frame and lets it go. `drawn`
        // and `object` must not be used after that.
        engine::Object::Destroy(object);
        runtime.Step(1.0f / 60.0f);
        Render();
        EXPECT_EQ(renderer->Stats().drawCalls, 0);
    }
}

TEST_F(RenderBatching, AMeshRendererDrawsWhicheverFilterItsObjectHasNow) {
    const auto box = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({1, 1, 1}, engine::Color::White()));
    engine::GameObject& object = scene->CreateGameObject("Box");
    // A renderer without a filter has no mesh: it must count as no instance and not fail.
    object.AddComponent<engine::MeshRenderer>();
    Render();
    EXPECT_EQ(renderer->Stats().meshInstances, 0u);

    // A filter added after the renderer is found, and a second one waits behind the first.
    auto& first = object.AddComponent<engine::MeshFilter>(box);
    // The same box again, yet the count must stay 1, since a renderer draws a single filter and
    // not the sum of them.
    object.AddComponent<engine::MeshFilter>(box);
    Render();
    EXPECT_EQ(renderer->Stats().meshInstances, 1u);

    engine::Object::Destroy(first);
    runtime.Step(1.0f / 60.0f);
    Render();
    EXPECT_EQ(renderer->Stats().meshInstances, 1u) << "the second filter takes over";

    // The first filter is gone, so this lookup finds the second one. With both removed the
    // renderer is back to drawing nothing.
    engine::Object::Destroy(*object.GetComponent<engine::MeshFilter>());
    runtime.Step(1.0f / 60.0f);
    Render();
    EXPECT_EQ(renderer->Stats().meshInstances, 0u);
}

TEST_F(RenderBatching, AWindowWithNoPixelsDrawsNothing) {
    content::ShowMesh(scene->CreateGameObject("Box"), std::make_shared<const engine::Mesh>(
                                                          engine::MeshBuilder::Box({1, 1, 1}, engine::Color::White())));
    // SetUp has already made GL calls while creating the renderer; without the reset the zero
    // below could not hold.
    app::CountingGl::ResetCalls();
    // One empty side is enough: the height is still 960.
    renderer->Render(runtime, {0.0f, 960.0f});
    EXPECT_EQ(app::CountingGl::Calls(), 0u);
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
}

TEST_F(RenderBatching, TheFirstIslandCostsTensOfDrawCalls) {
    // Kept in the fixture and not in a local, because the scenes registered below refer to it
    // until the runtime is destroyed.
    design = content::LoadGameContent(content::DefaultContentFolder()).Data;
    ASSERT_NE(design, nullptr);
    content::RegisterGameScenes(runtime.Scenes(), *design);
    ASSERT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
    // The same size that Render passes, so the interface is laid out for the view it is drawn in.
    runtime.Service<engine::CanvasRegistry>().SetScreenSize({540.0f, 960.0f});
    runtime.Step(1.0f / 60.0f);
    // The first frame uploads the meshes; the ones after only draw.
    Render();
    app::CountingGl::ResetCalls();
    Render();
    const app::RenderStats& stats = renderer->Stats();
    EXPECT_GT(stats.meshInstances, 100u) << "every tile, tree piece, rock piece and character part";
    // The lower bound catches a scene that came up nearly empty, the upper one batches that fell
    // apart into single draws.
    EXPECT_GE(stats.drawCalls, 10);
    EXPECT_LE(stats.drawCalls, 60);
    EXPECT_GT(stats.interfaceVertices, 0u) << "the joystick";
    // A frame is a handful of GL calls per draw, not per object.
    EXPECT_LT(app::CountingGl::Calls(), static_cast<std::uint64_t>(stats.drawCalls) * 12 + 40);
}

} // namespace
