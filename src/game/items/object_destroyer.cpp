#include "game/items/object_destroyer.h"

#include "engine/tween/tween_manager.h"
#include "framework/pooling/pooled_release.h"

namespace game {

void ObjectDestroyer::Set(float delay) {
    Cancel();
    delaySeconds = delay;
    timer.Start();
}

void ObjectDestroyer::Cancel() {
    timer.Stop();
    if (shrink.IsActive()) {
        shrink.Rewind();
        shrink.Kill();
    }
}

void ObjectDestroyer::Update() {
    if (!timer.IsTimeOut(delaySeconds)) {
        return;
    }
    timer.Stop();
    engine::Transform& transform = GetTransform();
    restingScale = transform.LocalScale();
    // Captures only `this`, which keeps the callback free of heap allocation; OnDestroy kills the
    // tween before `this` could dangle.
    shrink = engine::TweenManager::Get()
                 .Scale(transform, 0.0f, ShrinkSeconds)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete([this] { Finish(); });
}

void ObjectDestroyer::OnDestroy() { shrink.Kill(); }

void ObjectDestroyer::Finish() {
    // The shrink is over; its handle must not be rewound from inside its own completion.
    shrink = engine::Tween();
    GetTransform().SetLocalScale(restingScale);
    Quillon::ReleaseObject(GetGameObject());
}

} // namespace game
