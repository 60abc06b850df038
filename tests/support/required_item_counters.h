#pragma once

// Counters for requirement tests: a template of one RequiredItemDisplay (icon, count label, check
// mark) and a reader of what the counters under a layout show.

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/required_item_display.h"

namespace requirements_test {

inline engine::Template CounterTemplate() {
    return {"Counter", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto& display = root.AddComponent<game::RequiredItemDisplay>();
                engine::Scene& scene = root.GetScene();
                auto& icon = scene.CreateGameObject("Icon", &root.GetTransform()).AddComponent<engine::Image>();
                auto& count = scene.CreateGameObject("Count", &root.GetTransform()).AddComponent<engine::Text>();
                auto& check = scene.CreateGameObject("Check", &root.GetTransform()).AddComponent<engine::Image>();
                display.icon = icon.SelfRef<engine::Image>();
                display.countText = count.SelfRef<engine::Text>();
                display.approvalImage = check.SelfRef<engine::Image>();
            }};
}

// What each counter under `layout` shows, in child order: its icon's sprite, then the count, or a tick
// once its check mark shows instead (e.g. "wood 5", "stone ✓").
inline std::vector<std::string> Counters(const engine::RectTransform& layout) {
    std::vector<std::string> shown;
    const engine::Transform& parent = layout.GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        const engine::GameObject& child = parent.GetChild(i).GetGameObject();
        const auto* display = child.GetComponent<game::RequiredItemDisplay>();
        if (display == nullptr || child.IsDestroyed()) {
            continue;
        }
        const bool ticked = display->approvalImage.Get()->IsEnabled();
        EXPECT_EQ(ticked, !display->countText.Get()->IsEnabled()) << "the tick shows instead of the count";
        shown.push_back(display->icon.Get()->Sprite() + " " +
                        (ticked ? std::string("✓") : display->countText.Get()->GetText()));
    }
    return shown;
}

} // namespace requirements_test
