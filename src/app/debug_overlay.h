#pragma once

#include <array>
#include <span>

#include "engine/ui/rich_text.h"

namespace app {

// The small statistics panel that F3 shows and hides: frames per second, frame time and the draw
// calls of the last frame. The figures are smoothed over about half a second so they can be read.
class DebugOverlay {
public:
    // Once per frame, after the frame's input and before it is drawn: reads F3, and takes the
    // wall-clock length of the last frame and its draw calls.
    void Update(float frameSeconds, int drawCalls);

    [[nodiscard]] bool Visible() const { return visible; }
    void SetVisible(bool value) { visible = value; }
    // The panel's text, as one run.
    [[nodiscard]] std::span<const engine::TextRun> Runs() const { return lines; }

private:
    bool visible = false;
    float smoothedSeconds = 0.0f;
    std::array<engine::TextRun, 1> lines;
};

} // namespace app
