#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/font.h"
#include "app/render_vertices.h"
#include "app/text_layout.h"
#include "app/ui_atlas.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas_tree_snapshot.h"

namespace engine {
class Canvas;
class Graphic;
class Image;
class Text;
class Transform;
} // namespace engine

namespace app {

// From a UI rectangle's own space to the world: the rectangle's lower-left corner is `rectMin`.
struct RectToWorld {
    engine::Vector2 rectMin{0.0f};
    engine::Vector3 origin{0.0f};
    engine::Vector3 xAxis{1.0f, 0.0f, 0.0f};
    engine::Vector3 yAxis{0.0f, 1.0f, 0.0f};

    [[nodiscard]] engine::Vector3 operator()(const engine::Vector2& local) const {
        return origin + xAxis * (local.x - rectMin.x) + yAxis * (local.y - rectMin.y);
    }
};

// Turns canvases into interface geometry: every image (plain, sprite or filled) and text of a
// canvas's tree that is switched on, parents before children, in child order. Sprites are found by
// name among the ones given; an unknown name is logged once and drawn as plain colour.
//
// What lies below a switched-on RectMask is cut to the mask's rectangle on the CPU, so a scroll
// view's rows never show past its viewport and the whole canvas stays one draw call. Masks are taken
// as turned like the graphics they clip; a mask turned against its content clips to its bounds.
//
// Each canvas's geometry is kept from frame to frame and made again only when its tree changed
// (see engine::CanvasTreeSnapshot), so an interface that stands still costs a check per canvas.
class UiBatcher {
public:
    struct CanvasGeometry {
        TexturedGeometry geometry;
        // Counts the times the geometry was made: a new count is new geometry.
        std::uint64_t builds = 0;
        engine::CanvasTreeSnapshot snapshot{engine::CanvasChange::Look};
        bool used = false;
    };

    UiBatcher(const Font& font, std::unordered_map<std::string, AtlasRegion> sprites, AtlasRegion white);

    // The canvas's geometry as it is now. Good until the next call of ForgetUnused.
    [[nodiscard]] const CanvasGeometry& Refresh(const engine::Canvas& canvas);
    // Lets go of the geometry of canvases not refreshed since the last call: switched off or gone.
    void ForgetUnused();
    // A text not held by any component (the frame statistics), in the space `toWorld` maps from.
    void AddText(const TextBlock& block, const RectToWorld& toWorld, TexturedGeometry& geometry);
    // A plain rectangle in the same way.
    void AddRect(const engine::Rect& rect, const engine::Color& color, const RectToWorld& toWorld,
                 TexturedGeometry& geometry);

private:
    // The world corners of a mask, as RectTransform::GetWorldCorners gives them.
    using MaskCorners = std::array<engine::Vector3, 4>;

    void AddCanvas(const engine::Canvas& canvas, TexturedGeometry& geometry);
    void Visit(const engine::Transform& transform, TexturedGeometry& geometry);
    void AddGraphic(const engine::Graphic& graphic, TexturedGeometry& geometry);
    // The masks around the graphic, in its own space; false when they leave nothing to show.
    [[nodiscard]] bool ClipInside(const RectToWorld& toWorld, std::optional<engine::Rect>& clip) const;
    void AddImage(const engine::Image& image, const engine::Rect& rect, const RectToWorld& toWorld,
                  const engine::Rect* clip, TexturedGeometry& geometry);
    void AddTextComponent(const engine::Text& text, const engine::Rect& rect, const RectToWorld& toWorld,
                          const engine::Rect* clip, TexturedGeometry& geometry);
    void AddGlyphs(const RectToWorld& toWorld, const engine::Rect* clip, TexturedGeometry& geometry);
    [[nodiscard]] const AtlasRegion& SpriteRegion(const std::string& name);

    const Font& font;
    std::unordered_map<std::string, AtlasRegion> sprites;
    AtlasRegion white;
    std::vector<std::string> reportedMissing;
    // By Canvas::CacheKey.
    std::unordered_map<std::uint64_t, CanvasGeometry> canvases;
    TextLayout layout;
    std::vector<GlyphQuad> glyphs;
    std::vector<engine::Color> runColors;
    // The masks around the object being visited, outermost first.
    std::vector<MaskCorners> masks;
};

} // namespace app
