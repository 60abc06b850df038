/*
 * Gives the tween tests a fresh runtime per test, helpers to step it and to place objects, and
 * direct access to the tween service.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"

namespace tween_test {

constexpr float Frame = 1.0f / 60.0f;

// A runtime with one empty scene and its tween service.
class TweenTest : public ::testing::Test {
protected:
    void Steps(int frames, float seconds = Frame) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(seconds);
        }
    }

    engine::Transform& Make(const char* name, const engine::Vector3& position = engine::Vector3(0.0f)) {
        engine::Transform& transform = scene.CreateGameObject(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    // The runtime must stay declared first: members are initialised in declaration order, and the
    // scene is created through it.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Tweens");
    engine::TweenManager& tweens = engine::TweenManager::Get();
};

} // namespace tween_test
