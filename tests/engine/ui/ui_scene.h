#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

inline void ExpectNear(const engine::Vector2& actual, const engine::Vector2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const engine::Rect& actual, const engine::Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// An orthographic camera looking along +z from its object: one world unit is `pixelsPerUnit`
// screen pixels, and the screen's centre looks through the camera's position.
class OrthoCamera : public engine::EventCamera {
public:
    engine::Vector2 screenSize{1080.0f, 1920.0f};
    float pixelsPerUnit = 100.0f;

    [[nodiscard]] engine::ScreenRay ScreenPointToRay(const engine::Vector2& screenPoint) const override {
        const engine::Vector2 offset = (screenPoint - screenSize * 0.5f) / pixelsPerUnit;
        return {GetTransform().Position() + engine::Vector3(offset, 0.0f), engine::Vectors::Forward};
    }
    [[nodiscard]] engine::Vector3 WorldToScreenPoint(const engine::Vector3& worldPoint) const override {
        const engine::Vector3 local = worldPoint - GetTransform().Position();
        return {local.x * pixelsPerUnit + screenSize.x * 0.5f, local.y * pixelsPerUnit + screenSize.y * 0.5f, local.z};
    }
};

// Where a UI element goes, relative to its parent's rectangle.
struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 anchoredPosition{0.0f, 0.0f};
    engine::Vector2 sizeDelta{100.0f, 100.0f};
};

// A fixed-size placement centred `position` from the middle of the parent.
inline Placement At(const engine::Vector2& position, const engine::Vector2& size) {
    Placement placement;
    placement.anchoredPosition = position;
    placement.sizeDelta = size;
    return placement;
}

// A runtime with one scene, a 1080 × 1920 screen and an event system. The screen matches the
// canvases' reference resolution, so canvas units are screen pixels unless a test changes it.
struct UiScene {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Ui");
    engine::CanvasRegistry& registry = runtime.Service<engine::CanvasRegistry>();
    engine::EventSystem& events = runtime.Service<engine::EventSystem>();

    engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.AddComponent<engine::RectTransform>();
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    engine::RectTransform& Element(const std::string& name, engine::Component& parent, const Placement& placement) {
        engine::GameObject& object = scene.CreateGameObject(name, &parent.GetTransform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(placement.anchorMin, placement.anchorMax);
        rect.SetPivot(placement.pivot);
        rect.SetSizeDelta(placement.sizeDelta);
        rect.SetAnchoredPosition(placement.anchoredPosition);
        return rect;
    }

    // A UI element with component T on it.
    template <typename T>
    T& Add(const std::string& name, engine::Component& parent, const Placement& placement) {
        return Element(name, parent, placement).GetGameObject().AddComponent<T>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(1.0f / 60.0f);
        }
    }

    void Tap(const engine::Vector2& position, int pointerId = 0) {
        events.InjectPointerDown(position, pointerId);
        events.InjectPointerUp(position, pointerId);
    }
};

// The screen pixel at the centre of an element on an unscaled overlay canvas.
inline engine::Vector2 ScreenCentre(const engine::RectTransform& rect) {
    const engine::Vector3 world = rect.GetTransform().TransformPoint(
        engine::Vector3(rect.GetRect().Center(), 0.0f));
    return {world.x, world.y};
}

// Where a child's rectangle lies in its parent's space.
inline engine::Rect BoxInParent(const engine::RectTransform& child) {
    const engine::Rect rect = child.GetRect();
    const engine::Vector3& local = child.GetTransform().LocalPosition();
    return {local.x + rect.x, local.y + rect.y, rect.width, rect.height};
}

} // namespace ui_test
