/*
 * Builds the interface's triangles on the CPU and keeps them per canvas. Refresh compares a canvas
 * with its snapshot and, on a difference, walks the tree through AddCanvas and Visit; AddGraphic
 * then maps a graphic's rectangle to the world, brings the masks into its space and hands it to
 * the image or text path. `masks`, `glyphs` and `runColors` are scratch buffers shared by these
 * steps, so graphics are handled one at a time. A canvas must be refreshed before each call of
 * ForgetUnused to be kept.
 */
#include "app/ui_batcher.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/ui_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {

namespace {

// The mapping of a rectangle whose world corners are known; null-sized rectangles map nothing.
bool MapRect(const engine::RectTransform& rectTransform, const engine::Rect& rect, RectToWorld& toWorld) {
    // This also keeps the divisions by width and height, here and in AddConvex, from dividing by
    // zero.
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return false;
    }
    std::array<engine::Vector3, 4> corners{};
    rectTransform.GetWorldCorners(corners);
    toWorld.rectMin = rect.Min();
    toWorld.origin = corners[0];
    // Corners 0, 1 and 3 are taken as lower-left, upper-left and lower-right. Each axis is the
    // world step for one unit of the rectangle: an edge of 2 world units over a width of 200 gives
    // an axis of length 0.01.
    toWorld.xAxis = (corners[3] - corners[0]) / rect.width;
    toWorld.yAxis = (corners[1] - corners[0]) / rect.height;
    return true;
}

void AddConvex(const engine::Vector2* points, int count, const engine::Rect& rect, const AtlasRegion& region,
               Rgba8 color, const RectToWorld& toWorld, TexturedGeometry& geometry) {
    // Indices count from the vertices already there, since many graphics share one geometry.
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (int k = 0; k < count; ++k) {
        // The fraction is of the whole rectangle, not of the piece, so a cut piece shows its own
        // part of the picture unstretched.
        const engine::Vector2 within{(points[k].x - rect.x) / rect.width, (points[k].y - rect.y) / rect.height};
        geometry.vertices.push_back({toWorld(points[k]), region.At(within), color, 0.0f});
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
    for (int k = 1; k + 1 < count; ++k) {
        const auto corner = static_cast<std::uint32_t>(k);
        geometry.indices.insert(geometry.indices.end(), {first, first + corner, first + corner + 1});
    }
}

// A fan around its first point, cut to `clip` when there is one. Each triangle is cut on its own,
// since a filled image's fan need not be convex as a whole.
void AddFan(const engine::Vector2* points, int count, const engine::Rect& rect, const AtlasRegion& region,
            Rgba8 color, const RectToWorld& toWorld, const engine::Rect* clip, TexturedGeometry& geometry) {
    if (clip == nullptr) {
        AddConvex(points, count, rect, region, color, toWorld, geometry);
        return;
    }
    for (int k = 1; k + 1 < count; ++k) {
        const ClippedPolygon piece = ClipTriangle(points[0], points[k], points[k + 1], *clip);
        AddConvex(piece.points.data(), piece.count, rect, region, color, toWorld, geometry);
    }
}

// Where a world point lies in the space `toWorld` maps from (whose axes are square to each other).
engine::Vector2 ToLocal(const RectToWorld& toWorld, const engine::Vector3& point) {
    // Undoes RectToWorld: projecting on an axis and dividing by its squared length gives units of
    // the rectangle. With an axis of length 0.01, an offset of 2 along it gives 0.02 / 0.0001 =
    // 200. Any offset out of the rectangle's plane is dropped.
    const engine::Vector3 offset = point - toWorld.origin;
    return toWorld.rectMin + engine::Vector2(glm::dot(offset, toWorld.xAxis) / glm::dot(toWorld.xAxis, toWorld.xAxis),
                                             glm::dot(offset, toWorld.yAxis) / glm::dot(toWorld.yAxis, toWorld.yAxis));
}

} // namespace

// The font is held by reference and must outlive the batcher.
UiBatcher::UiBatcher(const Font& font, std::unordered_map<std::string, AtlasRegion> sprites, AtlasRegion white)
    : font(font), sprites(std::move(sprites)), white(white) {}

const UiBatcher::CanvasGeometry& UiBatcher::Refresh(const engine::Canvas& canvas) {
    // Makes an entry at first sight. References to an unordered_map's elements survive later
    // insertions, so the results for several canvases can be held side by side.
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
            // Clearing the mark starts the next round: a second call with no Refresh between would
            // drop this entry too.
            entry->second.used = false;
            ++entry;
        } else {
            entry = canvases.erase(entry);
        }
    }
}

void UiBatcher::AddCanvas(const engine::Canvas& canvas, TexturedGeometry& geometry) {
    masks.clear();
    Visit(canvas.GetTransform(), geometry);
}

void UiBatcher::Visit(const engine::Transform& transform, TexturedGeometry& geometry) {
    const engine::GameObject& object = transform.GetGameObject();
    // Stopping here leaves out the whole subtree, so below the canvas each object's own switch is
    // enough.
    if (!object.ActiveSelf()) {
        return;
    }
    const auto* mask = object.GetComponent<engine::RectMask>();
    const auto* maskRect = object.GetComponent<engine::RectTransform>();
    const bool masking = mask != nullptr && mask->IsEnabled() && maskRect != nullptr;
    // The mask is pushed before the object's own graphic, which is therefore cut too, and popped
    // after the children, so that siblings are not clipped by it.
    if (masking) {
        maskRect->GetWorldCorners(masks.emplace_back());
    }
    if (const auto* graphic = object.GetComponent<engine::Graphic>(); graphic != nullptr && graphic->IsEnabled()) {
        AddGraphic(*graphic, geometry);
    }
    for (const engine::Transform* child : transform.Children()) {
        Visit(*child, geometry);
    }
    if (masking) {
        masks.pop_back();
    }
}

void UiBatcher::AddGraphic(const engine::Graphic& graphic, TexturedGeometry& geometry) {
    const engine::RectTransform& rectTransform = graphic.GetRectTransform();
    const engine::Rect rect = rectTransform.GetRect();
    RectToWorld toWorld;
    std::optional<engine::Rect> clip;
    if (!MapRect(rectTransform, rect, toWorld) || !ClipInside(toWorld, clip)) {
        return;
    }
    // From here on a null pointer means uncut. A clip with no area is something else, and
    // ClipInside has already turned it away.
    const engine::Rect* clipping = clip ? &*clip : nullptr;
    if (const auto* image = dynamic_cast<const engine::Image*>(&graphic)) {
        AddImage(*image, rect, toWorld, clipping, geometry);
    } else if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
        AddTextComponent(*text, rect, toWorld, clipping, geometry);
    }
}

bool UiBatcher::ClipInside(const RectToWorld& toWorld, std::optional<engine::Rect>& clip) const {
    // Each mask becomes an upright box in the graphic's space, and the boxes are intersected: x
    // ranges of 0 to 100 and 40 to 160 leave 40 to 100. With no masks `clip` stays without a
    // value.
    for (const MaskCorners& corners : masks) {
        engine::Vector2 low = ToLocal(toWorld, corners[0]);
        engine::Vector2 high = low;
        for (const engine::Vector3& corner : corners) {
            const engine::Vector2 local = ToLocal(toWorld, corner);
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
        const engine::Rect bounds{low.x, low.y, high.x - low.x, high.y - low.y};
        clip = clip ? Intersect(*clip, bounds) : bounds;
    }
    // Masks that do not overlap leave nothing to show.
    return !clip || (clip->width > 0.0f && clip->height > 0.0f);
}

void UiBatcher::AddImage(const engine::Image& image, const engine::Rect& rect, const RectToWorld& toWorld,
                         const engine::Rect* clip, TexturedGeometry& geometry) {
    const engine::Color color = image.ColorForRendering();
    if (color.a <= 0.0f) {
        return;
    }
    engine::ImageShape shape;
    image.GetShape(shape);
    const AtlasRegion& region = image.Sprite().empty() ? white : SpriteRegion(image.Sprite());
    // An image wholly inside its masks needs no cutting.
    if (clip != nullptr && Encloses(*clip, rect)) {
        clip = nullptr;
    }
    AddFan(shape.points.data(), shape.count, rect, region, ToPremultipliedRgba8(color), toWorld, clip, geometry);
}

void UiBatcher::AddTextComponent(const engine::Text& text, const engine::Rect& rect, const RectToWorld& toWorld,
                                 const engine::Rect* clip, TexturedGeometry& geometry) {
    // Layout looks colours up by run index, so every run gets one, in order, even when it is fully
    // clear.
    runColors.clear();
    for (const engine::TextRun& run : text.Runs()) {
        runColors.push_back(text.RunColorForRendering(run));
    }
    // Layout appends, so the glyphs of the text before must go first.
    glyphs.clear();
    layout.Layout({text.Runs(), runColors, static_cast<float>(text.FontSize()), text.Alignment(), rect}, font, glyphs);
    AddGlyphs(toWorld, clip, geometry);
}

void UiBatcher::AddText(const TextBlock& block, const RectToWorld& toWorld, TexturedGeometry& geometry) {
    glyphs.clear();
    layout.Layout(block, font, glyphs);
    AddGlyphs(toWorld, nullptr, geometry);
}

// The rectangle needs a width and height above zero, as AddConvex divides by both.
void UiBatcher::AddRect(const engine::Rect& rect, const engine::Color& color, const RectToWorld& toWorld,
                        TexturedGeometry& geometry) {
    const std::array<engine::Vector2, 4> corners{rect.Min(), engine::Vector2(rect.x, rect.y + rect.height),
                                                 rect.Max(), engine::Vector2(rect.x + rect.width, rect.y)};
    AddFan(corners.data(), 4, rect, white, ToPremultipliedRgba8(color), toWorld, nullptr, geometry);
}

void UiBatcher::AddGlyphs(const RectToWorld& toWorld, const engine::Rect* clip, TexturedGeometry& geometry) {
    for (const GlyphQuad& glyph : glyphs) {
        if (glyph.color.a <= 0.0f) {
            continue;
        }
        engine::Vector2 low = glyph.min;
        engine::Vector2 high = glyph.max;
        // The share of the glyph's picture that shows: a cut glyph shows the matching part.
        engine::Vector2 lowShare{0.0f};
        engine::Vector2 highShare{1.0f};
        if (clip != nullptr) {
            low = glm::max(low, clip->Min());
            high = glm::min(high, clip->Max());
            // Tested before the divisions below: a glyph that gets past this has a size above
            // zero.
            if (low.x >= high.x || low.y >= high.y) {
                continue;
            }
            const engine::Vector2 size = glyph.max - glyph.min;
            // A glyph from x 10 to 20 cut at 14 has a low share of 0.4 and shows the right six
            // tenths of its picture.
            lowShare = (low - glyph.min) / size;
            highShare = (high - glyph.min) / size;
        }
        const AtlasRegion& region = glyph.region;
        const Rgba8 color = ToPremultipliedRgba8(glyph.color);
        const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
        // Corners go lower-left, upper-left, upper-right, lower-right, and the two triangles share
        // the diagonal from the first to the third. The last value is 1 for glyphs and 0 in
        // AddConvex, which tells the two kinds apart.
        geometry.vertices.push_back({toWorld(low), region.At(lowShare), color, 1.0f});
        geometry.vertices.push_back({toWorld({low.x, high.y}), region.At({lowShare.x, highShare.y}), color, 1.0f});
        geometry.vertices.push_back({toWorld(high), region.At(highShare), color, 1.0f});
        geometry.vertices.push_back({toWorld({high.x, low.y}), region.At({highShare.x, lowShare.y}), color, 1.0f});
        geometry.indices.insert(geometry.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

const AtlasRegion& UiBatcher::SpriteRegion(const std::string& name) {
    const auto found = sprites.find(name);
    if (found != sprites.end()) {
        return found->second;
    }
    // Names are remembered because a rebuilt canvas asks for the same missing sprite again.
    if (std::find(reportedMissing.begin(), reportedMissing.end(), name) == reportedMissing.end()) {
        reportedMissing.push_back(name);
        engine::Log::Warning("the interface has no sprite named \"" + name + "\"; it is drawn as plain colour");
    }
    return white;
}

} // namespace app
