#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/draw_list.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// A strip through a list of points in world space, drawn with a repeating texture one `Width` wide.
// The texture slides along the strip at `TextureScrollSpeed` (texture widths per second of game
// time), which is how a path line seems to flow toward its end. Listed in DrawList<LineRenderer>
// while switched on.
class LineRenderer : public Behaviour, public DrawListSlot {
public:
    [[nodiscard]] const std::vector<Vector3>& Positions() const { return positions; }
    // Copies into the points already held, so a line redrawn every frame allocates nothing once it
    // has had its longest path.
    void SetPositions(std::span<const Vector3> points) { positions.assign(points.begin(), points.end()); }
    [[nodiscard]] std::size_t PositionCount() const { return positions.size(); }
    // Keeps the first points; new ones start at the origin.
    void SetPositionCount(std::size_t count) { positions.resize(count, Vector3(0.0f)); }
    [[nodiscard]] const Vector3& GetPosition(std::size_t index) const { return positions.at(index); }
    void SetPosition(std::size_t index, const Vector3& point) { positions.at(index) = point; }

    [[nodiscard]] float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    [[nodiscard]] const engine::Color& Color() const { return color; }
    void SetColor(const engine::Color& value) { color = value; }

    [[nodiscard]] const Vector2& TextureScrollSpeed() const { return scrollSpeed; }
    void SetTextureScrollSpeed(const Vector2& value) { scrollSpeed = value; }
    // Always within [0, 1): the texture repeats, and a small offset keeps its precision in long runs.
    [[nodiscard]] const Vector2& TextureOffset() const { return textureOffset; }
    void SetTextureOffset(const Vector2& value);

    // Moves the texture on by one frame of scrolling.
    void Update() override;
    void OnEnable() override { DrawList<LineRenderer>::Join(*this); }
    void OnDisable() override { DrawList<LineRenderer>::Leave(*this); }

private:
    std::vector<Vector3> positions;
    float width = 0.2f;
    engine::Color color = engine::Color::White();
    Vector2 scrollSpeed{0.0f};
    Vector2 textureOffset{0.0f};
};

} // namespace engine
