#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

// A bar over a building that fills as a cycle goes on, shown only while the building produces. It
// sits on the bar's root object, which it switches on and off; the look is the scene's.
class ProgressBar : public engine::Behaviour {
public:
    // Set in the scene: a filled image whose fill amount is the share done.
    engine::Ref<engine::Image> fill;

    void SetShown(bool shown);
    [[nodiscard]] bool IsShown() const;
    // Kept within 0 to 1.
    void SetProgress(float share);
    [[nodiscard]] float Progress() const;
};

} // namespace game
