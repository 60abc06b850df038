/*
 * Packs pictures into one pixel buffer, left to right on shelves that follow each other down. Add
 * keeps the cursor for this, and the constructor uses it first, so the white patch takes the first
 * place. Earlier shelves are not looked at again, so room left at their ends stays empty.
 */
#include "app/ui_atlas.h"

#include <cstring>

namespace app {

namespace {

constexpr int WhiteSize = 4;

} // namespace

UiAtlas::UiAtlas(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {
    const std::vector<std::uint8_t> patch(WhiteSize * WhiteSize * 4, 255);
    const std::optional<AtlasRegion> region = Add(WhiteSize, WhiteSize, patch.data());
    // Both corners become the patch's middle, so At gives the same point for any fraction. The
    // patch covers pixels 1 to 4 each way, which puts its middle at 3 / width and 3 / height.
    const engine::Vector2 middle = region ? (region->topLeft + region->bottomRight) * 0.5f : engine::Vector2(0.0f);
    white = {middle, middle};
}

std::optional<AtlasRegion> UiAtlas::Add(int pictureWidth, int pictureHeight, const std::uint8_t* rgba) {
    if (shelfX + pictureWidth + Gutter > width) {
        shelfX = Gutter;
        shelfY += shelfHeight + Gutter;
        shelfHeight = 0;
    }
    if (pictureWidth + 2 * Gutter > width || shelfY + pictureHeight + Gutter > height) {
        return std::nullopt;
    }
    const auto rowBytes = static_cast<std::size_t>(pictureWidth) * 4;
    for (int row = 0; row < pictureHeight; ++row) {
        const std::size_t target = (static_cast<std::size_t>(shelfY + row) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(shelfX)) * 4;
        std::memcpy(pixels.data() + target, rgba + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    }
    const engine::Vector2 size(static_cast<float>(width), static_cast<float>(height));
    const AtlasRegion region{engine::Vector2(static_cast<float>(shelfX), static_cast<float>(shelfY)) / size,
                             engine::Vector2(static_cast<float>(shelfX + pictureWidth),
                                             static_cast<float>(shelfY + pictureHeight)) / size};
    shelfX += pictureWidth + Gutter;
    // The tallest picture decides where the next shelf begins, so nothing on this one reaches into
    // it.
    shelfHeight = shelfHeight > pictureHeight ? shelfHeight : pictureHeight;
    return region;
}

} // namespace app
