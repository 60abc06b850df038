#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Canvas;
class Runtime;

// The enabled canvases, in the order they are hit (topmost first), and the screen that overlay
// canvases cover. The platform reports the screen size here; tests set it by hand.
class CanvasRegistry {
public:
    explicit CanvasRegistry(Runtime& runtime);

    [[nodiscard]] Vector2 ScreenSize() const { return screenSize; }
    // Refits every canvas. A size with a side of zero or less (a minimised window) is refused and
    // false is returned: canvases keep the last usable size instead of dividing by zero.
    bool SetScreenSize(const Vector2& size);

    // Topmost first; see Canvas for the order. Canvases that sit inside another are listed too.
    [[nodiscard]] const std::vector<Canvas*>& Canvases() const { return canvases; }

    // Called by canvases as they are enabled, disabled and re-sorted.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Reorder(Canvas& canvas);

private:
    // True when `a` is drawn above `b`.
    [[nodiscard]] static bool IsAbove(const Canvas& a, const Canvas& b);
    void Insert(Canvas& canvas);

    Vector2 screenSize{1080.0f, 1920.0f};
    std::vector<Canvas*> canvases;
    std::uint64_t enableCounter = 0;
};

} // namespace engine
