/*
 * Draws small scenes with the real renderer into the fixture's 96 × 128 window and judges the
 * pixels. A test builds its scene, calls Render and samples the result through At, Center or
 * CountPixels; these read the copy made by the latest Render, so a change shows only after another
 * one. Near compares colours with a tolerance of 3 steps out of 255 unless told otherwise. Most
 * world tests look along +Z from z = -5, while interface tests place rectangles by anchors, which
 * are fractions of the parent counted from the bottom-left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/debug_overlay.h"
#include "app/render_fixture.h"
#include "app/save_failure_notice.h"
#include "content/blob_shadow.h"
#include "content/model_parts.h"
#include "content/water_surface.h"
#include "engine/core/input.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_support.h"

namespace {

using app_test::Near;
using app_test::Pixel;

// In bytes this is (51, 102, 153). It is neither black nor white, so a cleared pixel cannot be
// mistaken for an untouched buffer or an untinted mesh.
constexpr engine::Color Clear{0.2f, 0.4f, 0.6f, 1.0f};
constexpr engine::Color Orange{0.9f, 0.5f, 0.1f, 1.0f};

class RenderScene : public app_test::RenderFixture {
protected:
    // A light that shines straight ahead of the camera, with no ambient: faces turned to the camera
    // show exactly their colour.
    void AddHeadLight() {
        auto& light = scene->CreateGameObject("Light").AddComponent<engine::Light>();
        light.SetAmbient(engine::Color::Black());
    }

    engine::GameObject& AddMesh(engine::Mesh mesh, const engine::Vector3& position) {
        engine::GameObject& object = scene->CreateGameObject("Mesh");
        object.GetTransform().SetPosition(position);
        // The mesh is taken by value and moved into shared ownership; the object's components are
        // its only holders once this returns.
        content::ShowMesh(object, std::make_shared<const engine::Mesh>(std::move(mesh)));
        return object;
    }

    // A square in the XY plane, two units wide, whose front faces -Z (the camera) or +Z.
    static engine::Mesh Square(bool facingCamera, const engine::Color& color) {
        engine::Mesh mesh;
        mesh.SetPositions({{-1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}});
        mesh.SetColors({color, color, color, color});
        // Both lists go round the same corners, in opposite directions. The direction decides
        // which side of a triangle is its front, so changing one list turns the square round.
        mesh.SetIndices(facingCamera ? std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}
                                     : std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        // Normals are worked out from the positions and indices, so this has to come after both
        // are set.
        mesh.RecalculateNormals();
        return mesh;
    }

    // Each call makes a canvas of its own and returns the element inside it, not the canvas.
    // Callers that need the canvas go through the element's Parent().
    engine::RectTransform& AddOverlayRect(const engine::Vector2& anchorMin, const engine::Vector2& anchorMax) {
        engine::GameObject& canvasObject = scene->CreateGameObject("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        return AddChildRect(canvasObject, anchorMin, anchorMax);
    }

    // A rectangle spanning its anchors in `parent`'s.
    engine::RectTransform& AddChildRect(engine::GameObject& parent, const engine::Vector2& anchorMin,
                                        const engine::Vector2& anchorMax) {
        engine::GameObject& object = scene->CreateGameObject("Element", &parent.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        // With no extra size and no offset, the rectangle is exactly what its anchors span: (0, 0)
        // to (0.5, 0.5) is pixels 0 to 47 across and 0 to 63 up.
        rect.SetSizeDelta({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        return rect;
    }

    // Large letters across the whole screen, centred.
    engine::Text& AddScreenText(const std::string& value) {
        auto& text = AddOverlayRect({0.0f, 0.0f}, {1.0f, 1.0f}).GetGameObject().AddComponent<engine::Text>();
        // In canvas units: the 96-pixel screen is 1080 of them wide.
        text.SetFontSize(400);
        text.SetAlignment(engine::TextAnchor::MiddleCenter);
        text.SetText(value);
        return text;
    }

    // Takes a plain function pointer, so a lambda passed here must not capture anything.
    [[nodiscard]] int CountPixels(bool (*test)(const Pixel&)) const {
        int matching = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                matching += test(At(x, y)) ? 1 : 0;
            }
        }
        return matching;
    }
};

TEST_F(RenderScene, ClearsToTheCameraColour) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    Render();
    EXPECT_TRUE(Near(Center(), Clear));
    EXPECT_TRUE(Near(At(0, 0), Clear));
    // Clearing is not counted as a draw call, so an empty scene costs none.
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
}

TEST_F(RenderScene, TheCameraKeptAcrossScenesIsLookedThroughElseTheOldestSwitchedOn) {
    // The three cameras stand in the same place and differ only in clear colour, so one pixel
    // tells which of them was used.
    engine::Camera& first = AddCamera({0.0f, 0.0f, -5.0f}, engine::Color::Red());
    engine::Camera& second = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    engine::Camera& kept = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    // This is the newest of the three, so it can win only by being kept across scenes, not by age.
    engine::Object::DontDestroyOnLoad(kept.GetGameObject());
    Render();
    EXPECT_TRUE(Near(Center(), kept.ClearColor()));
    kept.SetEnabled(false);
    Render();
    EXPECT_TRUE(Near(Center(), first.ClearColor()));
    // The component stays enabled here; a camera whose object is inactive has to be passed over as
    // well.
    first.GetGameObject().SetActive(false);
    Render();
    EXPECT_TRUE(Near(Center(), second.ClearColor()));
}

TEST_F(RenderScene, DrawsAMeshInItsVertexColourLitByTheLight) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    AddHeadLight();
    // The box ends half a unit from the centre on each side, which leaves the corner pixel (2, 2)
    // to the background.
    AddMesh(engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f}, Orange), {0.0f, 0.0f, 0.0f});
    Render();
    EXPECT_TRUE(Near(Center(), Orange));
    EXPECT_TRUE(Near(At(2, 2), Clear));
}

TEST_F(RenderScene, OnlyTheFrontOfAFaceIsDrawn) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    AddHeadLight();
    AddMesh(Square(false, Orange), {0.0f, 0.0f, 0.0f});
    Render();
    EXPECT_TRUE(Near(Center(), Clear)) << "a face turned away from the camera is culled";

    // This one stands farther away, at z = 1. It can show only if the culled square in front left
    // no depth behind either.
    AddMesh(Square(true, Orange), {0.0f, 0.0f, 1.0f});
    Render();
    EXPECT_TRUE(Near(Center(), Orange));
}

TEST_F(RenderScene, TheMaterialTintsAndASwitchedOffRendererIsNotDrawn) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    AddHeadLight();
    // White vertices, so the pixel shows the material's colour unchanged: (1, 1, 1) × (0, 1, 0).
    // The empty braces put the box at the origin.
    engine::GameObject& box = AddMesh(engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f}, engine::Color::White()), {});
    auto& renderer3d = *box.GetComponent<engine::MeshRenderer>();
    renderer3d.SetMaterial(engine::Material("Green", {0.0f, 1.0f, 0.0f, 1.0f}));
    Render();
    EXPECT_TRUE(Near(Center(), {0.0f, 1.0f, 0.0f, 1.0f}));

    renderer3d.SetEnabled(false);
    Render();
    EXPECT_TRUE(Near(Center(), Clear));
}

TEST_F(RenderScene, NearerMeshesHideFartherOnes) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    AddHeadLight();
    // The far one is added last, so only the depth test can keep it behind.
    AddMesh(engine::MeshBuilder::Box({1.0f, 1.0f, 1.0f}, Orange), {0.0f, 0.0f, 0.0f});
    // Its front is at z = 2.5 and the orange one's at z = -0.5. Being three units wide, it covers
    // the centre too and would win there if the order of drawing decided.
    AddMesh(engine::MeshBuilder::Box({3.0f, 3.0f, 1.0f}, engine::Color::White()), {0.0f, 0.0f, 3.0f});
    Render();
    EXPECT_TRUE(Near(Center(), Orange));
}

TEST_F(RenderScene, TheSeaFillsTheViewBelowTheHorizon) {
    engine::Camera& camera = AddCamera({0.0f, 10.0f, 0.0f}, Clear);
    // A quarter turn about X points the camera straight down at the water from ten units up.
    camera.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& sea = scene->CreateGameObject("Sea").AddComponent<content::WaterSurface>();
    sea.height = 0.0f;
    Render();
    const Pixel water = Center();
    EXPECT_GT(water.b, water.r);
    // The clear colour is bluish as well and would pass the check above on its own, so the water
    // must also differ from it by more than 10 steps in some channel.
    EXPECT_FALSE(Near(water, Clear, 10));
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
}

TEST_F(RenderScene, ABlobShadowDarkensTheGroundUnderItsObject) {
    engine::Camera& camera = AddCamera({0.0f, 10.0f, 0.0f}, Clear);
    camera.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& light = scene->CreateGameObject("Sun").AddComponent<engine::Light>();
    // Shines straight down, so the ground's upper face is lit and a darker spot on it stands out.
    light.GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    // One unit thick and centred at y = -0.5, so its top lies at y = 0, level with the object that
    // casts the shadow.
    AddMesh(engine::MeshBuilder::Box({40.0f, 1.0f, 40.0f}, engine::Color::White()), {0.0f, -0.5f, 0.0f});
    auto& shadow = scene->CreateGameObject("Character").AddComponent<content::BlobShadow>();
    shadow.radius = 2.0f;
    Render();
    const Pixel under = Center();
    const Pixel away = At(2, 2);
    // The centre has to be more than 40 steps darker than the corner, well beyond a rounding
    // difference.
    EXPECT_LT(under.r + 40, away.r) << "under " << under.r << ", away " << away.r;

    // Lifted out of reach, the object casts no shadow.
    shadow.GetTransform().SetPosition({0.0f, 4.0f, 0.0f});
    Render();
    // `away` comes from the previous frame and stands for unshadowed ground. Near expects channels
    // from 0 to 1, hence the division by 255.
    EXPECT_TRUE(Near(Center(), {away.r / 255.0f, away.g / 255.0f, away.b / 255.0f, 1.0f}));
}

TEST_F(RenderScene, ParticlesShowWhereTheyWereEmitted) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    auto& burst = scene->CreateGameObject("Burst").AddComponent<engine::ParticleSystem>();
    burst.SetStartColor(engine::Color::White());
    // Each range has equal ends, so nothing is left to chance: the particles are 3 units wide, do
    // not move and live for a second.
    burst.SetStartSize({3.0f, 3.0f});
    burst.SetStartSpeed({0.0f, 0.0f});
    burst.SetLifetime({1.0f, 1.0f});
    burst.Play();
    // No step comes between Play and Render, so the particles have to show in the very next frame.
    Render();
    EXPECT_GT(Center().r, 200);
    EXPECT_TRUE(Near(At(2, 2), Clear));
}

TEST_F(RenderScene, ALineIsDrawnAlongItsPoints) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    auto& line = scene->CreateGameObject("Path").AddComponent<engine::LineRenderer>();
    // The line runs ten units across, through the point the camera looks at, so it crosses the
    // middle row of the screen.
    const std::vector<engine::Vector3> points{{-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}};
    line.SetPositions(points);
    line.SetWidth(1.5f);
    line.SetColor(engine::Color::Red());
    Render();
    // The chevrons cover part of each texture width, so some pixel along the line is red.
    int red = 0;
    for (int x = 0; x < Width; ++x) {
        const Pixel pixel = At(x, Height / 2);
        // The background has a red of only 51 and cannot pass. The limits are loose because the
        // line's texture is not plain red.
        red += pixel.r > 150 && pixel.g < 120 ? 1 : 0;
    }
    // More than 96 / 8 = 12 of the 96 pixels in the row.
    EXPECT_GT(red, Width / 8);
    EXPECT_TRUE(Near(At(Width / 2, Height - 2), Clear));
}

TEST_F(RenderScene, AnOverlayImageCoversItsRectangleOverTheWorld) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    AddHeadLight();
    // Ten units wide, the box fills the view behind the interface, so both samples below would be
    // orange without the image.
    AddMesh(engine::MeshBuilder::Box({10.0f, 10.0f, 1.0f}, Orange), {});
    engine::RectTransform& rect = AddOverlayRect({0.0f, 0.0f}, {0.5f, 0.5f});
    rect.GetGameObject().AddComponent<engine::Image>().SetColor(engine::Color::Red());
    Render();
    EXPECT_TRUE(Near(At(Width / 4, Height / 4), engine::Color::Red()));
    EXPECT_TRUE(Near(At(Width * 3 / 4, Height * 3 / 4), Orange));
}

// The interface is kept from frame to frame: each change below, made after frames in which nothing
// changed, must still show in the next frame. The image starts red on the lower-left quarter.
struct InterfaceChange {
    const char* name;
    // Gets the element and its image after the idle frames. It captures nothing, so a change that
    // needs the runtime reaches it through Runtime::Current().
    void (*apply)(engine::RectTransform& rect, engine::Image& image);
    // Expected at pixel (24, 32), the middle of the quarter where the image starts.
    engine::Color lowerLeft;
    // Expected at pixel (72, 96), the middle of the opposite quarter.
    engine::Color upperRight;
};

// Clear followed by red means the image has moved to the opposite quarter, Clear twice that it is
// gone. In the tint row the tint multiplies the image's colour: red (1, 0, 0) by green (0, 1, 0)
// leaves black.
const InterfaceChange InterfaceChanges[] = {
    {"colour", [](engine::RectTransform&, engine::Image& image) { image.SetColor(engine::Color{0.0f, 0.0f, 1.0f, 1.0f}); },
     engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, Clear},
    {"tint", [](engine::RectTransform&, engine::Image& image) { image.SetTint({0.0f, 1.0f, 0.0f, 1.0f}); },
     {0.0f, 0.0f, 0.0f, 1.0f}, Clear},
    {"fill",
     [](engine::RectTransform&, engine::Image& image) {
         image.SetType(engine::ImageType::Filled);
         image.SetFillAmount(0.0f);
     },
     Clear, Clear},
    {"rectangle", [](engine::RectTransform& rect, engine::Image&) { rect.SetAnchors({0.5f, 0.5f}, {1.0f, 1.0f}); },
     Clear, engine::Color::Red()},
    {"transform moved by hand",
     [](engine::RectTransform& rect, engine::Image&) {
         const engine::Vector3 at = rect.GetTransform().LocalPosition();
         // Written straight to the transform, past the RectTransform's own setters, so the
         // renderer has to notice a move that no layout call announced. The shift is in canvas
         // units, not pixels.
         rect.GetTransform().SetLocalPosition(at + engine::Vector3(540.0f, 960.0f, 0.0f));
     },
     Clear, engine::Color::Red()},
    {"parent moved by hand",
     [](engine::RectTransform& rect, engine::Image&) {
         engine::Transform& canvas = *rect.GetTransform().Parent();
         // The canvas itself is moved in pixels: 48 and 64 are half the screen's 96 and 128.
         // Nothing on the element changes, so its parent's position has to be noticed too.
         canvas.SetLocalPosition(canvas.LocalPosition() + engine::Vector3(48.0f, 64.0f, 0.0f));
     },
     Clear, engine::Color::Red()},
    {"image switched off", [](engine::RectTransform&, engine::Image& image) { image.SetEnabled(false); }, Clear, Clear},
    {"object switched off", [](engine::RectTransform& rect, engine::Image&) { rect.GetGameObject().SetActive(false); },
     Clear, Clear},
    {"group faded out",
     [](engine::RectTransform& rect, engine::Image&) {
         // The group sits on the canvas, above the image, so its alpha must carry down to a child
         // that was not touched.
         rect.GetTransform().Parent()->GetGameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
     },
     Clear, Clear},
    {"destroyed",
     [](engine::RectTransform& rect, engine::Image&) {
         engine::Object::Destroy(rect.GetGameObject());
         // Destroy takes effect when the frame ends, so without this step the next Render would
         // still find the element.
         engine::Runtime::Current().Step(1.0f / 60.0f);
     },
     Clear, Clear},
};

TEST_F(RenderScene, AnInterfaceChangedAfterIdleFramesIsDrawnAsItIsNow) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    for (const InterfaceChange& change : InterfaceChanges) {
        SCOPED_TRACE(change.name);
        engine::RectTransform& rect = AddOverlayRect({0.0f, 0.0f}, {0.5f, 0.5f});
        auto& image = rect.GetGameObject().AddComponent<engine::Image>();
        image.SetColor(engine::Color::Red());
        // Fetched before the change is applied, because the last case destroys the element and
        // `rect` cannot be used after it.
        engine::GameObject& canvas = rect.GetTransform().Parent()->GetGameObject();
        for (int frame = 0; frame < 3; ++frame) {
            Render();
        }
        // Makes sure the image did show red first; otherwise the cases that end in Clear would
        // pass with nothing ever drawn.
        ASSERT_TRUE(Near(At(Width / 4, Height / 4), engine::Color::Red()));
        change.apply(rect, image);
        Render();
        EXPECT_TRUE(Near(At(Width / 4, Height / 4), change.lowerLeft));
        EXPECT_TRUE(Near(At(Width * 3 / 4, Height * 3 / 4), change.upperRight));
        // Each case starts from an empty screen.
        engine::Object::Destroy(canvas);
        runtime->Step(1.0f / 60.0f);
    }
}

TEST_F(RenderScene, TextChangedAfterIdleFramesIsDrawnAnew) {
    AddCamera({0.0f, 0.0f, -5.0f}, engine::Color::Black());
    engine::Text& text = AddScreenText("<color=#FF0000>MM</color>");
    const auto isRed = [](const Pixel& p) { return p.r > 200 && p.g < 60; };
    const auto isGreen = [](const Pixel& p) { return p.g > 200 && p.r < 60; };
    Render();
    // The second frame is the idle one: nothing changed since the first, so whatever is kept
    // between frames is in use by now.
    Render();
    ASSERT_GT(CountPixels(isRed), 100);
    // Same letters and same length; only the colour in the markup differs, so comparing the
    // letters' shapes or count would not reveal the change.
    text.SetText("<color=#00FF00>MM</color>");
    Render();
    // Not one red pixel may remain, which rules out the old letters being drawn under the new
    // ones.
    EXPECT_EQ(CountPixels(isRed), 0);
    EXPECT_GT(CountPixels(isGreen), 100);
}

TEST_F(RenderScene, AFilledBarShowsItsShare) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    engine::RectTransform& rect = AddOverlayRect({0.0f, 0.0f}, {1.0f, 1.0f});
    auto& bar = rect.GetGameObject().AddComponent<engine::Image>();
    bar.SetColor(engine::Color::White());
    bar.SetType(engine::ImageType::Filled);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    // Half of 96 pixels is 48, filled from the left: x = 24 is inside the bar, x = 72 is past its
    // end.
    bar.SetFillAmount(0.5f);
    Render();
    EXPECT_TRUE(Near(At(Width / 4, Height / 2), engine::Color::White()));
    EXPECT_TRUE(Near(At(Width * 3 / 4, Height / 2), Clear));
}

// A scroll view's viewport masks the lower half of the screen; its content, a red row and red
// letters, reaches over the whole screen. Only what lies inside the viewport is drawn.
TEST_F(RenderScene, WhatAMaskHoldsIsDrawnOnlyInsideIt) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    // The viewport covers rows 0 to 63. Children anchored from 0 to 2 in height are 2 × 64 = 128
    // pixels tall, the whole screen.
    engine::RectTransform& viewport = AddOverlayRect({0.0f, 0.0f}, {1.0f, 0.5f});
    auto& mask = viewport.GetGameObject().AddComponent<engine::RectMask>();
    engine::GameObject& masked = viewport.GetGameObject();
    // The left half: an image twice the viewport's height; the right half: letters as tall.
    AddChildRect(masked, {0.0f, 0.0f}, {0.5f, 2.0f}).GetGameObject().AddComponent<engine::Image>().SetColor(
        engine::Color::Red());
    auto& letters = AddChildRect(masked, {0.5f, 0.0f}, {1.0f, 2.0f}).GetGameObject().AddComponent<engine::Text>();
    letters.SetFontSize(500);
    letters.SetAlignment(engine::TextAnchor::MiddleCenter);
    letters.SetText("<color=#FF0000>I</color>");
    const auto isRed = [](const Pixel& p) { return p.r > 200 && p.g < 60; };
    // Counts red pixels, not rows, in a box whose upper bounds are left out: (56, 64, 48, 96)
    // covers rows 56 to 63 in the right half.
    const auto redRows = [&](int fromY, int toY, int fromX, int toX) {
        int red = 0;
        for (int y = fromY; y < toY; ++y) {
            for (int x = fromX; x < toX; ++x) {
                red += isRed(At(x, y)) ? 1 : 0;
            }
        }
        return red;
    };

    Render();
    EXPECT_TRUE(Near(At(Width / 4, Height / 4), engine::Color::Red()));
    EXPECT_TRUE(Near(At(Width / 4, Height * 3 / 4), Clear));
    // Starts at row 65, which leaves one row at the mask's edge out of the check. It spans the
    // full width, so the image and the letter are both tested.
    EXPECT_EQ(redRows(Height / 2 + 1, Height, 0, Width), 0);
    // The letter, centred on the screen's middle, shows its lower part.
    EXPECT_GT(redRows(Height / 2 - 8, Height / 2, Width / 2, Width), 0);

    // Switched off, the mask lets the rows overflow again.
    mask.SetEnabled(false);
    Render();
    EXPECT_TRUE(Near(At(Width / 4, Height * 3 / 4), engine::Color::Red()));
    // The letter must come back above the edge as well, not only the image; rows 65 to 71 of the
    // right half are looked at.
    EXPECT_GT(redRows(Height / 2 + 1, Height / 2 + 8, Width / 2, Width), 0);
}

// A row scrolled wholly out of the viewport draws nothing, one scrolled half out shows its inner half,
// and a mask inside a mask clips to both.
TEST_F(RenderScene, RowsScrolledOutOfTheMaskAreNotDrawn) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    engine::RectTransform& viewport = AddOverlayRect({0.0f, 0.5f}, {1.0f, 1.0f});
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    // Plays the part of the scrolled content: it fills the viewport, and the row inside follows it
    // when its anchored position changes.
    engine::RectTransform& contentRect = AddChildRect(viewport.GetGameObject(), {0.0f, 0.0f}, {1.0f, 1.0f});
    engine::GameObject& content = contentRect.GetGameObject();
    AddChildRect(content, {0.0f, 0.0f}, {1.0f, 1.0f}).GetGameObject().AddComponent<engine::Image>().SetColor(
        engine::Color::Red());
    Render();
    ASSERT_TRUE(Near(At(Width / 2, Height * 3 / 4), engine::Color::Red()));

    // Scrolled down by the viewport's height: the row would cover the lower half.
    contentRect.SetAnchoredPosition({0.0f, -960.0f});
    Render();
    // The row has left the viewport, so the upper half is empty. The lower half is empty as well,
    // although the row now lies over it, because the mask cuts it there.
    EXPECT_TRUE(Near(At(Width / 2, Height * 3 / 4), Clear));
    EXPECT_TRUE(Near(At(Width / 2, Height / 4), Clear));

    contentRect.SetAnchoredPosition({0.0f, -480.0f});
    Render();
    // Three heights tell the cases apart: at row 112 the row has already moved away, at row 80 it
    // is still inside the viewport, and at row 48 it is present but masked.
    EXPECT_TRUE(Near(At(Width / 2, Height * 7 / 8), Clear));
    EXPECT_TRUE(Near(At(Width / 2, Height * 5 / 8), engine::Color::Red()));
    EXPECT_TRUE(Near(At(Width / 2, Height * 3 / 8), Clear));

    // A mask inside the first one, over the left half of the content, cuts a row twice its width.
    contentRect.SetAnchoredPosition({0.0f, 0.0f});
    engine::GameObject& half = AddChildRect(content, {0.0f, 0.0f}, {0.5f, 1.0f}).GetGameObject();
    half.AddComponent<engine::RectMask>();
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // Twice as wide as the inner mask and reaching one viewport height below it, so unmasked it
    // would cover the whole screen in blue.
    AddChildRect(half, {0.0f, -1.0f}, {2.0f, 1.0f}).GetGameObject().AddComponent<engine::Image>().SetColor(blue);
    Render();
    EXPECT_TRUE(Near(At(Width / 4, Height * 3 / 4), blue));
    // Red here means that the inner mask stopped the blue at the middle, while the older row
    // outside that mask is left alone.
    EXPECT_TRUE(Near(At(Width * 3 / 4, Height * 3 / 4), engine::Color::Red()));
    EXPECT_TRUE(Near(At(Width / 4, Height / 4), Clear));
}

TEST_F(RenderScene, ASpriteShowsItsDrawnIcon) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    engine::RectTransform& rect = AddOverlayRect({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.GetGameObject().AddComponent<engine::Image>().SetSprite("coin");
    Render();
    const Pixel gold = Center();
    EXPECT_GT(gold.r, 180);
    // Gold has far more red than blue. The bluish background has it the other way round, so a
    // missing icon cannot pass.
    EXPECT_GT(gold.r, gold.b + 80);
    // The coin is round: the corners show what is behind.
    EXPECT_TRUE(Near(At(1, 1), Clear));
}

TEST_F(RenderScene, TextIsDrawnInTheColoursOfItsRuns) {
    AddCamera({0.0f, 0.0f, -5.0f}, engine::Color::Black());
    // Two coloured runs on two lines, so each run's colour and place can be checked apart.
    AddScreenText("<color=#FF0000>MM</color>\n<color=#00FF00>MM</color>");
    Render();
    int red = 0;
    int green = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const Pixel pixel = At(x, y);
            red += pixel.r > 200 && pixel.g < 60 ? 1 : 0;
            green += pixel.g > 200 && pixel.r < 60 ? 1 : 0;
            // The red line is the upper one.
            if (pixel.r > 200 && pixel.g < 60) {
                // Rows are counted from the bottom, so a greater y is higher up. The check is made
                // for each red pixel; a single one in the lower half fails the test.
                EXPECT_GT(y, Height / 2);
            }
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
}

TEST_F(RenderScene, AWorldSpaceCanvasIsSeenThroughTheCamera) {
    AddCamera({0.0f, 0.0f, -5.0f}, Clear);
    engine::GameObject& canvasObject = scene->CreateGameObject("Label");
    // No RectTransform is added by hand: the lookup below relies on the canvas having brought one
    // along.
    canvasObject.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace);
    // 200 canvas units at 100 per world unit: a two-unit square in front of the camera.
    canvasObject.GetComponent<engine::RectTransform>()->SetSizeDelta({200.0f, 200.0f});
    // The image sits on the canvas object itself, so the canvas's own rectangle is what gets
    // filled.
    canvasObject.AddComponent<engine::Image>().SetColor(engine::Color::Red());
    Render();
    EXPECT_TRUE(Near(Center(), engine::Color::Red()));
    EXPECT_TRUE(Near(At(1, 1), Clear));
}

TEST_F(RenderScene, F3ShowsTheFrameStatisticsOverTheGame) {
    AddCamera({0.0f, 0.0f, -5.0f}, engine::Color::White());
    app::DebugOverlay overlay;
    // Passes the frame time and the number of draw calls to show. The overlay is updated but has
    // not been asked for yet, so the first frame must stay plain white.
    overlay.Update(1.0f / 60.0f, 12);
    Render(&overlay);
    EXPECT_TRUE(Near(At(10, Height - 10), engine::Color::White()));

    engine::Input::PressKey(engine::Key::F3);
    // The key is read inside Update, so the press must come before it; rendering alone would not
    // open the panel.
    overlay.Update(1.0f / 60.0f, 12);
    Render(&overlay);
    // Stops the test if the panel is hidden, before the first text run is looked at.
    ASSERT_TRUE(overlay.Visible());
    EXPECT_LT(At(10, Height - 10).r, 160) << "the panel darkens the top-left corner";
    EXPECT_NE(overlay.Runs()[0].text.find("12 draw calls"), std::string::npos) << overlay.Runs()[0].text;
}

TEST_F(RenderScene, AFailedSaveShowsABannerAcrossTheTopWithItsReason) {
    AddCamera({0.0f, 0.0f, -5.0f}, engine::Color::White());
    const test_support::TempFolder folder;
    // A plain file stands where the store's path needs a folder, so writing prefs.json beneath it
    // is bound to fail.
    test_support::WriteFile(folder / "a-file", "not a folder");
    engine::PreferenceStore store(folder / "a-file/prefs.json");
    app::SaveFailureNotice notice(store);
    Render(nullptr, &notice);
    EXPECT_TRUE(Near(At(Width / 2, Height - 2), engine::Color::White())) << "nothing shown before a failure";

    EXPECT_FALSE(store.Save());
    // Nothing was called on the notice since the failure; it learns of it from the store it was
    // built with.
    ASSERT_TRUE(notice.Visible());
    EXPECT_EQ(notice.Runs()[0].text, "The game could not be saved: " + store.LastError());
    Render(nullptr, &notice);
    const Pixel band = At(2, Height - 2);
    // On the white background red and green are equal, so more than twice as much red can come
    // only from the band.
    EXPECT_GT(band.r, 2 * band.g) << "a red band at the top";
    EXPECT_TRUE(Near(At(Width / 2, 2), engine::Color::White())) << "the rest of the view is the game";

    // It goes after a few seconds, and comes back with the next failure.
    notice.Update(app::SaveFailureNotice::ShownSeconds - 0.5f);
    EXPECT_TRUE(notice.Visible());
    notice.Update(1.0f);
    EXPECT_FALSE(notice.Visible());
    EXPECT_FALSE(store.Save());
    // The second failure starts the display anew, even though the reason is the same as before.
    EXPECT_TRUE(notice.Visible());
}

} // namespace
