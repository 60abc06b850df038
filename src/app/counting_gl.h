#pragma once

#include <cstdint>

#include "app/gl_api.h"

namespace app {

// An OpenGL that draws nothing and counts the calls made to it, for measuring and testing the
// renderer where there is no GPU. It answers as a healthy driver would: names count up from 1,
// shaders compile and programs link, so the renderer runs its whole path.
class CountingGl {
public:
    [[nodiscard]] static GlApi Api();
    // Calls made since the last reset, over every CountingGl table (the counter is shared).
    [[nodiscard]] static std::uint64_t Calls();
    static void ResetCalls();
};

} // namespace app
