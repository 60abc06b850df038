#include "content/hud_sprites.h"

#include <string>
#include <utility>

#include "content/icon_painter.h"

namespace content {

namespace {

using engine::Color;

SpriteImage Finish(std::string name, const IconPainter& painter) {
    return {std::move(name), painter.Width(), painter.Height(), painter.PremultipliedRgba()};
}

// Painted at the shape it is shown in, so that its round ends stay round.
SpriteImage Capsule(std::string name, int width, int height) {
    IconPainter painter(width, height);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    painter.RoundedRect({1.0f, 1.0f}, {w - 1.0f, h - 1.0f}, h * 0.5f - 1.0f, Color::White());
    return Finish(std::move(name), painter);
}

SpriteImage Check() {
    constexpr int Size = 64;
    IconPainter painter(Size, Size);
    painter.Circle({32.0f, 32.0f}, 30.0f, Color{0.1f, 0.42f, 0.16f, 1.0f});
    painter.Circle({32.0f, 32.0f}, 27.0f, Color{0.27f, 0.74f, 0.3f, 1.0f});
    // The two strokes of the mark, each a slanted bar, meeting at the bottom.
    painter.Polygon({{15.0f, 33.0f}, {21.0f, 27.0f}, {32.0f, 38.0f}, {27.0f, 45.0f}}, Color::White());
    painter.Polygon({{27.0f, 45.0f}, {22.0f, 39.0f}, {43.0f, 18.0f}, {49.0f, 24.0f}}, Color::White());
    return Finish("check", painter);
}

} // namespace

void PaintHudSprites(std::vector<SpriteImage>& sprites) {
    sprites.push_back(Capsule("pill", 240, 100));
    sprites.push_back(Capsule("wide pill", 300, 60));
    sprites.push_back(Capsule("banner", 516, 60));
    sprites.push_back(Check());
}

} // namespace content
