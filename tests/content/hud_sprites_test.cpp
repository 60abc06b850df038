#include "content/hud_sprites.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The tutorial hand's picture is placed by its fingertip: the tip must be where the pivot says, the
// topmost painted point of the picture, or the hand points beside its target.
TEST(HudSprites, TheHandsFingertipIsItsTopmostPointAndSitsOnItsPivot) {
    std::vector<content::SpriteImage> sprites;
    content::PaintHudSprites(sprites);
    const content::SpriteImage* hand = nullptr;
    for (const content::SpriteImage& sprite : sprites) {
        hand = sprite.name == "hand" ? &sprite : hand;
    }
    ASSERT_NE(hand, nullptr);
    int topRow = -1;
    float topMiddle = 0.0f;
    for (int y = 0; y < hand->height && topRow < 0; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < hand->width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(hand->width) + x) * 4 + 3;
            if (hand->rgba[at] > 128) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first >= 0) {
            topRow = y;
            topMiddle = (static_cast<float>(first + last) + 1.0f) * 0.5f;
        }
    }
    ASSERT_GE(topRow, 0) << "the hand is painted";
    const float tipX = content::HandTipPivot.x * static_cast<float>(hand->width);
    const float tipY = (1.0f - content::HandTipPivot.y) * static_cast<float>(hand->height);
    EXPECT_NEAR(topMiddle, tipX, 2.0f);
    EXPECT_NEAR(static_cast<float>(topRow), tipY, 3.0f);
}

} // namespace
