#include "app/ui_batcher.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {

namespace {

// The mapping of a rectangle whose world corners are known; null-sized rectangles map nothing.
bool MapRect(const engine::RectTransform& rectTransform, const engine::Rect& rect, RectToWorld& toWorld) {
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return false;
    }
    std::array<engine::Vector3, 4> corners{};
    rectTransform.GetWorldCorners(corners);
    toWorld.rectMin = rect.Min();
    toWorld.origin = corners[0];
    toWorld.xAxis = (corners[3] - corners[0]) / rect.width;
    toWorld.yAxis = (corners[1] - corners[0]) / rect.height;
    return true;
}

void AddFan(const engine::Vector2* points, int count, const engine::Rect& rect, const AtlasRegion& region,
            Rgba8 color, const RectToWorld& toWorld, TexturedGeometry& geometry) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (int k = 0; k < count; ++k) {
        const engine::Vector2 within{(points[k].x - rect.x) / rect.width, (points[k].y - rect.y) / rect.height};
        geometry.vertices.push_back({toWorld(points[k]), region.At(within), color, 0.0f});
    }
    for (int k = 1; k + 1 < count; ++k) {
        const auto corner = static_cast<std::uint32_t>(k);
        geometry.indices.insert(geometry.indices.end(), {first, first + corner, first + corner + 1});
    }
}

} // namespace

UiBatcher::UiBatcher(const Font& font, std::unordered_map<std::string, AtlasRegion> sprites, AtlasRegion white)
    : font(font), sprites(std::move(sprites)), white(white) {}

const UiBatcher::CanvasGeometry& UiBatcher::Refresh(const engine::Canvas& canvas) {
    CanvasGeometry& cached = canvases[canvas.CacheKey()];
    cached.used = true;
    if (!cached.snapshot.Matches(canvas)) {
        cached.geometry.Clear();
        AddCanvas(canvas, cached.geometry);
        cached.snapshot.Record(canvas);
        ++cached.builds;
    }
    return cached;
}

void UiBatcher::ForgetUnused() {
    for (auto entry = canvases.begin(); entry != canvases.end();) {
        if (entry->second.used) {
            entry->second.used = false;
            ++entry;
        } else {
            entry = canvases.erase(entry);
        }
    }
}

void UiBatcher::AddCanvas(const engine::Canvas& canvas, TexturedGeometry& geometry) {
    Visit(canvas.GetTransform(), geometry);
}

void UiBatcher::Visit(const engine::Transform& transform, TexturedGeometry& geometry) {
    const engine::GameObject& object = transform.GetGameObject();
    if (!object.ActiveSelf()) {
        return;
    }
    if (const auto* graphic = object.GetComponent<engine::Graphic>(); graphic != nullptr && graphic->IsEnabled()) {
        AddGraphic(*graphic, geometry);
    }
    for (const engine::Transform* child : transform.Children()) {
        Visit(*child, geometry);
    }
}

void UiBatcher::AddGraphic(const engine::Graphic& graphic, TexturedGeometry& geometry) {
    const engine::RectTransform& rectTransform = graphic.GetRectTransform();
    const engine::Rect rect = rectTransform.GetRect();
    RectToWorld toWorld;
    if (!MapRect(rectTransform, rect, toWorld)) {
        return;
    }
    if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
        AddImage(*image, rect, toWorld, geometry);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
        AddTextComponent(*text, rect, toWorld, geometry);
    }
}

void UiBatcher::AddImage(const engine::Image& image, const engine::Rect& rect, const RectToWorld& toWorld,
                         TexturedGeometry& geometry) {
    const engine::Color color = image.ColorForRendering();
    if (color.a <= 0.0f) {
        return;
    }
    engine::ImageShape shape;
    image.GetShape(shape);
    const AtlasRegion& region = image.Sprite().empty() ? white : SpriteRegion(image.Sprite());
    AddFan(shape.points.data(), shape.count, rect, region, ToPremultipliedRgba8(color), toWorld, geometry);
}

void UiBatcher::AddTextComponent(const engine::Text& text, const engine::Rect& rect, const RectToWorld& toWorld,
                                 TexturedGeometry& geometry) {
    runColors.clear();
    for (const engine::TextRun& run : text.Runs()) {
        runColors.push_back(text.RunColorForRendering(run));
    }
    glyphs.clear();
    layout.Layout({text.Runs(), runColors, static_cast<float>(text.FontSize()), text.Alignment(), rect}, font, glyphs);
    AddGlyphs(toWorld, geometry);
}

void UiBatcher::AddText(const TextBlock& block, const RectToWorld& toWorld, TexturedGeometry& geometry) {
    glyphs.clear();
    layout.Layout(block, font, glyphs);
    AddGlyphs(toWorld, geometry);
}

void UiBatcher::AddRect(const engine::Rect& rect, const engine::Color& color, const RectToWorld& toWorld,
                        TexturedGeometry& geometry) {
    const std::array<engine::Vector2, 4> corners{rect.Min(), engine::Vector2(rect.x, rect.y + rect.height),
                                                 rect.Max(), engine::Vector2(rect.x + rect.width, rect.y)};
    AddFan(corners.data(), 4, rect, white, ToPremultipliedRgba8(color), toWorld, geometry);
}

void UiBatcher::AddGlyphs(const RectToWorld& toWorld, TexturedGeometry& geometry) {
    for (const GlyphQuad& glyph : glyphs) {
        if (glyph.color.a <= 0.0f) {
            continue;
        }
        const Rgba8 color = ToPremultipliedRgba8(glyph.color);
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        const AtlasRegion& region = glyph.region;
        geometry.vertices.push_back({toWorld(glyph.min), region.At({0.0f, 0.0f}), color, 1.0f});
        geometry.vertices.push_back({toWorld({glyph.min.x, glyph.max.y}), region.At({0.0f, 1.0f}), color, 1.0f});
        geometry.vertices.push_back({toWorld(glyph.max), region.At({1.0f, 1.0f}), color, 1.0f});
        geometry.vertices.push_back({toWorld({glyph.max.x, glyph.min.y}), region.At({1.0f, 0.0f}), color, 1.0f});
        geometry.indices.insert(geometry.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

const AtlasRegion& UiBatcher::SpriteRegion(const std::string& name) {
    const auto found = sprites.find(name);
    if (found != sprites.end()) {
        return found->second;
    }
    if (std::find(reportedMissing.begin(), reportedMissing.end(), name) == reportedMissing.end()) {
        reportedMissing.push_back(name);
        engine::Log::Warning("the interface has no sprite named \"" + name + "\"; it is drawn as plain colour");
    }
    return white;
}

} // namespace app
