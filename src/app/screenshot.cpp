#include "app/screenshot.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

namespace app {

bool SaveScreenshot(const GlApi& gl, int width, int height, const std::filesystem::path& path, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "there is no picture to save: the window has no pixels";
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run from the bottom and a PNG's from the top; the alpha channel is whatever blending
    // left in it, which a picture of the screen should not show.
    std::vector<std::uint8_t> picture(pixels.size());
    for (int row = 0; row < height; ++row) {
        std::memcpy(picture.data() + static_cast<std::size_t>(row) * rowBytes,
                    pixels.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes, rowBytes);
    }
    for (std::size_t k = 3; k < picture.size(); k += 4) {
        picture[k] = 255;
    }
    if (stbi_write_png(path.c_str(), width, height, 4, picture.data(), static_cast<int>(rowBytes)) == 0) {
        error = "the screenshot cannot be written to " + path.string();
        return false;
    }
    return true;
}

} // namespace app
