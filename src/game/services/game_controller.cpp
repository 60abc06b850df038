/*
 * Hands out item objects from pools and sets up the interface for normal or creative play. A drop
 * goes through SpawnCollectibleItem, which finds or adds the pool named after the item, takes a
 * copy, places it and starts it. Start applies the creative mode to the interface once, while
 * Update asks for it again every frame before listening to the keys. Scene references are checked
 * at each use, so a scene may leave out the button, the hand, the mission panel or the developer
 * window.
 */
#include "game/services/game_controller.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "framework/pooling/pool_object.h"
#include "framework/pooling/pooled_release.h"
#include "framework/pooling/scene_object_pool.h"
#include "game/items/collectible_item.h"
#include "game/services/development_settings.h"

namespace game {


// The scene's flag is tested first, so the environment is read only when the flag is set.
bool GameController::IsCreativeMode() const { return isCreativeMode && DevelopmentSettings::CreativeModeAllowed(); }

const ItemType* GameController::ToItemType(const std::string& itemName) const {
    return itemList ? itemList->GetItem(itemName) : nullptr;
}

Quillon::SceneObjectPool* GameController::ItemPool() {
    if (!itemPools) {
        engine::GameObject& self = GetGameObject();
        engine::GameObject& holder = self.GetScene().CreateGameObject("Collectible Items", &self.GetTransform());
        itemPools = holder.AddComponent<Quillon::SceneObjectPool>().SelfRef<Quillon::SceneObjectPool>();
    }
    return itemPools.Get();
}

// Callers must be ready for null: besides the template errors, the pool itself may give no copy,
// and that case logs nothing here.
CollectibleItem* GameController::SpawnCollectibleItem(const ItemType& item, int count, const engine::Vector3& pos,
                                                      bool noDestroy) {
    if (!CollectibleItemTemplate.IsValid()) {
        engine::Log::Error("game controller has no collectible item template; no \"" + item.ItemName +
                           "\" item object is made");
        return nullptr;
    }
    Quillon::SceneObjectPool& pools = *ItemPool();
    // Pools are found by ItemName, so two item definitions with the same name would share one.
    Quillon::SceneObjectPool::Pool* pool = pools.GetPool(item.ItemName);
    if (pool == nullptr) {
        // Every copy of the template gets a PoolObject, so that it goes back here when its life ends.
        engine::Template pooled{CollectibleItemTemplate.Name,
                                [base = CollectibleItemTemplate.Build](engine::GameObject& root) {
                                    // The template builds first, so that a PoolObject it brings
                                    // along is found and no second one is added.
                                    base(root);
                                    if (root.GetComponent<Quillon::PoolObject>() == nullptr) {
                                        root.AddComponent<Quillon::PoolObject>();
                                    }
                                }};
        pool = &pools.AddPool(Quillon::SceneObjectPool::Pool(item.ItemName, std::move(pooled), 0, true));
    }
    Quillon::PoolObject* copy = pool->Take();
    if (copy == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = copy->GetGameObject();
    auto* collectible = object.GetComponent<CollectibleItem>();
    if (collectible == nullptr) {
        engine::Log::Error("collectible item template \"" + CollectibleItemTemplate.Name +
                           "\" carries no CollectibleItem");
        // The copy has already been taken from the pool, so it is released here rather than left
        // in the scene.
        Quillon::ReleaseObject(object);
        return nullptr;
    }
    // The position comes before Init, so the item starts its life at the drop point and not where
    // the copy was last.
    object.GetTransform().SetPosition(pos);
    collectible->Init(item, count, noDestroy);
    return collectible;
}

// A controller that wakes later replaces the earlier one as the live instance.
void GameController::Awake() { instance = SelfRef<GameController>(); }

void GameController::Start() {
    engine::Application::SetTargetFrameRate(60);
    // Read once for the whole set-up; switching isCreativeMode afterwards changes neither the
    // settings button nor the mission panel.
    const bool creative = IsCreativeMode();
    if (engine::GameObject* button = settingsButton.Get()) {
        button->SetActive(!creative);
    }
    if (engine::GameObject* hand = creativeHand.Get()) {
        // The hand starts hidden in both modes; H brings it up in creative mode.
        hand->SetActive(false);
    }
    if (engine::CanvasGroup* group = missionPanelCanvasGroup.Get()) {
        // Fading to 0 hides the mission panel without switching its object off.
        group->SetAlpha(creative ? 0.0f : 1.0f);
    }
}

void GameController::Update() {
    if (!IsCreativeMode()) {
        return;
    }
    if (engine::Input::GetKeyDown(engine::Key::H)) {
        if (engine::GameObject* hand = creativeHand.Get()) {
            hand->SetActive(!hand->ActiveSelf());
        }
    }
    // The developer window opens and closes at once, with no delay.
    if (engine::Input::GetKeyDown(engine::Key::D)) {
        if (Quillon::UI::UIPanel* window = developerWindow.Get()) {
            window->Switch(0.0f);
        }
    }
}

} // namespace game
