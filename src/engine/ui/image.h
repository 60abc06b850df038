#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType {
    // The whole rectangle.
    Simple,
    // A share of the rectangle, `fillAmount` of it, cut as the fill method says (progress bars, timers).
    Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The edge a fill starts from: for Horizontal, Left or Right; for Vertical, Bottom or Top; for
// Radial360 the edge whose middle the sweep starts at.
enum class FillOrigin { Bottom, Right, Top, Left };

// The drawn area of an image in its rectangle's space, as a triangle fan around points[0].
struct ImageShape {
    std::array<Vector2, 7> points{};
    int count = 0;
};

// A sprite, or a flat colour when it has none, drawn in its rectangle.
class Image : public Graphic {
public:
    // Sprites are named; the renderer looks the name up. Empty draws the plain colour.
    [[nodiscard]] const std::string& Sprite() const { return sprite; }
    // Kept in the image's own storage, so that a name that fits what it held before allocates nothing.
    void SetSprite(std::string_view value);
    [[nodiscard]] ImageType Type() const { return type; }
    void SetType(ImageType value) { Change(type, value); }
    [[nodiscard]] engine::FillMethod FillMethod() const { return fillMethod; }
    void SetFillMethod(engine::FillMethod value) { Change(fillMethod, value); }
    [[nodiscard]] engine::FillOrigin FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(engine::FillOrigin value) { Change(fillOrigin, value); }
    [[nodiscard]] bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { Change(fillClockwise, value); }
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    // Kept within 0 to 1.
    void SetFillAmount(float value);

    // The area to draw now; empty when nothing of the fill shows.
    void GetShape(ImageShape& shape) const;

private:
    void GetLinearFill(ImageShape& shape) const;
    void GetRadialFill(ImageShape& shape) const;

    std::string sprite;
    ImageType type = ImageType::Simple;
    engine::FillMethod fillMethod = engine::FillMethod::Horizontal;
    engine::FillOrigin fillOrigin = engine::FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
};

} // namespace engine
