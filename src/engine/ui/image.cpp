#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Degrees from +x, counter-clockwise, of the middle of each edge.
float EdgeAngle(FillOrigin origin) {
    switch (origin) {
    case FillOrigin::Right:
        return 0.0f;
    case FillOrigin::Top:
        return 90.0f;
    case FillOrigin::Left:
        return 180.0f;
    case FillOrigin::Bottom:
        break;
    }
    return 270.0f;
}

// The point of the square [-1, 1]² boundary seen from its centre at this angle. Working in the
// square puts the corners at 45° whatever the rectangle's shape, so an eighth of a fill always
// reaches a corner.
Vector2 SquareBoundaryPoint(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

void AddQuad(ImageShape& shape, const Rect& rect) {
    shape.points[0] = rect.Min();
    shape.points[1] = {rect.x, rect.y + rect.height};
    shape.points[2] = rect.Max();
    shape.points[3] = {rect.x + rect.width, rect.y};
    shape.count = 4;
}

} // namespace

void Image::SetSprite(std::string_view value) {
    if (value != sprite) {
        sprite.assign(value);
        NoteChange(CanvasChange::Look);
    }
}

void Image::SetFillAmount(float value) { Change(fillAmount, std::clamp(value, 0.0f, 1.0f)); }

void Image::GetShape(ImageShape& shape) const {
    shape.count = 0;
    if (type == ImageType::Simple) {
        AddQuad(shape, GetRectTransform().GetRect());
    } else if (fillAmount > 0.0f) {
        if (fillMethod == engine::FillMethod::Radial360) {
            GetRadialFill(shape);
        } else {
            GetLinearFill(shape);
        }
    }
}

void Image::GetLinearFill(ImageShape& shape) const {
    Rect rect = GetRectTransform().GetRect();
    if (fillMethod == engine::FillMethod::Horizontal) {
        const float width = rect.width * fillAmount;
        if (fillOrigin == engine::FillOrigin::Right) {
            rect.x += rect.width - width;
        }
        rect.width = width;
    } else {
        const float height = rect.height * fillAmount;
        if (fillOrigin == engine::FillOrigin::Top) {
            rect.y += rect.height - height;
        }
        rect.height = height;
    }
    AddQuad(shape, rect);
}

void Image::GetRadialFill(ImageShape& shape) const {
    const Rect rect = GetRectTransform().GetRect();
    const Vector2 centre = rect.Center();
    const Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    const float start = EdgeAngle(fillOrigin);
    const float sweep = fillAmount * 360.0f;
    const float sign = fillClockwise ? -1.0f : 1.0f;
    auto add = [&](float degreesFromStart) {
        shape.points[shape.count++] = centre + SquareBoundaryPoint(start + sign * degreesFromStart) * half;
    };
    shape.points[shape.count++] = centre;
    add(0.0f);
    // The edge's middle is 45° from either neighbouring corner.
    for (float corner = 45.0f; corner < sweep; corner += 90.0f) {
        add(corner);
    }
    add(sweep);
}

} // namespace engine
