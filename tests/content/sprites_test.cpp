/*
 * Paints the sprite set in memory and probes its pixels: the named icons exist and have clear
 * corners, colours are premultiplied, and ring and circle differ at the centre. Probes use
 * fractions of the picture's size, so they hold at other resolutions.
 */
#include "content/sprites.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The result points into the vector passed in, so callers keep that vector in a local; null means
// no sprite has the name.
const content::SpriteImage* Find(const std::vector<content::SpriteImage>& sprites, const std::string& name) {
    const auto found = std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s.name == name; });
    return found != sprites.end() ? &*found : nullptr;
}

// Alpha at a fraction of the picture's width and height from its top-left.
int AlphaAt(const content::SpriteImage& sprite, float x, float y) {
    // Scaling by width less one keeps 1.0 on the last pixel. The cast rounds down: at width 64,
    // 0.5 gives 31.
    const int px = static_cast<int>(x * static_cast<float>(sprite.width - 1));
    const int py = static_cast<int>(y * static_cast<float>(sprite.height - 1));
    // Rows are stored one after another with four bytes a pixel and alpha last. At width 64, pixel
    // (2, 1) is at (64 + 2) * 4 + 3 = 267.
    return sprite.rgba[(static_cast<std::size_t>(py) * static_cast<std::size_t>(sprite.width) + static_cast<std::size_t>(px)) * 4 + 3];
}

TEST(Sprites, EveryIconTheItemsNameIsDrawn) {
    const auto sprites = content::PaintSprites();
    for (const char* name : {"wood", "stone", "coin", "circle", "ring"}) {
        const content::SpriteImage* sprite = Find(sprites, name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->rgba.size(), static_cast<std::size_t>(sprite->width * sprite->height * 4));
        // The second probe, near the top edge, is there for the ring, whose centre is clear.
        EXPECT_GT(AlphaAt(*sprite, 0.5f, 0.5f) + AlphaAt(*sprite, 0.5f, 0.03f), 0) << name << " shows something";
        EXPECT_EQ(AlphaAt(*sprite, 0.0f, 0.0f), 0) << name << " leaves its corners clear";
    }
}

TEST(Sprites, ColoursArePremultipliedByAlpha) {
    for (const content::SpriteImage& sprite : content::PaintSprites()) {
        for (std::size_t k = 0; k < sprite.rgba.size(); k += 4) {
            // A premultiplied channel cannot exceed its alpha, so a fully clear pixel must be zero
            // throughout.
            ASSERT_LE(sprite.rgba[k], sprite.rgba[k + 3]) << sprite.name;
            ASSERT_LE(sprite.rgba[k + 1], sprite.rgba[k + 3]) << sprite.name;
            ASSERT_LE(sprite.rgba[k + 2], sprite.rgba[k + 3]) << sprite.name;
        }
    }
}

TEST(Sprites, TheRingIsHollowAndTheCircleFull) {
    const auto sprites = content::PaintSprites();
    EXPECT_EQ(AlphaAt(*Find(sprites, "ring"), 0.5f, 0.5f), 0);
    EXPECT_EQ(AlphaAt(*Find(sprites, "circle"), 0.5f, 0.5f), 255);
    EXPECT_EQ(AlphaAt(*Find(sprites, "coin"), 0.5f, 0.5f), 255);
}

} // namespace
