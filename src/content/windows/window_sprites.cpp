#include "content/windows/window_sprites.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "content/icon_painter.h"
#include "content/windows/window_style.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;

constexpr int IconSize = 64;

SpriteImage Finish(std::string name, const IconPainter& painter) {
    return {std::move(name), painter.Width(), painter.Height(), painter.PremultipliedRgba()};
}

// Painted at half the size a row is shown at, so that its corners stay round.
SpriteImage RowFrame() {
    const int width = static_cast<int>(WindowStyle::RowWidth * 0.5f);
    const int height = static_cast<int>(WindowStyle::UpgradeRowHeight * 0.5f);
    IconPainter painter(width, height);
    painter.RoundedFrame({1.0f, 1.0f}, {static_cast<float>(width) - 1.0f, static_cast<float>(height) - 1.0f},
                         WindowStyle::RowRadius * 0.5f, 5.0f, Color::White());
    return Finish("row frame", painter);
}

// A bar from `from` to `to`, `width` across.
void Bar(IconPainter& painter, const Vector2& from, const Vector2& to, float width, const Color& color) {
    const Vector2 along = to - from;
    const Vector2 side = Vector2(-along.y, along.x) * (width * 0.5f / std::sqrt(along.x * along.x + along.y * along.y));
    painter.Polygon({from + side, to + side, to - side, from - side}, color);
}

SpriteImage Cross() {
    IconPainter painter(IconSize, IconSize);
    Bar(painter, {14.0f, 14.0f}, {50.0f, 50.0f}, 10.0f, Color::White());
    Bar(painter, {50.0f, 14.0f}, {14.0f, 50.0f}, 10.0f, Color::White());
    return Finish("cross", painter);
}

// A wheel with eight teeth and a hole through which the button shows.
SpriteImage Gear() {
    IconPainter painter(IconSize, IconSize);
    const Vector2 center{32.0f, 32.0f};
    constexpr int Teeth = 8;
    for (int k = 0; k < Teeth; ++k) {
        const float angle = static_cast<float>(k) * 2.0f * std::numbers::pi_v<float> / Teeth;
        const Vector2 direction{std::cos(angle), std::sin(angle)};
        Bar(painter, center + direction * 16.0f, center + direction * 29.0f, 10.0f, Color::White());
    }
    painter.Ring(center, 22.0f, 9.0f, Color::White());
    return Finish("gear", painter);
}

// A sack tied at the neck, its cloth fanning out above the knot.
SpriteImage Bag() {
    IconPainter painter(IconSize, IconSize);
    painter.Polygon({{20.0f, 8.0f}, {44.0f, 8.0f}, {36.0f, 22.0f}, {28.0f, 22.0f}}, Color::White());
    painter.RoundedRect({24.0f, 20.0f}, {40.0f, 27.0f}, 3.0f, Color::White());
    painter.Circle({32.0f, 43.0f}, 19.0f, Color::White());
    painter.RoundedRect({12.0f, 35.0f}, {52.0f, 61.0f}, 13.0f, Color::White());
    return Finish("bag", painter);
}

SpriteImage Lock() {
    IconPainter painter(IconSize, IconSize);
    painter.Ring({32.0f, 26.0f}, 16.0f, 10.0f, Color{0.55f, 0.57f, 0.62f, 1.0f});
    painter.RoundedRect({10.0f, 27.0f}, {54.0f, 61.0f}, 7.0f, Color{0.56f, 0.4f, 0.12f, 1.0f});
    painter.RoundedRect({12.0f, 29.0f}, {52.0f, 59.0f}, 6.0f, Color{0.93f, 0.72f, 0.25f, 1.0f});
    const Color hole{0.3f, 0.2f, 0.08f, 1.0f};
    painter.Circle({32.0f, 40.0f}, 5.0f, hole);
    painter.Polygon({{30.0f, 42.0f}, {34.0f, 42.0f}, {35.0f, 52.0f}, {29.0f, 52.0f}}, hole);
    return Finish("lock", painter);
}

// A switch, 2.4 : 1 like the "pill": a green track with its knob on the right when on, a grey one
// with it on the left when off.
SpriteImage Switch(std::string name, bool on) {
    constexpr int Width = 240;
    constexpr int Height = 100;
    IconPainter painter(Width, Height);
    painter.RoundedRect({1.0f, 1.0f}, {Width - 1.0f, Height - 1.0f}, Height * 0.5f - 1.0f,
                        on ? WindowStyle::Accept : WindowStyle::Track);
    const Vector2 knob{on ? Width - Height * 0.5f : Height * 0.5f, Height * 0.5f};
    painter.Circle(knob + Vector2(0.0f, 3.0f), Height * 0.5f - 8.0f, Color{0.0f, 0.0f, 0.0f, 0.18f});
    painter.Circle(knob, Height * 0.5f - 9.0f, Color::White());
    return Finish(std::move(name), painter);
}

} // namespace

void PaintWindowSprites(std::vector<SpriteImage>& sprites) {
    sprites.push_back(RowFrame());
    sprites.push_back(Cross());
    sprites.push_back(Gear());
    sprites.push_back(Bag());
    sprites.push_back(Lock());
    sprites.push_back(Switch("switch on", true));
    sprites.push_back(Switch("switch off", false));
}

} // namespace content
