#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace app {

// Where a picture sits in the atlas texture, by the texture coordinates of its top-left and
// bottom-right corners.
struct AtlasRegion {
    engine::Vector2 topLeft{0.0f};
    engine::Vector2 bottomRight{0.0f};

    // The texture coordinates of a point of a rectangle the picture fills, given as fractions of
    // the rectangle from its lower-left corner (y up, as the interface measures).
    [[nodiscard]] engine::Vector2 At(const engine::Vector2& fraction) const {
        return {topLeft.x + (bottomRight.x - topLeft.x) * fraction.x,
                bottomRight.y + (topLeft.y - bottomRight.y) * fraction.y};
    }
};

// One RGBA texture that holds every picture the interface draws (sprites, glyphs, a white patch for
// plain colours), so that a whole canvas is one draw call. Pictures are packed in shelves, rows
// from the top; they are added before the texture is made and never removed.
class UiAtlas {
public:
    UiAtlas(int width, int height);

    // Copies a picture of `width` × `height` RGBA pixels, rows from the top. Null when it no
    // longer fits.
    [[nodiscard]] std::optional<AtlasRegion> Add(int width, int height, const std::uint8_t* rgba);
    // A region of plain white, for images without a sprite; sampled in its middle so that filtering
    // never reaches its neighbours.
    [[nodiscard]] const AtlasRegion& White() const { return white; }

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    // Rows from the top: texture row 0 is the atlas's first row, which GL puts at v = 0.
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    // Pictures keep this many clear pixels around them, so that filtering never blends two.
    static constexpr int Gutter = 1;

    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    int shelfX = Gutter;
    int shelfY = Gutter;
    int shelfHeight = 0;
    AtlasRegion white;
};

} // namespace app
