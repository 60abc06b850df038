#pragma once

// A scene for the tests of the HUD displays: plain labels and pictures to wire into them, and an
// effect that only counts its plays.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/effects/effect_animation_base.h"

namespace hud_test {

constexpr float Frame = 1.0f / 60.0f;

class CountingEffect final : public game::EffectAnimationBase {
public:
    void Play() override { ++plays; }

    int plays = 0;
};

struct HudScene {
    // A child of `parent` with a component of type T on a rectangle.
    template <typename T>
    T& AddElement(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& element = scene.CreateGameObject(name, &parent.GetTransform());
        element.AddComponent<engine::RectTransform>();
        return element.AddComponent<T>();
    }
    engine::GameObject& AddRoot(const std::string& name) {
        engine::GameObject& root = scene.CreateGameObject(name);
        root.AddComponent<engine::RectTransform>();
        return root;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
};

} // namespace hud_test
