#pragma once

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/guidance/guidance_marker.h"

namespace game {

// The floating arrow over the current mission target; one per scene. Its bobbing and turning are
// authored on a child, so this only places the object.
class Arrow3D : public GuidanceMarker {
public:
    // The scene's arrow, or null.
    [[nodiscard]] static Arrow3D* Instance() { return instance.Get(); }

    // Puts the arrow `offset` units above `point` at once, also when it already points elsewhere.
    void Show(engine::Transform& point, float offset);

protected:
    void Awake() override;

private:
    static inline engine::Ref<Arrow3D> instance;
};

} // namespace game
