#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"
#include "game/guidance/guidance_marker.h"

namespace game {

// The pointing hand on the screen during the first missions; one per scene, on a screen-space image.
class TutorialHand : public GuidanceMarker {
public:
    // The scene's hand, or null.
    [[nodiscard]] static TutorialHand* Instance() { return instance.Get(); }

    // Puts the hand on `targetPoint` moved by `offset` in screen space.
    void Show(engine::RectTransform& targetPoint, const engine::Vector2& offset);

protected:
    void Awake() override;

private:
    static inline engine::Ref<TutorialHand> instance;
};

} // namespace game
