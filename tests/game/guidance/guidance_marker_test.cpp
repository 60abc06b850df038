/*
 * Checks the two guidance markers, an arrow that hangs over a world object and a hand that points
 * at a screen rectangle. Both hide on creation, jump to their target when shown, follow it on
 * later frames and hide on request. The arrow also hides when its target is destroyed, and
 * creative mode keeps both hidden.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/guidance/arrow_3d.h"
#include "game/guidance/tutorial_hand.h"
#include "game/services/game_controller.h"
#include "support/test_support.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class GuidanceMarkerTest : public ::testing::Test {
protected:
    engine::GameObject& Make(const char* name, const engine::Vector3& position) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    static void ExpectAt(const engine::GameObject& object, const engine::Vector3& expected) {
        EXPECT_LT(engine::Distance(object.GetTransform().Position(), expected), 1e-4f);
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    // Make uses the scene, so the scene has to be declared before these objects.
    engine::GameObject& tree = Make("Tree", engine::Vector3(3.0f, 0.0f, 4.0f));
    engine::GameObject& rock = Make("Rock", engine::Vector3(-6.0f, 1.0f, 2.0f));
    game::Arrow3D& arrow = scene.CreateGameObject("Arrow").AddComponent<game::Arrow3D>();
};

TEST_F(GuidanceMarkerTest, ArrowHidesWhenCreatedAndHangsOverItsTargetWhileShown) {
    // No frame has run yet: registering the instance and hiding both happen while the component is
    // being added.
    EXPECT_EQ(game::Arrow3D::Instance(), &arrow);
    EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());

    arrow.Show(tree.GetTransform(), 2.5f);
    EXPECT_TRUE(arrow.GetGameObject().ActiveSelf());
    // The second argument of Show is a height added to the target's own: 0 + 2.5 here, and 1 + 1 =
    // 2 for the rock below.
    ExpectAt(arrow.GetGameObject(), engine::Vector3(3.0f, 2.5f, 4.0f));

    tree.GetTransform().SetPosition(engine::Vector3(5.0f, 0.0f, 4.0f));
    runtime.Step(Frame);
    ExpectAt(arrow.GetGameObject(), engine::Vector3(5.0f, 2.5f, 4.0f));

    // A new target while shown: placed there at once, without waiting for a frame.
    arrow.Show(rock.GetTransform(), 1.0f);
    ExpectAt(arrow.GetGameObject(), engine::Vector3(-6.0f, 2.0f, 2.0f));

    arrow.Hide();
    EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());
}

TEST_F(GuidanceMarkerTest, ArrowHidesOnceItsTargetIsDestroyed) {
    arrow.Show(tree.GetTransform(), 2.0f);
    runtime.Step(Frame);
    engine::Object::Destroy(tree);
    // Two frames leave room for the destruction to take effect and for the arrow to notice it, in
    // whichever order they fall.
    runtime.Step(Frame);
    runtime.Step(Frame);
    EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());

    // Losing a target does not disable the arrow for good; the next Show brings it back.
    arrow.Show(rock.GetTransform(), 2.0f);
    EXPECT_TRUE(arrow.GetGameObject().ActiveSelf());
}

TEST_F(GuidanceMarkerTest, TutorialHandPointsAtAScreenRectangleWithItsOffset) {
    game::TutorialHand& hand = scene.CreateGameObject("Hand").AddComponent<game::TutorialHand>();
    engine::GameObject& button = Make("Button", engine::Vector3(100.0f, 200.0f, 0.0f));
    engine::RectTransform& rect = engine::RectTransform::Require(button);
    EXPECT_EQ(game::TutorialHand::Instance(), &hand);
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());

    hand.Show(rect, engine::Vector2(10.0f, -20.0f));
    EXPECT_TRUE(hand.GetGameObject().ActiveSelf());
    // Read after the RectTransform is in place, so the expectation starts from the position the
    // hand sees. The offset shifts x and y and leaves z alone.
    const engine::Vector3 expected = button.GetTransform().Position() + engine::Vector3(10.0f, -20.0f, 0.0f);
    ExpectAt(hand.GetGameObject(), expected);

    // The offset is kept while following: moving the button by 5 moves the hand by the same 5.
    button.GetTransform().Translate(engine::Vector3(5.0f, 0.0f, 0.0f));
    runtime.Step(Frame);
    ExpectAt(hand.GetGameObject(), expected + engine::Vector3(5.0f, 0.0f, 0.0f));

    hand.Hide();
    EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
}

TEST(GuidanceCreativeMode, NeitherArrowNorHandIsEverShown) {
    // Set before the runtime and the controller are created, and held until the test ends.
    const test_support::ScopedEnv creative("ISLEWRIGHT_CREATIVE", "1");
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    scene.CreateGameObject("GameController").AddComponent<game::GameController>().isCreativeMode = true;
    game::Arrow3D& arrow = scene.CreateGameObject("Arrow").AddComponent<game::Arrow3D>();
    game::TutorialHand& hand = scene.CreateGameObject("Hand").AddComponent<game::TutorialHand>();
    engine::GameObject& target = scene.CreateGameObject("Target");
    engine::RectTransform& rect = engine::RectTransform::Require(target);
    // If creative mode were off, the loop below would be testing the wrong situation, so the test
    // stops here.
    ASSERT_TRUE(game::GameController::Instance()->IsCreativeMode());

    // Show is repeated on each frame, so a marker that appeared on a later call or during a step
    // would be caught too.
    for (int frame = 0; frame < 3; ++frame) {
        arrow.Show(target.GetTransform(), 2.0f);
        hand.Show(rect, engine::Vector2(1.0f, 1.0f));
        runtime.Step(Frame);
        EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());
        EXPECT_FALSE(hand.GetGameObject().ActiveSelf());
    }
}

} // namespace
