#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/font.h"
#include "app/render_vertices.h"
#include "app/text_layout.h"
#include "app/ui_atlas.h"
#include "engine/math/rect.h"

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
class UiBatcher {
public:
    UiBatcher(const Font& font, std::unordered_map<std::string, AtlasRegion> sprites, AtlasRegion white);

    void AddCanvas(const engine::Canvas& canvas, TexturedGeometry& geometry);
    // A text not held by any component (the frame statistics), in the space `toWorld` maps from.
    void AddText(const TextBlock& block, const RectToWorld& toWorld, TexturedGeometry& geometry);
    // A plain rectangle in the same way.
    void AddRect(const engine::Rect& rect, const engine::Color& color, const RectToWorld& toWorld,
                 TexturedGeometry& geometry);

private:
    void Visit(const engine::Transform& transform, TexturedGeometry& geometry);
    void AddGraphic(const engine::Graphic& graphic, TexturedGeometry& geometry);
    void AddImage(const engine::Image& image, const engine::Rect& rect, const RectToWorld& toWorld,
                  TexturedGeometry& geometry);
    void AddTextComponent(const engine::Text& text, const engine::Rect& rect, const RectToWorld& toWorld,
                          TexturedGeometry& geometry);
    void AddGlyphs(const RectToWorld& toWorld, TexturedGeometry& geometry);
    [[nodiscard]] const AtlasRegion& SpriteRegion(const std::string& name);

    const Font& font;
    std::unordered_map<std::string, AtlasRegion> sprites;
    AtlasRegion white;
    std::vector<std::string> reportedMissing;
    TextLayout layout;
    std::vector<GlyphQuad> glyphs;
    std::vector<engine::Color> runColors;
};

} // namespace app
