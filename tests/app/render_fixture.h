#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game_window.h"
#include "app/renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_registry.h"

namespace app_test {

struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
};

// A small offscreen window with the renderer, and an empty scene to fill. Rendering goes through SDL's
// offscreen video driver (Mesa's software GL), never a display.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Width = 96;
    static constexpr int Height = 128;

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        window = app::GameWindow::Open({Width, Height, false}, error);
        ASSERT_NE(window, nullptr) << error;
        renderer = app::Renderer::Create(window->Gl(), app::DefaultFontPath, error);
        ASSERT_NE(renderer, nullptr) << error;
        runtime = std::make_unique<engine::Runtime>();
        scene = &runtime->Scenes().CreateScene("Render Test");
        runtime->Service<engine::CanvasRegistry>().SetScreenSize(Size());
    }

    void TearDown() override {
        // The scene goes before the renderer, and the renderer before its window.
        runtime.reset();
        renderer.reset();
        window.reset();
    }

    [[nodiscard]] static engine::Vector2 Size() { return {static_cast<float>(Width), static_cast<float>(Height)}; }

    // A camera at `position` looking along +Z (or wherever it is turned afterwards).
    engine::Camera& AddCamera(const engine::Vector3& position, const engine::Color& clear = {0.0f, 0.0f, 0.0f, 1.0f}) {
        engine::GameObject& object = scene->CreateGameObject("Camera");
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetClearColor(clear);
        return camera;
    }

    // Draws one frame and reads it back, rows from the bottom.
    void Render(const app::DebugOverlay* overlay = nullptr, const app::SaveFailureNotice* notice = nullptr) {
        renderer->Render(*runtime, Size(), overlay, notice);
        pixels.assign(static_cast<std::size_t>(Width) * Height * 4, 0);
        window->Gl().ReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    // From the bottom-left corner, as GL and the interface count.
    [[nodiscard]] Pixel At(int x, int y) const {
        const std::size_t k = (static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x)) * 4;
        return {pixels[k], pixels[k + 1], pixels[k + 2]};
    }
    [[nodiscard]] Pixel Center() const { return At(Width / 2, Height / 2); }

    std::unique_ptr<app::GameWindow> window;
    std::unique_ptr<app::Renderer> renderer;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Scene* scene = nullptr;
    std::vector<std::uint8_t> pixels;
};

// Channels within a rounding step or two of the expected colour.
inline ::testing::AssertionResult Near(const Pixel& pixel, const engine::Color& color, int tolerance = 3) {
    const int r = static_cast<int>(color.r * 255.0f + 0.5f);
    const int g = static_cast<int>(color.g * 255.0f + 0.5f);
    const int b = static_cast<int>(color.b * 255.0f + 0.5f);
    if (std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance && std::abs(pixel.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << pixel.r << ", " << pixel.g << ", " << pixel.b << ") is not ("
                                         << r << ", " << g << ", " << b << ")";
}

} // namespace app_test
