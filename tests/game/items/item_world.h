/*
 * ItemWorldTest owns what outlasts a session: the preference store, the design data and the
 * haptics recorder. A test builds an ItemSession from that design; its constructor creates and
 * wires the scene in one batch, and the session keeps plain pointers to the parts. The test then
 * acts through Drop and Steps: an item within the collector's reach flies to it and is counted in
 * the bag, and notices appear as children of the info panel, where Notices reads them. The design
 * must outlive the session, which stores addresses into it.
 */
#pragma once

// A game scene for the tests of item objects and collectors: the record's owner, the game services
// with item templates and a stand-in presentation, the player's bag (capacity 10), and a player at the
// origin whose collector volume (radius 1.2) meets item objects. Sessions can be ended and begun
// again over the same preference store, as a restart of the game would.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/recording_haptics.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/animated_info.h"
#include "framework/ui/animated_info_panel.h"
#include "game/data/game_data_controller.h"
#include "game/design/item_presentation.h"
#include "game/effects/collectible_object_jump_animation.h"
#include "game/items/bag_controller.h"
#include "game/items/collectible_item.h"
#include "game/items/lerp_target_transform.h"
#include "game/items/main_character_bag_controller.h"
#include "game/items/main_character_item_collector.h"
#include "game/items/object_destroyer.h"
#include "game/items/permanent_collectible_item.h"
#include "game/progression/bag_capacity.h"
#include "game/screens/capacity_display.h"
#include "game/screens/collecting_item_display.h"
#include "game/screens/text_info.h"
#include "game/services/game_controller.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_receiver.h"
#include "support/animated_ui.h"
#include "support/scoped_preference_store.h"

namespace items_test {

using engine::Vector3;

// The length of one simulated step, 60 to the second; StepSeconds converts with it.
constexpr float Frame = 1.0f / 60.0f;
constexpr float CollectorRadius = 1.2f;
// Given to the item template as the mover's duration, so tests can wait for an arrival by this
// value.
constexpr float FlightSeconds = 0.3f;

// Counts the models it builds, so that a test can tell a reused model from a rebuilt one.
class CountingPresentation final : public game::ItemPresentation {
public:
    static constexpr float Height = 0.4f;

    engine::GameObject* AddItemModel(const game::ItemType& item, engine::GameObject& parent) const override {
        ++built;
        // The model is an empty object whose name carries ItemObject, so a test can recognise it
        // by name, as in "Model wood".
        return &parent.GetScene().CreateGameObject("Model " + item.ItemObject, &parent.GetTransform());
    }
    [[nodiscard]] float ModelHeight(const game::ItemType& /*item*/) const override { return Height; }
    [[nodiscard]] std::shared_ptr<const engine::AudioClip> CollectionSound(const game::ItemType&) const override {
        return engine::ClipSynth::Pop();
    }

    // Mutable because AddItemModel is const, yet has to count its calls.
    mutable int built = 0;
};

// The item object: a trigger ball on the collectible layer with a ring, a body, a self-remover and a
// homing mover; with `jump` also the appearance animation, and with `permanent` the saved-entry link.
inline engine::Template ItemTemplate(bool jump, bool permanent) {
    // The lambda runs later, for each object made from the template, so it takes the flags by
    // value.
    return {"Test Item", [jump, permanent](engine::GameObject& root) {
                root.SetTag(game::CollectibleItem::ObjectTag);
                root.SetLayer(game::GameLayers::Collectible);
                engine::Scene& scene = root.GetScene();
                auto& trigger = root.AddComponent<engine::SphereCollider>(0.3f);
                trigger.SetIsTrigger(true);
                root.AddComponent<game::ObjectDestroyer>();
                root.AddComponent<game::LerpTargetTransform>().duration = FlightSeconds;
                engine::GameObject& body = scene.CreateGameObject("Body", &root.GetTransform());
                auto& item = root.AddComponent<game::CollectibleItem>();
                item.circle = scene.CreateGameObject("Circle", &root.GetTransform()).SelfRef();
                item.body = body.SelfRef();
                // Without the jump, `spawnAnimation` stays unset and a dropped item is ready at
                // once.
                if (jump) {
                    auto& animation = root.AddComponent<game::CollectibleObjectJumpAnimation>();
                    animation.body = body.SelfRef();
                    item.spawnAnimation = animation.SelfRef<game::CollectibleObjectJumpAnimation>();
                }
                if (permanent) {
                    root.AddComponent<game::PermanentCollectibleItem>();
                }
            }};
}

// A floating info that stays a second, carrying the display T over a label (and an icon).
template <typename Display>
engine::Template InfoTemplate(const std::string& infoName) {
    return {infoName, [infoName](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                // The controller has a single one-second state, and its "Show" must match the
                // trigger name given to the info below.
                root.AddComponent<engine::Animator>(test_support::TriggerController({{"Show", 1.0f}}));
                auto& info = root.AddComponent<Quillon::UI::AnimatedInfo>();
                info.SetInfoName(infoName);
                info.SetAnimationTriggerName("Show");
                engine::GameObject& label = root.GetScene().CreateGameObject("Label", &root.GetTransform());
                label.AddComponent<engine::RectTransform>();
                auto& display = root.AddComponent<Display>();
                // Display types differ in their fields. One that has `countText` also gets an
                // icon, on the same label object; another gets just `text`. The choice is made at
                // compile time, so the branch naming absent fields is not instantiated.
                if constexpr (requires { display.countText; }) {
                    display.countText = label.AddComponent<engine::Text>().SelfRef<engine::Text>();
                    display.icon = label.AddComponent<engine::Image>().SelfRef<engine::Image>();
                } else {
                    display.text = label.AddComponent<engine::Text>().SelfRef<engine::Text>();
                }
            }};
}

// Design data that outlives every session.
struct ItemDesign {
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood", .ItemObject = "wood", .ItemDestroyTime = 30.0f,
                        .Height = 0.1f, .BagSpace = 1};
    game::ItemType stone{.ItemIcon = "stone", .ItemName = "Stone", .ItemObject = "stone", .ItemDestroyTime = 30.0f,
                         .BagSpace = 1};
    game::ItemType coin{.ItemIcon = "coin", .ItemName = "Coin", .ItemObject = "coin", .ItemDestroyTime = 30.0f,
                        .BagSpace = 0};
    // The list holds the addresses of the three items above, and `capacity` holds that of
    // `levels`. A copied ItemDesign would therefore still point into the original.
    game::ItemList items{{&wood, &stone, &coin}};
    // Level 1 shrinks the bag, to put it over capacity.
    game::LevelRequirementList levels{"Bag Levels", {{10.0f, nullptr, 0}, {8.0f, nullptr, 0}}};
    game::BagCapacity capacity{"Bag Capacity", "", &levels};
    CountingPresentation presentation;
};

// One run of the game scene.
struct ItemSession {
    // `start` is the record given to the owner up front; with nothing in the store, it is the one
    // the session plays with. `jump` affects ordinary items only, as the permanent template is
    // built without it.
    explicit ItemSession(ItemDesign& design, bool jump = false, game::GameData start = {}) {
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::InitState(424242u);
        game::SetUpGameLayerCollisions();
        // Fields such as itemList and capacity are filled in after AddComponent returns, so the
        // batch stays open until the whole scene is wired.
        runtime.Scenes().BeginBatch();
        scene.CreateGameObject("GameData").AddComponent<game::GameDataController>().SetData(std::move(start));
        services = &scene.CreateGameObject("GameController").AddComponent<game::GameController>();
        services->itemList = &design.items;
        services->itemPresentation = &design.presentation;
        services->CollectibleItemTemplate = ItemTemplate(jump, false);
        services->PermanentCollectibleItemTemplate = ItemTemplate(false, true);
        bag = &scene.CreateGameObject("Bag").AddComponent<game::BagController>();
        bag->itemList = &design.items;
        bag->capacity = &design.capacity;
        panel = &scene.CreateGameObject("Infos").AddComponent<Quillon::UI::AnimatedInfoPanel>();
        player = &scene.CreateGameObject("Player");
        auto& characterBag = player->AddComponent<game::MainCharacterBagController>();
        receiver = &player->AddComponent<game::ItemReceiver>();
        capacityDisplay = &scene.CreateGameObject("Capacity").AddComponent<game::CapacityDisplay>();
        capacityDisplay->text = capacityDisplay->GetGameObject().AddComponent<engine::Text>().SelfRef<engine::Text>();
        // Comes last because AddCollector dereferences `receiver`, `panel` and `capacityDisplay`,
        // which must be set by then.
        collector = &AddCollector(*player, characterBag);
        runtime.Scenes().EndBatch();
    }

    // Adds a collector volume under the given character, so it moves along with it. The bag is the
    // caller's choice, but the receiver, panel and capacity display are the session's own,
    // whichever character is passed.
    game::MainCharacterItemCollector& AddCollector(engine::GameObject& character, game::CharacterBagController& ofBag) {
        engine::GameObject& volume = scene.CreateGameObject("Collector", &character.GetTransform());
        volume.SetLayer(game::GameLayers::Collector);
        volume.AddComponent<engine::SphereCollider>(CollectorRadius).SetIsTrigger(true);
        auto& made = volume.AddComponent<game::MainCharacterItemCollector>();
        made.bagController = ofBag.SelfRef<game::CharacterBagController>();
        made.itemReceiver = receiver->SelfRef<game::ItemReceiver>();
        made.animatedInfoPanel = panel->SelfRef<Quillon::UI::AnimatedInfoPanel>();
        made.capacityDisplay = capacityDisplay->SelfRef<game::CapacityDisplay>();
        made.textInfo = InfoTemplate<game::TextInfo>("Text");
        made.collectingItemInfo = InfoTemplate<game::CollectingItemDisplay>("Collecting");
        return made;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }
    // Adding 0.5 rounds to the nearest frame. Without it, a quotient that comes out just below a
    // whole number would lose a frame; 0.3 seconds gives 18 frames.
    void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / Frame + 0.5f)); }

    // Drops a single item and needs a working template, since the result is dereferenced. A test
    // of a failing spawn calls the service directly instead.
    game::CollectibleItem& Drop(const game::ItemType& item, const Vector3& at, bool noDestroy = false) {
        game::CollectibleItem* dropped = services->SpawnCollectibleItem(item, 1, at, noDestroy);
        EXPECT_NE(dropped, nullptr);
        return *dropped;
    }

    // The texts of the floating infos standing now, oldest first.
    [[nodiscard]] std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const engine::Transform* child : panel->GetTransform().Children()) {
            // A destroyed info can still be listed among the children, so it is passed over.
            if (child->GetGameObject().IsDestroyed()) {
                continue;
            }
            if (const auto* label = child->GetGameObject().GetComponentInChildren<engine::Text>(true)) {
                texts.push_back(label->GetText());
            }
        }
        return texts;
    }

    // Looks the record up anew on each call through the owner's instance, so it needs a session
    // whose owner still exists.
    [[nodiscard]] game::GameData& Record() const { return *game::GameDataController::Instance()->Data(); }

    engine::Runtime runtime;
    // Declared after `runtime`, which has to exist before a scene can be made from it. The
    // pointers below refer to objects living in this scene.
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    game::GameController* services = nullptr;
    game::BagController* bag = nullptr;
    Quillon::UI::AnimatedInfoPanel* panel = nullptr;
    engine::GameObject* player = nullptr;
    game::ItemReceiver* receiver = nullptr;
    game::CapacityDisplay* capacityDisplay = nullptr;
    game::MainCharacterItemCollector* collector = nullptr;
};

// The store is made before any session and outlives it: the record's owner saves when a session ends.
class ItemWorldTest : public ::testing::Test {
protected:
    ItemWorldTest() {
        auto recorder = std::make_unique<engine::RecordingHaptics>();
        // The plain pointer is taken before ownership moves to Haptics. It stays usable until the
        // destructor replaces the current haptics.
        haptics = recorder.get();
        engine::Haptics::SetCurrent(std::move(recorder));
    }
    // The current haptics are shared beyond this fixture, so the recorder is taken out again and
    // does not carry over into the next test.
    ~ItemWorldTest() override { engine::Haptics::SetCurrent(nullptr); }

    test_support::ScopedPreferenceStore store;
    ItemDesign design;
    engine::RecordingHaptics* haptics = nullptr;
};

} // namespace items_test
