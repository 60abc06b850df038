#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/vector.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/ui_panel.h"
#include "game/design/item_list.h"
#include "game/design/item_presentation.h"

namespace Quillon {
class SceneObjectPool;
}

namespace game {

class CollectibleItem;

// The scene-wide game services: item lookup by name, the making of item objects, the frame rate and
// the creative mode that hides parts of the interface while the game is being filmed or authored.
class GameController : public engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -100;

    // The live game services, or null.
    [[nodiscard]] static GameController* Instance() { return instance.Get(); }

    // Set in the scene.
    engine::Ref<engine::GameObject> settingsButton;
    engine::Ref<engine::CanvasGroup> missionPanelCanvasGroup;
    engine::Ref<Quillon::UI::UIPanel> developerWindow;
    engine::Ref<engine::GameObject> creativeHand;
    bool isCreativeMode = false;
    const ItemList* itemList = nullptr;
    // Models and sounds of the item kinds; null draws and plays nothing.
    const ItemPresentation* itemPresentation = nullptr;
    // Item objects: a root carrying a CollectibleItem; the permanent one also a PermanentCollectibleItem.
    // Set them before the first drop: each item kind's pool copies the template it first saw.
    engine::Template CollectibleItemTemplate;
    engine::Template PermanentCollectibleItemTemplate;

    // Only where development settings allow it; in a player's build always false.
    [[nodiscard]] bool IsCreativeMode() const;
    // Whether the live game services are in creative mode; false without them.
    [[nodiscard]] static bool InCreativeMode() {
        const GameController* services = Instance();
        return services != nullptr && services->IsCreativeMode();
    }
    // The item definition of that name, or null.
    [[nodiscard]] const ItemType* ToItemType(const std::string& itemName) const;
    // A dropped item object at world position `pos`, started as `count` of `item` (which must outlive
    // it). Objects come from a pool per item kind, so that drops in a steady game allocate nothing.
    // Null, with an error logged, when the template is missing or carries no CollectibleItem.
    CollectibleItem* SpawnCollectibleItem(const ItemType& item, int count, const engine::Vector3& pos,
                                          bool noDestroy);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The holder of the item objects' pools, one per item kind, made with the first drop.
    [[nodiscard]] Quillon::SceneObjectPool& ItemPools();

    engine::Ref<Quillon::SceneObjectPool> itemPools;
    static inline engine::Ref<GameController> instance;
};

} // namespace game
