/*
 * Steps a runtime frame by frame to check that a line's texture offset follows game time, and
 * edits its point list directly to check resizing. The offset advances by scroll speed times
 * elapsed time and wraps into one texture repeat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/line_renderer.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float Frame = 1.0f / 60.0f;

class GraphicsLineRenderer : public ::testing::Test {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::LineRenderer& line = scene.CreateGameObject("path").AddComponent<engine::LineRenderer>();
};

TEST_F(GraphicsLineRenderer, TextureOffsetScrollsWithGameTimeAndWraps) {
    line.SetTextureScrollSpeed(Vector2(-1.0f, 0.0f));
    Steps(15);
    // 15 frames are a quarter second: 0 - 0.25 wraps to 0.75.
    EXPECT_NEAR(line.TextureOffset().x, 0.75f, 1e-4f);
    Steps(60);
    // 60 more frames scroll by one whole repeat, which lands on the same offset.
    EXPECT_NEAR(line.TextureOffset().x, 0.75f, 1e-3f);
    EXPECT_FLOAT_EQ(line.TextureOffset().y, 0.0f);

    engine::Time::SetTimeScale(0.0f);
    Steps(10);
    EXPECT_NEAR(line.TextureOffset().x, 0.75f, 1e-3f);
}

TEST_F(GraphicsLineRenderer, SwitchedOffLineDoesNotScroll) {
    line.SetTextureScrollSpeed(Vector2(0.0f, 2.0f));
    line.SetEnabled(false);
    Steps(10);
    // Had it scrolled, ten frames at speed 2 would show about 0.33 in y.
    EXPECT_EQ(line.TextureOffset(), Vector2(0.0f));
}

TEST_F(GraphicsLineRenderer, PointCountKeepsTheFirstPoints) {
    const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 0, 2}};
    line.SetPositions(path);
    line.SetPositionCount(2);
    line.SetPositionCount(4);
    // Shrinking to two drops (1, 0, 2) for good, so growing to four appends zero points instead of
    // bringing it back.
    EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    line.SetPosition(3, Vector3(5, 0, 5));
    EXPECT_EQ(line.GetPosition(3), Vector3(5, 0, 5));
}

} // namespace
