#pragma once

#include <filesystem>
#include <string>

#include "app/gl_api.h"

namespace app {

// Writes what the bound framebuffer holds, `width` × `height` pixels, to a PNG file, opaque and
// the right way up. False, with the reason in `error`, when the file cannot be written.
[[nodiscard]] bool SaveScreenshot(const GlApi& gl, int width, int height, const std::filesystem::path& path,
                                  std::string& error);

} // namespace app
