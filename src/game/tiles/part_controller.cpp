/*
 * Turns a value into a number of active pieces and changes just the pieces whose state differs.
 * SetValue and ResetParts store the value and call UpdateObjects, which decides for each piece and
 * passes changes through SetPart to ShowPart or HidePart. The isReset flag travels all the way
 * down and suppresses events and animations.
 */
#include "game/tiles/part_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tween_manager.h"

namespace game {

namespace {

constexpr float PopSeconds = 0.25f;

} // namespace

void PartController::SetValue(float newValue) {
    value = std::clamp(newValue, 0.0f, 100.0f);
    UpdateObjects(false);
}

void PartController::ResetParts(float newValue) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    UpdateObjects(true);
}

int PartController::ActivePartCount() const {
    return static_cast<int>(std::count_if(parts.begin(), parts.end(), [](const Part& part) { return part.isActive; }));
}

void PartController::UpdateObjects(bool isReset) {
    const int count = static_cast<int>(parts.size());
    // With 5 pieces a value of 0.5 gives 2.5, which counts as 2, or as 3 with `ceiling`.
    const float share = value * static_cast<float>(count);
    const int shownCount = static_cast<int>(ceiling ? std::ceil(share) : std::trunc(share));
    // For 8 pieces at 0.25 with `reverse`, the limit is 6, so pieces 6 and 7 are active. A value
    // above 1 makes the limit negative here, which still leaves all of them active.
    const int limit = reverse ? count - shownCount : shownCount;
    for (int i = 0; i < count; ++i) {
        Part& part = parts[static_cast<std::size_t>(i)];
        // A piece without an object keeps its old flag, and ActivePartCount goes on counting it by
        // that.
        if (!part.partObject) {
            continue;
        }
        // Without `reverse` the first parts are active, with it the last.
        const bool active = (i < limit) != reverse;
        if (active == part.isActive) {
            continue;
        }
        // The flag is set before the events go out, so a listener already finds this piece
        // counted, though not yet the later ones.
        part.isActive = active;
        SetPart(part, active != reverseActive, isReset);
    }
}

void PartController::SetPart(Part& part, bool shown, bool isReset) {
    part.tween.Kill();
    engine::GameObject& object = *part.partObject.Get();
    if (shown) {
        ShowPart(part, object, isReset);
    } else {
        HidePart(part, object, isReset);
    }
}

void PartController::ShowPart(Part& part, engine::GameObject& object, bool isReset) {
    engine::Transform& transform = object.GetTransform();
    if (!isReset) {
        OnActivePart.Invoke(transform);
    }
    object.SetActive(true);
    if (!isReset && activeAnimation) {
        // The pop starts from nothing, whatever scale a stopped hide tween left behind.
        transform.SetLocalScale(engine::Vector3(0.0f));
        part.tween = engine::TweenManager::Get().Scale(transform, 1.0f, PopSeconds).SetEase(engine::Ease::OutBack);
    } else {
        transform.SetLocalScale(engine::Vector3(1.0f));
    }
}

void PartController::HidePart(Part& part, engine::GameObject& object, bool isReset) {
    engine::Transform& transform = object.GetTransform();
    if (!isReset) {
        OnDeactivePart.Invoke(transform);
    }
    if (isReset || !passiveAnimation) {
        object.SetActive(false);
        return;
    }
    // A piece whose pop-in was cut short jumps to full size first, so that the shrinking always
    // starts from 1.
    transform.SetLocalScale(engine::Vector3(1.0f));
    // The object stays active until the tween completes. The callback holds a reference it checks,
    // since the piece may be destroyed in the meantime.
    part.tween = engine::TweenManager::Get()
                     .Scale(transform, 0.0f, PopSeconds)
                     .SetEase(engine::Ease::InBack)
                     .OnComplete([piece = object.SelfRef()] {
                         if (engine::GameObject* live = piece.Get()) {
                             live->SetActive(false);
                         }
                     });
}

} // namespace game
