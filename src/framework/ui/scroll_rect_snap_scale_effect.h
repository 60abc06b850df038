#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Quillon::UI {

class ScrollRectSnap;

// Shrinks the items of a snapping scroll view with their distance from the viewport's centre:
// 1 at the centre, less by `scaleFactor` per thousand world units, never below `minScale`. Only the
// x and y scales change. Sits on the snap's element or below it.
class ScrollRectSnapScaleEffect : public engine::Behaviour {
public:
    [[nodiscard]] float MinScale() const { return minScale; }
    // Raised to at least 0.
    void SetMinScale(float value);
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }
    // Raised to at least 0.
    void SetScaleFactor(float value);
    // The snap found on this element or its parents, looked up on first use; null if there is none.
    [[nodiscard]] UI::ScrollRectSnap* ScrollRectSnap();

    // After the frame's other work, so that the items are scaled where the snap has just moved them.
    void LateUpdate() override;
    // Items go back to full size.
    void OnDisable() override;

private:
    float minScale = 0.5f;
    float scaleFactor = 1.0f;
    engine::Ref<UI::ScrollRectSnap> scrollRectSnap;
};

} // namespace Quillon::UI
