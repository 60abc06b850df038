#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"

namespace effects_test {

constexpr float Frame = 1.0f / 60.0f;

// A runtime with one element to animate and a seeded random stream, so shakes repeat exactly.
class EffectTest : public ::testing::Test {
protected:
    EffectTest() { engine::Random::InitState(20240611u); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // An effect on its own object that animates `body` and counts its completions.
    template <typename Effect>
    Effect& AddEffect() {
        Effect& effect = scene.CreateGameObject("Effect").AddComponent<Effect>();
        effect.body = body.SelfRef();
        effect.OnCompleted.AddListener([this] { ++completions; });
        return effect;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& body = scene.CreateGameObject("Body");
    engine::Transform& bodyTransform = body.GetTransform();
    int completions = 0;
};

} // namespace effects_test
