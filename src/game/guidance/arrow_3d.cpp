/*
 * Registers the scene's arrow as it wakes and turns a height into a purely vertical offset.
 */
#include "game/guidance/arrow_3d.h"

namespace game {

void Arrow3D::Awake() {
    instance = SelfRef<Arrow3D>();
    GuidanceMarker::Awake();
}

void Arrow3D::Show(engine::Transform& point, float offset) { ShowAt(point, engine::Vector3(0.0f, offset, 0.0f)); }

} // namespace game
