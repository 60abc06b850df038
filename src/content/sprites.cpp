/*
 * Paints the game's pictures in code and collects them in one list. Each painting function makes
 * its own canvas, lays shapes on it from back to front and passes it on to be packed with its name
 * and size. Order matters throughout: outlines go down first and are left showing as a rim by the
 * slightly smaller shapes above them. Coordinates are pixels, with y growing downward from the
 * top.
 */
#include "content/sprites.h"

#include <utility>

#include "content/hud_sprites.h"
#include "content/icon_painter.h"
#include "content/palette.h"
#include "content/windows/window_sprites.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int IconSize = 64;
// Shapes are shown large (the joystick's base), so they get more pixels.
constexpr int ShapeSize = 128;

constexpr Color Outline{0.2f, 0.14f, 0.1f, 1.0f};

// Darkens below 1 and lightens above it, leaving alpha alone. Channels aren't clamped here, so a
// factor such as 1.25 can take a bright one past 1.
Color Scaled(const Color& color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

SpriteImage Finish(std::string name, const IconPainter& painter) {
    return {std::move(name), painter.Width(), painter.Height(), painter.PremultipliedRgba()};
}

// One log of the wood icon: a bark body with its cut end, rings and all, facing the viewer.
void PaintLog(IconPainter& painter, float top, float left) {
    // Two pixels larger than the bark on each side, which is what remains visible as the outline.
    painter.RoundedRect({left - 2.0f, top - 2.0f}, {left + 44.0f, top + 22.0f}, 11.0f, Outline);
    painter.RoundedRect({left, top}, {left + 42.0f, top + 20.0f}, 10.0f, Palette::Bark);
    const Vector2 end{left + 32.0f, top + 10.0f};
    painter.Circle(end, 10.0f, Outline);
    painter.Circle(end, 8.5f, Palette::CutWood);
    painter.Ring(end, 5.5f, 4.5f, Scaled(Palette::CutWood, 0.75f));
    painter.Circle(end, 1.5f, Scaled(Palette::CutWood, 0.7f));
}

// The lower log covers rows 32 to 56 and the upper one 10 to 34, so the upper, painted second,
// overlaps it by two rows and their outlines merge.
SpriteImage Wood() {
    IconPainter painter(IconSize, IconSize);
    PaintLog(painter, 34.0f, 6.0f);
    PaintLog(painter, 12.0f, 14.0f);
    return Finish("wood", painter);
}

// The dark silhouette shows as a rim around the inset stone. The lit top and the shaded side share
// the edge from (32, 30) to (48, 22), so moving one of those corners means moving it in both.
SpriteImage Stone() {
    IconPainter painter(IconSize, IconSize);
    painter.Polygon({{10, 40}, {18, 18}, {38, 9}, {55, 22}, {57, 44}, {40, 56}, {18, 54}}, Scaled(Palette::DarkStone, 0.6f));
    painter.Polygon({{13, 40}, {20, 20}, {38, 12}, {53, 23}, {54, 43}, {39, 53}, {19, 51}}, Palette::Stone);
    painter.Polygon({{20, 22}, {38, 14}, {48, 22}, {32, 30}}, Scaled(Palette::Stone, 1.25f));
    painter.Polygon({{32, 30}, {48, 22}, {52, 42}, {38, 50}}, Palette::DarkStone);
    return Finish("stone", painter);
}

// Each smaller disc leaves a band of the one below: 2 pixels of dark rim, then 4 of edge around
// the gold face.
SpriteImage Coin() {
    IconPainter painter(IconSize, IconSize);
    const Vector2 center{32.0f, 32.0f};
    painter.Circle(center, 28.0f, Scaled(Palette::DarkGold, 0.7f));
    painter.Circle(center, 26.0f, Palette::DarkGold);
    painter.Circle(center, 22.0f, Palette::Gold);
    painter.Ring(center, 17.0f, 14.5f, Palette::DarkGold);
    painter.Circle({24.0f, 23.0f}, 4.0f, Color{1.0f, 0.97f, 0.8f, 0.9f});
    return Finish("coin", painter);
}

// A board of the planks icon, lying slightly turned, with its grain.
void PaintBoard(IconPainter& painter, float top, const Color& color) {
    painter.RoundedRect({4.0f, top - 2.0f}, {60.0f, top + 14.0f}, 3.0f, Outline);
    painter.RoundedRect({6.0f, top}, {58.0f, top + 12.0f}, 2.0f, color);
    painter.RoundedRect({12.0f, top + 5.0f}, {40.0f, top + 7.0f}, 1.0f, Scaled(color, 0.8f));
}

// Boards are 16 rows high with their outlines but sit 14 apart, so neighbouring outlines overlap
// by two rows instead of doubling in thickness.
SpriteImage Planks() {
    IconPainter painter(IconSize, IconSize);
    PaintBoard(painter, 40.0f, Palette::Plank);
    PaintBoard(painter, 26.0f, Palette::CutWood);
    PaintBoard(painter, 12.0f, Palette::Plank);
    return Finish("planks", painter);
}

// One brick of the bricks icon, its top lit.
void PaintBrick(IconPainter& painter, Vector2 topLeft) {
    painter.RoundedRect(topLeft, {topLeft.x + 28.0f, topLeft.y + 16.0f}, 2.0f, Outline);
    painter.RoundedRect({topLeft.x + 2.0f, topLeft.y + 2.0f}, {topLeft.x + 26.0f, topLeft.y + 14.0f}, 1.5f, Palette::Brick);
    painter.RoundedRect({topLeft.x + 2.0f, topLeft.y + 2.0f}, {topLeft.x + 26.0f, topLeft.y + 5.0f}, 1.0f,
                        Scaled(Palette::Brick, 1.25f));
}

// Rows are 16 apart, exactly a brick's height. The bottom pair has a gap of 2, from 31 to 33, and
// the bricks above are centred over it.
SpriteImage Bricks() {
    IconPainter painter(IconSize, IconSize);
    PaintBrick(painter, {3.0f, 40.0f});
    PaintBrick(painter, {33.0f, 40.0f});
    PaintBrick(painter, {18.0f, 24.0f});
    PaintBrick(painter, {18.0f, 8.0f});
    return Finish("bricks", painter);
}

SpriteImage Berries() {
    IconPainter painter(IconSize, IconSize);
    // Painted before the berries, so the top one covers the leaf's lower part.
    painter.Polygon({{30, 6}, {42, 10}, {34, 18}}, Palette::Leaves);
    for (const Vector2 at : {Vector2{22.0f, 38.0f}, Vector2{42.0f, 38.0f}, Vector2{32.0f, 22.0f}, Vector2{32.0f, 50.0f}}) {
        painter.Circle(at, 12.0f, Outline);
        painter.Circle(at, 10.5f, Palette::Berry);
        painter.Circle({at.x - 3.5f, at.y - 3.5f}, 2.5f, Color{1.0f, 0.8f, 0.85f, 0.9f});
    }
    return Finish("berries", painter);
}

// The radius is 63 in a picture 128 wide, which leaves a pixel free around the edge.
SpriteImage Disc() {
    IconPainter painter(ShapeSize, ShapeSize);
    painter.Circle({ShapeSize * 0.5f, ShapeSize * 0.5f}, ShapeSize * 0.5f - 1.0f, Color::White());
    return Finish("circle", painter);
}

// Has the same outer radius as the disc, 63, and an inner one of 55, giving a band 8 pixels wide.
SpriteImage Ring() {
    IconPainter painter(ShapeSize, ShapeSize);
    painter.Ring({ShapeSize * 0.5f, ShapeSize * 0.5f}, ShapeSize * 0.5f - 1.0f, ShapeSize * 0.5f - 9.0f, Color::White());
    return Finish("ring", painter);
}

} // namespace

// The same list is then passed to the interface and window painters, so callers get a single
// collection.
std::vector<SpriteImage> PaintSprites() {
    std::vector<SpriteImage> sprites;
    sprites.push_back(Wood());
    sprites.push_back(Stone());
    sprites.push_back(Coin());
    sprites.push_back(Planks());
    sprites.push_back(Bricks());
    sprites.push_back(Berries());
    sprites.push_back(Disc());
    sprites.push_back(Ring());
    PaintHudSprites(sprites);
    PaintWindowSprites(sprites);
    return sprites;
}

} // namespace content
