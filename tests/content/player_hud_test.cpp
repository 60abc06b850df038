/*
 * Builds the player's HUD on a bare player object and steps a real runtime to see the label over
 * the head, the bag count on it and the notes floating above. The fixture sets up the scene, a
 * tagged main camera and the HUD, then runs one frame, so tests start with the label already
 * turned. Tests drive the HUD through the two references its builder returns, and read results
 * from the UI components behind them. Notes are timed by counting frames until the panel has no
 * children left.
 */
#include "content/player_hud.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/animated_info.h"
#include "game/screens/collecting_item_display.h"
#include "game/screens/text_info.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

class PlayerHudTest : public testing::Test {
protected:
    // The player's 135 degree yaw differs from the camera's zero yaw, so a label that merely
    // inherited the player's rotation would fail the facing test. The HUD is a member and so is
    // built before this body gives the camera its tag and component; the step at the end is its
    // first frame with a camera to face.
    PlayerHudTest() {
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.GetTransform().SetPosition({0.0f, 12.0f, -9.0f});
        camera.GetTransform().SetEulerAngles({52.0f, 0.0f, 0.0f});
        player.GetTransform().SetEulerAngles({0.0f, 135.0f, 0.0f});
        runtime.Step(Frame);
    }

    // Steps until the panel holds no info, at most `limit` frames; the frames stepped, or -1.
    int FramesUntilEmpty(int limit) {
        // A note counts as gone once it is no longer a child of the panel. The check follows the
        // step, so a panel that is empty from the start gives 1, not 0.
        const engine::Transform& notes = hud.animatedInfoPanel->GetTransform();
        for (int frames = 1; frames <= limit; ++frames) {
            runtime.Step(Frame);
            if (notes.ChildCount() == 0) {
                return frames;
            }
        }
        return -1;
    }

    // Declaration order matters here: the scene comes from the runtime, the objects from the scene
    // and the HUD from the player. The runtime is also destroyed after the members that refer into
    // it.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    engine::GameObject& camera = scene.CreateGameObject("Main Camera");
    engine::GameObject& player = scene.CreateGameObject("Player");
    content::PlayerHud hud = content::BuildPlayerHud(player);
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    game::ItemType stone{.ItemIcon = "stone", .ItemName = "Stone"};
};

TEST_F(PlayerHudTest, TheLabelStandsOverThePlayerFacingTheCameraWhicheverWayThePlayerTurns) {
    ASSERT_NE(hud.capacityDisplay.Get(), nullptr);
    ASSERT_NE(hud.animatedInfoPanel.Get(), nullptr);
    // Relies on the builder making the label the player's first child.
    const engine::Transform& label = player.GetTransform().GetChild(0);
    ASSERT_NE(label.GetGameObject().GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(label.GetGameObject().GetComponent<engine::Canvas>()->RenderMode(), engine::CanvasRenderMode::WorldSpace);
    EXPECT_GT(label.Position().y, 1.8f);

    // Compares viewing directions, not the direction towards the camera, so the label must lie
    // parallel to the picture plane wherever the player stands on screen.
    const engine::Vector3 facing = label.Forward();
    const engine::Vector3 view = camera.GetTransform().Forward();
    EXPECT_NEAR(facing.x, view.x, 1e-4f);
    EXPECT_NEAR(facing.y, view.y, 1e-4f);
    EXPECT_NEAR(facing.z, view.z, 1e-4f);
}

TEST_F(PlayerHudTest, TheCapacityShowsOnceSetAndTurnsFromGreenToRedAsTheBagFills) {
    game::CapacityDisplay& capacity = *hud.capacityDisplay;
    const auto* shown = capacity.GetGameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Alpha(), 0.0f) << "nothing to show before the collector's first count";

    capacity.Set(0, 20);
    EXPECT_EQ(shown->Alpha(), 1.0f);
    // A copy, so the second count cannot change the colour kept from the first.
    const engine::Color empty = capacity.text->Color();
    capacity.Set(20, 20);
    const engine::Color full = capacity.text->Color();

    EXPECT_EQ(capacity.text->GetText(), "20/20");
    // Asks which channel dominates rather than for exact shades, so the palette can be tuned
    // without touching the test.
    EXPECT_GT(empty.g, empty.r);
    EXPECT_GT(full.r, full.g);
}

TEST_F(PlayerHudTest, PickUpNotesAndNoticesFloatAboveTheLabelAndGoByThemselves) {
    Quillon::UI::AnimatedInfoPanel& panel = *hud.animatedInfoPanel;
    Quillon::UI::AnimatedInfo* note = panel.CreateInfo(content::CollectingItemInfoTemplate());
    ASSERT_NE(note, nullptr);
    auto* collecting = note->GetGameObject().GetComponent<game::CollectingItemDisplay>();
    ASSERT_NE(collecting, nullptr);
    collecting->Set(wood, 3);
    EXPECT_EQ(collecting->icon->Sprite(), "wood");

    Quillon::UI::AnimatedInfo* notice = panel.CreateInfo(content::TextInfoTemplate());
    ASSERT_NE(notice, nullptr);
    auto* text = notice->GetGameObject().GetComponent<game::TextInfo>();
    ASSERT_NE(text, nullptr);
    text->Set("Bag is full!");
    EXPECT_GT(text->text->Color().r, text->text->Color().g) << "a notice reads as a warning";

    // No frame passes between the two CreateInfo calls, so both infos age together and the count
    // ends with the later one to leave. A timeout gives -1, which the lower bound rejects too.
    const int frames = FramesUntilEmpty(120);
    EXPECT_GT(frames, 30);
    EXPECT_LE(frames, 70);
}

TEST_F(PlayerHudTest, ANoteBackFromItsPoolStartsOverWithTheNewItemAndNothingOfItsLastLife) {
    Quillon::UI::AnimatedInfoPanel& panel = *hud.animatedInfoPanel;
    const engine::Template noteTemplate = content::CollectingItemInfoTemplate();
    Quillon::UI::AnimatedInfo* first = panel.CreateInfo(noteTemplate);
    ASSERT_NE(first, nullptr);
    first->GetGameObject().GetComponent<game::CollectingItemDisplay>()->Set(wood, 3);
    ASSERT_GT(FramesUntilEmpty(120), 0);
    // Taken from the first life and read in the second, which works because the second CreateInfo
    // is asserted to return the same object.
    const engine::Transform& body = first->GetTransform().GetChild(0);
    ASSERT_LT(first->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0.2f) << "it faded out";

    Quillon::UI::AnimatedInfo* again = panel.CreateInfo(noteTemplate);
    ASSERT_EQ(again, first) << "the ended note is taken again";
    auto* display = again->GetGameObject().GetComponent<game::CollectingItemDisplay>();
    display->Set(stone, 12);
    // One frame lets the animation write its opening values. The low alpha seen at the end of the
    // first life proves that the 1.0 below is a reset and not a leftover.
    runtime.Step(Frame);
    EXPECT_EQ(display->countText->GetText(), "+12");
    EXPECT_EQ(display->icon->Sprite(), "stone");
    EXPECT_FLOAT_EQ(again->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_LT(body.LocalScale().x, 0.9f) << "it pops up from small again";
    EXPECT_LT(body.LocalPosition().y, 10.0f) << "it rises from the label again";
    // Same bounds as for a fresh note; one that kept its old age would leave too early.
    const int frames = FramesUntilEmpty(120);
    EXPECT_GT(frames, 30) << "a whole life";
    EXPECT_LE(frames, 70);
}

} // namespace
