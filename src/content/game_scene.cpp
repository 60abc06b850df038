/*
 * Registers the game's scene and fills it when it is loaded. Collision layers and the game data
 * come first, then the services, the bag and the upgrades, and last the islands, windows and
 * mission display, which are built from the same design data. The windows and missions are handed
 * the GameController, so it has to exist before them.
 */
#include "content/game_scene.h"

#include "content/island_builder.h"
#include "content/item_objects.h"
#include "content/item_presentation.h"
#include "content/mission_hud.h"
#include "content/windows/window_canvas.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/data/game_data_controller.h"
#include "game/items/bag_controller.h"
#include "game/progression/upgradeable_values_controller.h"
#include "game/services/game_controller.h"
#include "game/services/game_layers.h"

namespace content {

namespace {

void BuildGameScene(engine::Scene& scene, DesignData& design) {
    game::SetUpGameLayerCollisions();
    // The starting record of a new game: an empty bag, no upgrades bought, a fresh world.
    scene.CreateGameObject("GameData").AddComponent<game::GameDataController>().SetData(game::GameData{});

    auto& services = scene.CreateGameObject("GameController").AddComponent<game::GameController>();
    // The services and the bag point at the same list inside the design data, which must therefore
    // outlive the scene.
    services.itemList = &design.GetItemList();
    services.itemPresentation = &DefaultItemPresentation::Shared();
    services.CollectibleItemTemplate = CollectibleItemTemplate();
    services.PermanentCollectibleItemTemplate = PermanentCollectibleItemTemplate();

    auto& bag = scene.CreateGameObject("Bag").AddComponent<game::BagController>();
    bag.itemList = &design.GetItemList();
    bag.capacity = design.FindUpgradeableValue(BagCapacityValueName);
    // A missing value is logged and building goes on, so the scene still loads with a bag whose
    // capacity is null.
    if (bag.capacity == nullptr) {
        engine::Log::Error(std::string("design data has no upgradeable value \"") + BagCapacityValueName +
                           "\"; the bag has no capacity");
    }

    engine::GameObject& upgradesObject = scene.CreateGameObject("UpgradeableValues");
    auto& upgrades = upgradesObject.AddComponent<game::UpgradeableValuesController>();
    auto& upgradeSound = upgradesObject.AddComponent<engine::AudioSource>();
    upgradeSound.SetClip(engine::ClipSynth::Chime());
    upgrades.upgradeSound = upgradeSound.SelfRef<engine::AudioSource>();
    // Held in a local so that begin and end below come from the same container.
    const auto values = design.UpgradeableValues();
    upgrades.UpgradeableValues.assign(values.begin(), values.end());

    BuildIslands(scene, design);
    BuildWindowCanvas(scene, design, services);
    BuildMissionHud(scene, design.Missions(), services);
}

} // namespace

// Only stores the builder, which keeps `design` by reference; the design data must live as long as
// the scene can still be loaded.
void RegisterGameScenes(engine::SceneManager& scenes, DesignData& design) {
    scenes.RegisterScene(GameSceneName, [&design](engine::Scene& scene) { BuildGameScene(scene, design); });
}

} // namespace content
