/*
 * Registers the scene's hand as it wakes and widens its two-dimensional offset with a zero depth.
 */
#include "game/guidance/tutorial_hand.h"

namespace game {

void TutorialHand::Awake() {
    instance = SelfRef<TutorialHand>();
    GuidanceMarker::Awake();
}

void TutorialHand::Show(engine::RectTransform& targetPoint, const engine::Vector2& offset) {
    ShowAt(targetPoint.GetTransform(), engine::Vector3(offset.x, offset.y, 0.0f));
}

} // namespace game
