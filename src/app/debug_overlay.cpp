#include "app/debug_overlay.h"

#include <cstdio>

#include "engine/core/input.h"

namespace app {

namespace {

// The share of each new frame in the smoothed frame time: about half a second of frames at 60 Hz.
constexpr float Smoothing = 0.06f;

} // namespace

void DebugOverlay::Update(float frameSeconds, int drawCalls) {
    if (engine::Input::GetKeyDown(engine::Key::F3)) {
        visible = !visible;
    }
    smoothedSeconds = smoothedSeconds <= 0.0f ? frameSeconds : smoothedSeconds + (frameSeconds - smoothedSeconds) * Smoothing;
    if (!visible) {
        return;
    }
    const float fps = smoothedSeconds > 0.0f ? 1.0f / smoothedSeconds : 0.0f;
    // Formatted in place: the text's storage is reused, so an open panel allocates nothing.
    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.0f fps\n%.2f ms\n%d draw calls", static_cast<double>(fps),
                  static_cast<double>(smoothedSeconds * 1000.0f), drawCalls);
    lines[0].text.assign(buffer.data());
}

} // namespace app
