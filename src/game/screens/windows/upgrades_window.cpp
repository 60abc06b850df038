/*
 * Picks which upgrade rows show for the current island and puts the locked ones last. Awake
 * collects the rows below the window once; each opening then runs UpdateDisplays, which filters
 * them into currentDisplays, refreshes those and calls OrderDisplays. The opening listener is held
 * from OnEnable to OnDisable, and both rely on the panel found in Awake.
 */
#include "game/screens/windows/upgrades_window.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/ui/component_ref.h"
#include "game/world/island_controller.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

// The island whose rows show: empty with no world or island, which shows only the rows of every island.
const std::string& CurrentIslandName() {
    // Static, because the function returns a reference and an ordinary local string would be gone
    // by the time the caller reads it.
    static const std::string none;
    const WorldController* world = WorldController::Instance();
    const IslandController* island = world != nullptr ? world->CurrentIsland() : nullptr;
    return island != nullptr ? island->IslandName : none;
}

} // namespace

void UpgradesWindow::Awake() {
    instance = SelfRef<UpgradesWindow>();
    panel = Quillon::UI::ComponentRef<Quillon::UI::UIPanel>(GetGameObject());
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->SetEnableEscapeClose(true);
    }
    std::vector<UpgradeableValueDisplay*> found;
    GetGameObject().GetComponentsInChildren(found);
    for (UpgradeableValueDisplay* display : found) {
        displays.push_back(display->SelfRef<UpgradeableValueDisplay>());
    }
}

void UpgradesWindow::OnEnable() {
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        openingListener = live->OnOpening().AddListener([this] { UpdateDisplays(); });
    }
}

void UpgradesWindow::OnDisable() {
    if (Quillon::UI::UIPanel* live = panel.Get()) {
        live->OnOpening().RemoveListener(openingListener);
    }
}

UpgradeableValueDisplay* UpgradesWindow::FindDisplay(const UpgradeableValue& value) const {
    for (const engine::Ref<UpgradeableValueDisplay>& row : displays) {
        // Compares addresses, so the argument must be the very object the row was given, not an
        // equal copy.
        if (UpgradeableValueDisplay* live = row.Get(); live != nullptr && live->GetUpgradeableValue() == &value) {
            return live;
        }
    }
    return nullptr;
}

void UpgradesWindow::UpdateDisplays() {
    const std::string& island = CurrentIslandName();
    currentDisplays.clear();
    for (const engine::Ref<UpgradeableValueDisplay>& row : displays) {
        UpgradeableValueDisplay* live = row.Get();
        if (live == nullptr) {
            continue;
        }
        const UpgradeableValue* value = live->GetUpgradeableValue();
        const bool shown = value != nullptr && (value->IslandName.empty() || value->IslandName == island);
        live->GetGameObject().SetActive(shown);
        if (shown) {
            currentDisplays.push_back(row);
            // Must come before OrderDisplays, which sorts by the lock state that this call caches.
            live->UpdateUI();
        }
    }
    OrderDisplays();
}

void UpgradesWindow::OrderDisplays() {
    // Stable, so rows keep their collected order within each group: unlocked A, locked B, unlocked
    // C become A, C, B.
    std::stable_sort(currentDisplays.begin(), currentDisplays.end(),
                     [](const engine::Ref<UpgradeableValueDisplay>& a, const engine::Ref<UpgradeableValueDisplay>& b) {
                         return !a->IsLock() && b->IsLock();
                     });
    for (std::size_t index = 0; index < currentDisplays.size(); ++index) {
        // This relies on the list holding only rows that UpdateDisplays found live in the same
        // pass. Among rows of one parent, placing from index 0 upwards leaves those already placed
        // where they are.
        currentDisplays[index]->GetTransform().SetSiblingIndex(index);
    }
}

} // namespace game
