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

// A card with gently rounded corners, painted at the shape the mission panels show it in.
SpriteImage Card() {
    IconPainter painter(430, 115);
    painter.RoundedRect({1.0f, 1.0f}, {429.0f, 114.0f}, 22.0f, Color::White());
    return Finish("card", painter);
}

// The pointing hand of the tutorial: a white glove, index finger up, its tip at HandTipPivot.
SpriteImage Hand() {
    IconPainter painter(128, 128);
    constexpr Color Outline{0.2f, 0.14f, 0.1f, 1.0f};
    constexpr Color Glove{1.0f, 1.0f, 1.0f, 1.0f};
    constexpr Color Cuff{0.2f, 0.5f, 0.86f, 1.0f};
    // Every part twice: grown by the outline's width in its colour, then itself, so the outline runs
    // round the whole silhouette.
    const auto hand = [&painter](float grow, const Color& color) {
        painter.Polygon({{42.0f - grow, 72.0f}, {20.0f - grow, 56.0f - grow}, {12.0f - grow, 64.0f},
                         {34.0f, 92.0f + grow}},
                        color);
        painter.Circle({17.0f, 60.0f}, 8.0f + grow, color);
        painter.RoundedRect({44.0f - grow, 4.0f - grow}, {66.0f + grow, 72.0f}, 11.0f + grow, color);
        painter.RoundedRect({36.0f - grow, 50.0f - grow}, {104.0f + grow, 110.0f + grow}, 20.0f + grow, color);
    };
    hand(4.0f, Outline);
    hand(0.0f, Glove);
    // The folded fingers, each outlined over the palm.
    const auto knuckle = [&painter, &Outline, &Glove](float left, float top, float right, float bottom) {
        painter.RoundedRect({left - 3.0f, top - 3.0f}, {right + 3.0f, bottom + 3.0f}, 10.0f, Outline);
        painter.RoundedRect({left, top}, {right, bottom}, 8.0f, Glove);
    };
    knuckle(66.0f, 48.0f, 82.0f, 78.0f);
    knuckle(82.0f, 54.0f, 96.0f, 82.0f);
    knuckle(94.0f, 62.0f, 104.0f, 86.0f);
    painter.RoundedRect({38.0f, 104.0f}, {102.0f, 126.0f}, 6.0f, Outline);
    painter.RoundedRect({41.0f, 107.0f}, {99.0f, 123.0f}, 4.0f, Cuff);
    return Finish("hand", painter);
}

} // namespace

void PaintHudSprites(std::vector<SpriteImage>& sprites) {
    sprites.push_back(Capsule("pill", 240, 100));
    sprites.push_back(Capsule("wide pill", 300, 60));
    sprites.push_back(Capsule("banner", 516, 60));
    sprites.push_back(Check());
    sprites.push_back(Capsule("progress bar", 372, 30));
    sprites.push_back(Card());
    sprites.push_back(Hand());
}

} // namespace content
