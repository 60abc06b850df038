/*
 * Ties a panel to a set of creative-mode tools. The panel's opening event leads to OnOpening,
 * which either closes the panel again or lets Init build the buttons from the item list. The two
 * button actions reach the bag and the world through the controllers' instances, and each tests
 * creative mode for itself, so a call that does not come through the open panel is held to the
 * same rule.
 */
#include "game/screens/windows/developer_window.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/ui/component_ref.h"
#include "game/items/bag_controller.h"
#include "game/world/i_world_building.h"
#include "game/screens/windows/add_item_button_display.h"
#include "game/screens/windows/i_production_completion.h"
#include "game/services/game_controller.h"
#include "game/world/world_controller.h"

namespace game {

void DeveloperWindow::Awake() {
    panel = Quillon::UI::ComponentRef<Quillon::UI::UIPanel>(GetGameObject());
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->SetEnableEscapeClose(true);
        openingListener = live->OnOpening().AddListener([this] { OnOpening(); });
    }
}

void DeveloperWindow::OnDestroy() {
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->OnOpening().RemoveListener(openingListener);
    }
}

void DeveloperWindow::OnOpening() {
    if (!GameController::InCreativeMode()) {
        if (Quillon::UI::UIPanel* live = panel.Get()) {
            live->Close(0.0f);
        }
        return;
    }
    if (!isInit) {
        Init();
    }
}

void DeveloperWindow::Init() {
    if (isInit || !GameController::InCreativeMode()) {
        return;
    }
    // Set before the list and the template are looked at, so Init makes one attempt at most: with
    // no list, or after a template without the button component, later openings build nothing
    // more.
    isInit = true;
    if (itemList == nullptr) {
        return;
    }
    // With no grid set, the buttons go directly under the window's own transform.
    engine::Transform* parent = addItemGrid ? &addItemGrid->GetTransform() : &GetTransform();
    for (const ItemType* item : itemList->Items) {
        if (item == nullptr) {
            continue;
        }
        engine::GameObject& copy = engine::Object::Instantiate(addItemButtonTemplate, parent);
        AddItemButtonDisplay* button = copy.GetComponent<AddItemButtonDisplay>();
        if (button == nullptr) {
            engine::Log::Error("DeveloperWindow: template \"" + addItemButtonTemplate.Name +
                               "\" has no AddItemButtonDisplay");
            engine::Object::Destroy(copy);
            return;
        }
        button->Init(*item);
    }
}

void DeveloperWindow::BagClear() {
    BagController* bag = BagController::Instance();
    if (bag != nullptr && GameController::InCreativeMode()) {
        bag->Clear();
    }
}

void DeveloperWindow::CompleteFactories() {
    WorldController* world = WorldController::Instance();
    if (world == nullptr || !GameController::InCreativeMode()) {
        return;
    }
    for (const std::string& key : world->BuildingKeys()) {
        // Registered buildings are components; the factory sits on the building's object.
        const auto* building = dynamic_cast<const engine::Component*>(world->Building(key));
        // A dynamic_cast of null gives null, so this skips both a key with no building and a
        // building that is not a component.
        if (building == nullptr) {
            continue;
        }
        if (auto* factory = building->GetGameObject().GetComponent<IProductionCompletion>()) {
            factory->CompleteProductions();
        }
    }
}

} // namespace game
