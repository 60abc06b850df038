#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// A picture the UI can show by name (an Image's sprite): rows from the top, premultiplied RGBA bytes.
struct SpriteImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Every sprite of the default game, drawn in code: the item icons the item types name ("wood",
// "stone", "coin") and the plain shapes the interface is built from ("circle", "ring"), which are
// white so that an image's colour tints them.
[[nodiscard]] std::vector<SpriteImage> PaintSprites();

} // namespace content
