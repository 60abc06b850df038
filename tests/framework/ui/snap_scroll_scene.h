#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/scroll_rect_snap.h"

namespace snap_test {

using Quillon::UI::ScrollRectSnap;

// A 300 × 300 view in the middle of the screen whose snap centres one of its content's 300 × 300
// items: laid side by side to the right of the first, or, for a vertical snap, one below the other.
// The content is anchored at the view's centre, so content anchored position -300 × i (x), or
// +300 × i (y), centres item i.
struct SnapStrip {
    explicit SnapStrip(ScrollRectSnap::Direction axis = ScrollRectSnap::Direction::Horizontal, int count = 5) {
        for (int i = 0; i < count; ++i) {
            const engine::Vector2 place = axis == ScrollRectSnap::Direction::Horizontal
                                              ? engine::Vector2(300.0f * static_cast<float>(i), 0.0f)
                                              : engine::Vector2(0.0f, -300.0f * static_cast<float>(i));
            items.push_back(&ui.Element("Item " + std::to_string(i), content, ui_test::At(place, {300, 300})));
        }
        snap.SetDirection(axis);
        snap.SetViewport(view.GetRectTransform().SelfRef<engine::RectTransform>());
        snap.SetContent(content.SelfRef<engine::RectTransform>());
    }

    [[nodiscard]] engine::Ref<engine::RectTransform> Item(int index) const {
        return items[static_cast<std::size_t>(index)]->SelfRef<engine::RectTransform>();
    }

    // Presses the view's centre, moves the pointer by each step in turn and lets go where it ended.
    // The first step must pass the drag threshold.
    void Drag(const std::vector<engine::Vector2>& steps) {
        engine::Vector2 pointer = centre;
        ASSERT_TRUE(ui.events.InjectPointerDown(pointer));
        for (const engine::Vector2& step : steps) {
            pointer += step;
            ui.events.InjectPointerMove(pointer);
        }
        ui.events.InjectPointerUp(pointer);
    }

    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    engine::Image& view = ui.Add<engine::Image>("View", canvas, ui_test::At({0, 0}, {300, 300}));
    engine::RectTransform& content = ui.Element("Content", view, ui_test::At({0, 0}, {300, 300}));
    ScrollRectSnap& snap = view.GetGameObject().AddComponent<ScrollRectSnap>();
    // Owned by the scene; valid for the test.
    std::vector<engine::RectTransform*> items;
    const engine::Vector2 centre{540.0f, 960.0f};
};

} // namespace snap_test
