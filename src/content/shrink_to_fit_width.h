#pragma once

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace content {

// Scales its element down, about its pivot, while it is wider than its parent less `margin` on each
// side: a row that grows with what it shows (the item bar, as more kinds are carried) stays on screen.
class ShrinkToFitWidth : public engine::Behaviour {
public:
    // Set in the scene.
    float margin = 16.0f;

    void LateUpdate() override {
        const auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
        const engine::Transform* parent = GetTransform().Parent();
        const auto* outer = parent != nullptr ? parent->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (rect == nullptr || outer == nullptr) {
            return;
        }
        const float width = rect->GetRect().width;
        const float room = outer->GetRect().width - 2.0f * margin;
        const float scale = width > room && width > 0.0f ? std::max(room, 0.0f) / width : 1.0f;
        GetTransform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    }
};

} // namespace content
