/*
 * Runs the default game scene at a fixed screen size and checks what the player sees and hears
 * through the interface: item counters, messages, touches and the sound of an upgrade. The tests
 * change the game through its controllers, such as the bag, then step the runtime so that the
 * interface can follow before its texts and corners are read. The fixture has already run one
 * frame when a test begins. One test looks only at the painted sprites and the item list, and
 * needs no further frame.
 */
#include "content/hud_canvas.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/content_folder.h"
#include "content/design_data_loader.h"
#include "content/game_scene.h"
#include "content/sprites.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycast_result.h"
#include "engine/ui/rect_transform.h"
#include "game/items/bag_controller.h"
#include "game/screens/in_game_info_panel.h"
#include "game/progression/upgradeable_values_controller.h"
#include "game/screens/item_displays.h"
#include "game/screens/text_info.h"
#include "support/scoped_preference_store.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr engine::Vector2 Screen{540.0f, 960.0f};

// The game scene from the default content, on a phone-sized screen.
class HudCanvasTest : public testing::Test {
protected:
    HudCanvasTest() {
        design = content::LoadGameContent(content::DefaultContentFolder()).Data;
        // EXPECT is used here because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_NE(design, nullptr);
        content::RegisterGameScenes(runtime.Scenes(), *design);
        EXPECT_TRUE(runtime.Scenes().LoadScene(content::GameSceneName));
        // Set before the first step, so that the first frame already runs at this size.
        runtime.Service<engine::CanvasRegistry>().SetScreenSize(Screen);
        runtime.Step(Frame);
    }

    [[nodiscard]] game::ItemDisplays& Bar() { return *runtime.Scenes().FindObjectOfType<game::ItemDisplays>(); }
    void Steps(int frames) {
        for (int k = 0; k < frames; ++k) {
            runtime.Step(Frame);
        }
    }

    // The order of these members matters: they are destroyed in reverse, so the runtime goes
    // before the design data its scenes were registered with, and the store goes last.
    test_support::ScopedPreferenceStore store;
    std::unique_ptr<content::DesignData> design;
    engine::Runtime runtime;
};

TEST_F(HudCanvasTest, EveryItemKindHasAnIconToShow) {
    const std::vector<content::SpriteImage> sprites = content::PaintSprites();
    auto painted = [&sprites](const std::string& name) {
        return std::ranges::any_of(sprites, [&name](const content::SpriteImage& sprite) { return sprite.name == name; });
    };
    for (const game::ItemType* item : design->GetItemList().Items) {
        EXPECT_TRUE(painted(item->ItemIcon)) << item->ItemName << " names the icon \"" << item->ItemIcon << "\"";
    }
    // The loop above reaches only the icons that items name, so these shapes are listed by hand.
    for (const char* shape : {"pill", "wide pill", "banner", "check"}) {
        EXPECT_TRUE(painted(shape)) << shape;
    }
}

TEST_F(HudCanvasTest, TheBarShowsEachCarriedKindInOrderBelowTheTopOfTheScreen) {
    game::BagController* bag = game::BagController::Instance();
    ASSERT_NE(bag, nullptr);
    // Coins go in before wood, yet wood is expected first, so the bar's order is not the order of
    // collecting.
    bag->IncreaseItem("Coin", 7);
    bag->IncreaseItem("Wood", 3);
    runtime.Step(Frame);

    const engine::Transform& bar = Bar().GetTransform();
    ASSERT_EQ(bar.ChildCount(), 2u);
    const std::array<std::pair<const char*, const char*>, 2> expected{{{"wood", "3"}, {"coin", "7"}}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto* counter = bar.GetChild(k).GetGameObject().GetComponent<game::ItemDisplay>();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->icon->Sprite(), expected[k].first);
        EXPECT_EQ(counter->countText->GetText(), expected[k].second);
        std::array<engine::Vector3, 4> corners;
        // Corner 0 is the bottom left, 1 the top left and 2 the top right, with y growing upwards.
        // On a screen 960 high, the counters must lie between 816 and 921.6.
        counter->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        // Clear of a notch or status bar, and wholly on screen.
        EXPECT_LT(corners[1].y, Screen.y * 0.96f);
        EXPECT_GT(corners[0].y, Screen.y * 0.85f);
        EXPECT_GE(corners[0].x, 0.0f);
        EXPECT_LE(corners[2].x, Screen.x);
    }
}

// However many kinds are carried, every counter stays on the screen: the bar shrinks to its width.
TEST_F(HudCanvasTest, EveryKindOfTheGameFitsOnTheBar) {
    game::BagController* bag = game::BagController::Instance();
    for (const game::ItemType* item : design->GetItemList().Items) {
        bag->IncreaseItem(item->ItemName, 1);
    }
    // Two frames pass before the corners are read, one more than for the two counters of the test
    // above.
    runtime.Step(Frame);
    runtime.Step(Frame);

    const engine::Transform& bar = Bar().GetTransform();
    ASSERT_EQ(bar.ChildCount(), design->GetItemList().Items.size());
    for (std::size_t k = 0; k < bar.ChildCount(); ++k) {
        std::array<engine::Vector3, 4> corners;
        bar.GetChild(k).GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        EXPECT_GE(corners[0].x, 0.0f) << k;
        EXPECT_LE(corners[2].x, Screen.x) << k;
    }
}

TEST_F(HudCanvasTest, TouchesGoThroughTheHudToTheJoystick) {
    game::BagController::Instance()->IncreaseItem("Wood", 3);
    // A counter and a message are put up first, so that there is something in the way that could
    // catch the touch.
    game::IInGameMessages::Show("Upgraded to level 1", engine::Color::Green(), 10);
    runtime.Step(Frame);

    std::vector<engine::RaycastResult> hits;
    for (const engine::Vector2 point : {engine::Vector2{270.0f, 920.0f}, engine::Vector2{270.0f, 650.0f},
                                        engine::Vector2{270.0f, 200.0f}}) {
        runtime.Service<engine::EventSystem>().RaycastAll(point, hits);
        // A point with no hits passes too: the rule is that nothing but the joystick area may take
        // a touch.
        for (const engine::RaycastResult& hit : hits) {
            EXPECT_EQ(hit.gameObject->Name(), "Joystick Area") << "at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(HudCanvasTest, AMessageRisesFadesAndGoesByItself) {
    // Show is called on the interface, so this makes sure that the panel read below is the one
    // that receives the message.
    ASSERT_EQ(game::IInGameMessages::Current(), game::InGameInfoPanel::Instance());
    game::IInGameMessages::Show("Upgraded to level 1", engine::Color::Green(), 10);
    runtime.Step(Frame);
    const engine::Transform& messages = game::InGameInfoPanel::Instance()->GetTransform();
    ASSERT_EQ(messages.ChildCount(), 1u);
    const engine::GameObject& message = messages.GetChild(0).GetGameObject();
    // The message's first child does the rising, while the fading is read from the group on the
    // message itself.
    const engine::Transform& body = message.GetTransform().GetChild(0);
    const float startHeight = body.LocalPosition().y;

    // One second on, the message must have risen by more than 50 and begun to fade; after another
    // second it must be gone from the panel.
    Steps(60);
    EXPECT_GT(body.LocalPosition().y, startHeight + 50.0f);
    EXPECT_LT(message.GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);

    Steps(60);
    EXPECT_EQ(messages.ChildCount(), 0u);
}

TEST_F(HudCanvasTest, BuyingAnUpgradeChimesAndSaysSoOnScreen) {
    game::BagController::Instance()->IncreaseItem("Coin", 10);
    game::UpgradeableValuesController& upgrades = *game::UpgradeableValuesController::Instance();
    game::UpgradeableValue& bagCapacity = *design->FindUpgradeableValue(content::BagCapacityValueName);
    // Bound before the purchase and read after it, so this relies on Played returning the live
    // list by reference. The cast throws if the runtime uses another audio backend.
    const auto& played =
        dynamic_cast<const engine::SilentAudioBackend&>(runtime.Service<engine::AudioSystem>().Backend()).Played();

    upgrades.Upgrade(bagCapacity);
    runtime.Step(Frame);

    // The list is not cleared beforehand, so a count of one also means that loading the scene and
    // adding the coins recorded no sound.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.back().clipName, engine::ClipSynth::Chime()->Name());
    const engine::Transform& messages = game::InGameInfoPanel::Instance()->GetTransform();
    ASSERT_EQ(messages.ChildCount(), 1u);
    EXPECT_EQ(messages.GetChild(0).GetGameObject().GetComponent<game::TextInfo>()->text->GetText(),
              "Upgraded to level 1");
}

} // namespace
