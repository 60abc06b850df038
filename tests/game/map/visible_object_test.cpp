/*
 * Checks the timed show and hide of a sign through its active flag and its scale. Showing switches
 * the object on at once and grows it from 0 to 1, while hiding shrinks it first and switches it
 * off at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/map/visible_object.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class VisibleObjectTest : public ::testing::Test {
protected:
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    [[nodiscard]] float Scale() const { return sign.GetTransform().LocalScale().x; }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& sign = scene.CreateGameObject("Sign");
    game::VisibleObject& visible = sign.AddComponent<game::VisibleObject>();
};

TEST_F(VisibleObjectTest, StartsSwitchedOffAndPopsInToFullSize) {
    EXPECT_FALSE(sign.ActiveSelf());
    visible.Visible(true);
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_EQ(Scale(), 0.0f);
    Steps(12);
    EXPECT_GT(Scale(), 0.5f);
    Steps(10);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(VisibleObjectTest, PopsOutAndThenSwitchesOff) {
    visible.Visible(true);
    Steps(20);
    visible.Visible(false);
    EXPECT_EQ(Scale(), 1.0f);
    // Ten frames, 0.167 s, are still within the hide, so the object must stay active; after twenty
    // it must be off.
    Steps(10);
    EXPECT_TRUE(sign.ActiveSelf());
    Steps(10);
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(VisibleObjectTest, AHideCutShortNeverSwitchesOffTheObjectShownAgain) {
    visible.Visible(true);
    Steps(3);
    visible.Visible(false);
    Steps(3);
    visible.Visible(true);
    // Half a second is longer than a whole hide takes, so a switch-off left over from the
    // interrupted one would show up here.
    Steps(30);
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

} // namespace
