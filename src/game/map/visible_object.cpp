/*
 * Shows and hides an object with a short scale animation, starting hidden. One tween handle serves
 * both directions, so a new call replaces the running animation.
 */
#include "game/map/visible_object.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"

namespace game {

namespace {
constexpr float PopSeconds = 0.25f;
} // namespace

void VisibleObject::Awake() { GetGameObject().SetActive(false); }

void VisibleObject::Visible(bool value) {
    // Otherwise an unfinished hide could switch the object off just after it was shown.
    tween.Kill();
    engine::GameObject& object = GetGameObject();
    engine::Transform& transform = GetTransform();
    if (value) {
        object.SetActive(true);
        transform.SetLocalScale(engine::Vector3(0.0f));
        tween = engine::TweenManager::Get().Scale(transform, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
        return;
    }
    // Hiding starts from full size, even when it cuts a pop-in short.
    transform.SetLocalScale(engine::Vector3(1.0f));
    tween = engine::TweenManager::Get()
                .Scale(transform, 0.0f, PopSeconds)
                .SetEase(engine::Ease::InBack)
                .OnComplete([hidden = object.SelfRef()] {
                    // Held through a reference, so an object destroyed during the shrink is
                    // skipped.
                    if (engine::GameObject* live = hidden.Get()) {
                        live->SetActive(false);
                    }
                });
}

} // namespace game
