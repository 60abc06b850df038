/*
 * Fills a BotView from the live game: the player and camera, the bag, the mission, the open
 * windows and what stands or lies on the island. ReadBotView resets the flags, sets one
 * ViewFilling over the view's lists, reads HUD and mission, then walks the island's tree and last
 * the loaded scenes for loose items and boats. The island comes before the loose items because its
 * walk gathers the ground they are tested against. Lists are overwritten in place and cut to
 * length when ViewFilling is destroyed, so the view is complete only once ReadBotView returns.
 */
#include "app/bot_view.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "game/boats/boat_manager.h"
#include "game/buildings/town_hall_building.h"
#include "game/market/market_building.h"
#include "game/missions/factory_in_item_mission.h"
#include "game/missions/factory_out_item_mission.h"
#include "game/missions/fragile_object_mission.h"
#include "game/missions/get_on_the_boat_mission.h"
#include "game/missions/mission_controller.h"
#include "game/missions/sell_item_mission.h"
#include "game/missions/upgrade_upgrable_value_mission.h"
#include "game/production/factory_building.h"
#include "game/screens/missions/mission_completed_display.h"
#include "game/production/factory_required_items.h"
#include "game/production/item_genrator_building.h"
#include "game/screens/windows/market_window.h"
#include "game/screens/windows/upgrades_window.h"
#include "game/boats/dock_controller.h"
#include "game/camera/game_camera.h"
#include "game/characters/character_controller.h"
#include "game/data/game_data_controller.h"
#include "game/interaction/stop_point.h"
#include "game/items/bag_controller.h"
#include "game/items/collectible_item.h"
#include "game/items/item_stack_controller.h"
#include "game/requirements/item_requirement_controller.h"
#include "game/weapons/close_attack_ability.h"
#include "game/weapons/fragile_object.h"
#include "game/world/world_controller.h"

namespace app {

namespace {

// Items roll and fly a little past the island's last object before they settle.
constexpr float IslandMargin = 2.0f;

// Refills one list of the view from the front, reusing last frame's entries and their buffers, so
// that a frame like the last allocates nothing.
template <typename Entry>
class Refill {
public:
    explicit Refill(std::vector<Entry>& list) : list(list) {}
    // A copy would keep its own count and cut the same list a second time.
    Refill(const Refill&) = delete;
    Refill& operator=(const Refill&) = delete;
    // Drops what this frame did not reach.
    ~Refill() { list.resize(used); }

    // The entry may still hold last frame's values, so the caller must set the fields it relies
    // on. The reference lasts only until a later call grows the list. With 3 entries from last
    // frame, three calls reuse them and a fourth appends; after only two calls the destructor
    // drops the third.
    [[nodiscard]] Entry& Next() {
        if (used == list.size()) {
            list.emplace_back();
        }
        return list[used++];
    }

private:
    std::vector<Entry>& list;
    std::size_t used = 0;
};

// The ground the island's objects cover, seen from above.
struct GroundBounds {
    // The limits start inside out, so that the first point added sets all four. While no point has
    // been added, no position lies within.
    float minX = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float minZ = std::numeric_limits<float>::max();
    float maxZ = std::numeric_limits<float>::lowest();

    void Add(const engine::Vector3& point) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minZ = std::min(minZ, point.z);
        maxZ = std::max(maxZ, point.z);
    }
    // Height is ignored. With objects from x 0 to 10, an item at x 11.5 still counts and one at
    // 12.5 does not.
    [[nodiscard]] bool Contains(const engine::Vector3& point) const {
        return point.x >= minX - IslandMargin && point.x <= maxX + IslandMargin && point.z >= minZ - IslandMargin &&
               point.z <= maxZ + IslandMargin;
    }
};

// One Refill for each list of the view, alive for a single reading. A list that nothing was added
// to is emptied at the end, which is how things gone since last frame leave the view.
struct ViewFilling {
    explicit ViewFilling(BotView& view)
        : bag(view.bag), harvestables(view.harvestables), groundItems(view.groundItems),
          deliverySpots(view.deliverySpots), docks(view.docks), routes(view.routes), takeSpots(view.takeSpots),
          factories(view.factories), markets(view.markets), townHalls(view.townHalls), upgrades(view.upgrades),
          buyButtons(view.buyButtons), sellButtons(view.sellButtons) {}

    Refill<BotView::Wanted> bag;
    Refill<BotView::Harvestable> harvestables;
    Refill<BotView::GroundItem> groundItems;
    Refill<BotView::DeliverySpot> deliverySpots;
    Refill<BotView::Dock> docks;
    Refill<BotView::Route> routes;
    Refill<BotView::TakeSpot> takeSpots;
    Refill<BotView::FactorySpot> factories;
    Refill<engine::Vector3> markets;
    Refill<engine::Vector3> townHalls;
    Refill<BotView::Upgrade> upgrades;
    Refill<BotView::Button> buyButtons;
    Refill<BotView::Button> sellButtons;
};

// Without an item the name is emptied, so that a reused entry does not keep an old one; the count
// is still taken over.
void SetWanted(BotView::Wanted& entry, const game::ItemType* item, int count) {
    entry.itemName = item != nullptr ? item->ItemName : std::string();
    entry.count = count;
}

void ReadHud(BotView& view, ViewFilling& fill) {
    view.bagCount = 0;
    view.capacity = 0;
    if (game::BagController* bag = game::BagController::Instance()) {
        view.bagCount = bag->GetCount();
        view.capacity = bag->GetCapacity();
    }
    game::GameDataController* owner = game::GameDataController::Instance();
    // The counts by kind come from the game's data record, while the total above comes from the
    // bag controller. Without a record the list of kinds ends up empty.
    if (const game::GameData* record = owner != nullptr ? owner->Data() : nullptr) {
        for (const game::ItemData& entry : record->Bag.Items) {
            BotView::Wanted& carried = fill.bag.Next();
            carried.itemName = entry.ItemName;
            carried.count = entry.Count;
        }
        view.completed = static_cast<int>(record->WorldData.CompletedBuildingList.size() +
                                          record->WorldData.CompletedTileList.size());
    }
}

// A factory's input point, with the counts its boards show.
void ReadFactorySpot(const engine::GameObject& object, game::FactoryBuilding& factory, ViewFilling& fill) {
    BotView::FactorySpot& spot = fill.factories.Next();
    // The stop point's position rather than the building's, since this is where a visit to feed
    // the factory goes.
    spot.position = object.GetTransform().Position();
    SetWanted(spot.in, factory.InItem, factory.InItemCount);
    SetWanted(spot.out, factory.OutItem, factory.OutItemCount);
    spot.held = factory.FactoryData().InItemCount;
    spot.room = factory.RemainingCapacity();
}

// What the counters over a stop point's requirement still ask for.
void ReadDeliverySpot(const engine::GameObject& object, ViewFilling& fill) {
    game::ItemRequirementController* requirement = object.GetComponentInParent<game::ItemRequirementController>();
    if (requirement == nullptr) {
        return;
    }
    // A factory's input is a requirement too and has to be caught here: it goes to the factories
    // with its own counts, never to the delivery spots. One without a factory on the same object
    // is left out.
    if (dynamic_cast<game::FactoryRequiredItems*>(requirement) != nullptr) {
        if (auto* factory = requirement->GetGameObject().GetComponent<game::FactoryBuilding>()) {
            ReadFactorySpot(object, *factory, fill);
        }
        return;
    }
    BotView::DeliverySpot& spot = fill.deliverySpots.Next();
    spot.position = object.GetTransform().Position();
    // The entry's inner list is refilled in place as well, and trimmed on return, before the outer
    // list can grow and move the entry. A spot that lacks nothing stays listed with an empty
    // `wanted`.
    Refill<BotView::Wanted> wanted(spot.wanted);
    for (const game::ItemInfo& lacking : requirement->GetRequiredItems()) {
        if (lacking.Item != nullptr) {
            BotView::Wanted& entry = wanted.Next();
            entry.itemName = lacking.Item->ItemName;
            entry.count = lacking.Count;
        }
    }
}

// A pile to take from: a factory's output or a generator's crop.
void ReadTakeSpot(const engine::GameObject& object, ViewFilling& fill) {
    auto* stack = object.GetComponentInParent<game::ItemStackController>(true);
    if (stack == nullptr || stack->GetItemType() == nullptr) {
        return;
    }
    // The building is looked for on the very object that holds the stack. Only a factory or a
    // generator counts; the pile of anything else is left out.
    const engine::GameObject& building = stack->GetGameObject();
    bool producing = false;
    if (const auto* factory = building.GetComponent<game::FactoryBuilding>()) {
        producing = factory->IsProduction();
    } else if (const auto* generator = building.GetComponent<game::ItemGenratorBuilding>()) {
        producing = generator->IsMaking();
    } else {
        return;
    }
    BotView::TakeSpot& spot = fill.takeSpots.Next();
    spot.position = object.GetTransform().Position();
    spot.itemName = stack->GetItemType()->ItemName;
    // An empty pile is listed too, with count 0, so that a plan can wait there for what is being
    // made.
    spot.count = stack->GetItemCount();
    spot.producing = producing;
}

// A point that opens a window or sells: a market's or a town hall's.
void ReadServicePoint(const engine::GameObject& object, ViewFilling& fill) {
    // The market is asked for first, so a point under both is listed only as a market's. A point
    // under neither is ignored, as an InvokeEvent point may belong to something else.
    if (object.GetComponentInParent<game::MarketBuilding>() != nullptr) {
        fill.markets.Next() = object.GetTransform().Position();
    } else if (object.GetComponentInParent<game::TownHallBuilding>() != nullptr) {
        fill.townHalls.Next() = object.GetTransform().Position();
    }
}

// A rectangle's corners on the screen, lowest first.
std::pair<engine::Vector2, engine::Vector2> ScreenBounds(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return {engine::Vector2(0.0f), engine::Vector2(0.0f)};
    }
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Starts inside out, so that the first corner sets both. The extremes of all four corners give
    // the upright box around the rectangle, even when it is turned.
    engine::Vector2 low(std::numeric_limits<float>::max());
    engine::Vector2 high(std::numeric_limits<float>::lowest());
    for (const engine::Vector3& corner : corners) {
        low = glm::min(low, engine::Vector2(corner.x, corner.y));
        high = glm::max(high, engine::Vector2(corner.x, corner.y));
    }
    return {low, high};
}

// Where a finger taps a button, and whether its scroll view shows it whole enough to be tapped.
void PlaceButton(const engine::GameObject& button, BotView::Button& entry) {
    const auto [low, high] = ScreenBounds(button);
    entry.screen = 0.5f * (low + high);
    entry.visible = true;
    const auto* mask = button.GetComponentInParent<engine::RectMask>();
    if (mask == nullptr) {
        return;
    }
    const auto [viewLow, viewHigh] = ScreenBounds(mask->GetGameObject());
    entry.viewCentre = 0.5f * (viewLow + viewHigh);
    entry.viewHeight = viewHigh.y - viewLow.y;
    // Half a button's height inside the view at least, as a finger needs.
    const float margin = 0.5f * (high.y - low.y);
    // Only the vertical is tested. In a view from 100 to 400, a button from 110 to 150 has its
    // centre at 130 and a margin of 20, so it passes the bound of 120; one from 90 to 130 is
    // centred at 110 and fails.
    entry.visible = entry.screen.y >= viewLow.y + margin && entry.screen.y <= viewHigh.y - margin;
}

// Only the Opened state counts. A null panel or one in another state is not shown, which keeps its
// buttons out of the view.
[[nodiscard]] bool Shown(const Quillon::UI::UIPanel* panel) {
    return panel != nullptr && panel->State() == Quillon::UI::UIPanelState::Opened;
}

// The upgrades this island's town hall offers, as their rows show them, and the buy buttons while
// the window is open.
void ReadUpgrades(const std::string& islandName, ViewFilling& fill) {
    const game::UpgradesWindow* window = game::UpgradesWindow::Instance();
    if (window == nullptr) {
        return;
    }
    // The rows are read whether or not the window is open, so that a purchase can be planned
    // beforehand; only the buttons depend on this.
    const bool open = Shown(window->Panel());
    for (const engine::Ref<game::UpgradeableValueDisplay>& ref : window->Displays()) {
        const game::UpgradeableValueDisplay* row = ref.Get();
        const game::UpgradeableValue* value = row != nullptr ? row->GetUpgradeableValue() : nullptr;
        // A value that names no island is offered on all of them; one that names another island is
        // passed over.
        if (value == nullptr || (!value->IslandName.empty() && value->IslandName != islandName)) {
            continue;
        }
        BotView::Upgrade& upgrade = fill.upgrades.Next();
        upgrade.name = value->ValueName;
        upgrade.level = value->LevelIndex();
        upgrade.locked = value->IsLock();
        upgrade.top = value->IsMaxLevel();
        SetWanted(upgrade.price, value->LevelInfo().RequiredItemType, value->LevelInfo().RequiredItemCount);
        const engine::GameObject* button = row->upgradeButton.Get();
        if (open && button != nullptr && button->ActiveInHierarchy()) {
            BotView::Button& entry = fill.buyButtons.Next();
            // The name ties the button to its upgrade. The two lists do not run in step, since a
            // row without an active button adds none.
            entry.forName = value->ValueName;
            PlaceButton(*button, entry);
        }
    }
}

// The sell buttons of the market window's rows, while it is open.
void ReadSellButtons(ViewFilling& fill) {
    const game::MarketWindow* window = game::MarketWindow::Instance();
    if (window == nullptr || !Shown(window->Panel())) {
        return;
    }
    std::vector<game::SellItemDisplay*> rows;
    window->GetGameObject().GetComponentsInChildren(rows, false);
    for (const game::SellItemDisplay* row : rows) {
        const engine::Button* button = row->sellButton.Get();
        const game::ItemType* item = row->Item();
        if (button != nullptr && item != nullptr && button->GetGameObject().ActiveInHierarchy()) {
            BotView::Button& entry = fill.sellButtons.Next();
            entry.forName = item->ItemName;
            PlaceButton(button->GetGameObject(), entry);
        }
    }
}

using Task = BotView::Mission::Task;

// What the running mission asks of the player, read from its kind.
Task TaskOf(const game::MissionInfo& mission, BotView::Mission& seen) {
    // The first matching kind wins. A name is set only for the kinds that have one, so the others
    // rely on ReadMission having cleared both names.
    if (const auto* gather = dynamic_cast<const game::FragileObjectMission*>(&mission)) {
        seen.itemName = gather->ItemType != nullptr ? gather->ItemType->ItemName : std::string();
        return Task::Gather;
    }
    if (const auto* sell = dynamic_cast<const game::SellItemMission*>(&mission)) {
        seen.itemName = sell->TakeItemType != nullptr ? sell->TakeItemType->ItemName : std::string();
        return Task::Sell;
    }
    if (dynamic_cast<const game::FactoryInItemMission*>(&mission) != nullptr) {
        return Task::FeedFactory;
    }
    if (dynamic_cast<const game::FactoryOutItemMission*>(&mission) != nullptr) {
        return Task::TakeFromFactory;
    }
    if (dynamic_cast<const game::GetOnTheBoatMission*>(&mission) != nullptr) {
        return Task::Sail;
    }
    if (const auto* upgrade = dynamic_cast<const game::UpgradeUpgrableValueMission*>(&mission)) {
        seen.upgradeName = upgrade->UpgradeableValue != nullptr ? upgrade->UpgradeableValue->ValueName : std::string();
        return Task::Upgrade;
    }
    // Every kind not recognised above ends here. A new mission class therefore counts as building,
    // for which ChooseMissionGoal gives no goal, until it gets a test of its own.
    return Task::Build;
}

// The mission panel, the completed panel and the end of the game.
void ReadMission(BotView& view) {
    BotView::Mission& seen = view.mission;
    // Cleared ahead of the first return: the view is reused, and an ended mission must not leave
    // its task, arrow or button behind.
    seen.task = Task::None;
    seen.itemName.clear();
    seen.upgradeName.clear();
    seen.target.reset();
    view.continueButton.reset();
    view.gameEnded = false;
    game::MissionController* missions = game::MissionController::Instance();
    if (missions == nullptr) {
        return;
    }
    view.gameEnded = Shown(missions->endGamePanel.Get());
    // Read before the mission itself, because a completed mission returns early below, and that is
    // when this button is wanted.
    if (const game::MissionCompletedDisplay* completed = missions->missionCompletedDisplay.Get();
        completed != nullptr && Shown(completed->Panel()) && completed->button) {
        BotView::Button& entry = view.continueButton.emplace();
        entry.forName = "Continue";
        PlaceButton(completed->button->GetGameObject(), entry);
    }
    const game::MissionData& saved = missions->CurrentMissionData();
    seen.index = saved.MissionIndex;
    game::MissionInfo* mission = missions->CurrentMissionInfo();
    // The task stays None for a completed mission, so nothing more is done for it; its index has
    // already been noted.
    if (mission == nullptr || missions->IsCompleted()) {
        return;
    }
    seen.task = TaskOf(*mission, seen);
    seen.goal = mission->GetTargetCount();
    seen.done = saved.CompletedCount;
    if (const engine::Transform* focus = mission->GetFocusObject()) {
        seen.target = focus->Position();
    }
}

// A dock's stop point, and where its boat goes from this end of the route.
void ReadDock(const game::DockController& dock, ViewFilling& fill) {
    const game::BoatManager* route = dock.boatManager.Get();
    const auto* point = dock.GetGameObject().GetComponentInChildren<game::StopPoint>();
    if (route == nullptr || point == nullptr) {
        return;
    }
    BotView::Dock& entry = fill.docks.Next();
    entry.position = point->GetTransform().Position();
    // For a route from island 1 to island 2, the start dock gives 2 and the other gives 1. A dock
    // that is not the route's start is taken for its end.
    entry.toIsland = route->startDock.Get() == &dock ? route->endIslandIndex : route->startIslandIndex;
}

// What stands on the island: the objects to harvest, the places that want items, the docks.
void ReadStanding(const engine::GameObject& object, ViewFilling& fill) {
    if (const game::FragileObject* standing = object.GetComponent<game::FragileObject>()) {
        // An object without a reward gives nothing to gather and is left out. One cut down stays
        // listed with `live` false.
        if (standing->rewardItem != nullptr) {
            BotView::Harvestable& entry = fill.harvestables.Next();
            entry.position = object.GetTransform().Position();
            entry.itemName = standing->rewardItem->ItemName;
            entry.live = standing->IsLive();
        }
    }
    // The three component tests are independent, so an object carrying several of these is read
    // for each.
    if (const game::StopPoint* point = object.GetComponent<game::StopPoint>()) {
        switch (point->PointType()) {
        case game::StopPointType::ItemRequirement: ReadDeliverySpot(object, fill); break;
        case game::StopPointType::TakeItems: ReadTakeSpot(object, fill); break;
        case game::StopPointType::SellItems:
        case game::StopPointType::InvokeEvent: ReadServicePoint(object, fill); break;
        }
    }
    if (const game::DockController* dock = object.GetComponent<game::DockController>()) {
        ReadDock(*dock, fill);
    }
}

// What moves about the world rather than belonging to an island: the lying items (kept in pools at
// the root) and the boats. A lying item counts when it lies within `island`, if given.
void ReadLoose(const engine::GameObject& object, const GroundBounds* island, BotView& view, ViewFilling& fill) {
    if (const game::CollectibleItem* item = object.GetComponent<game::CollectibleItem>()) {
        const engine::Vector3 position = object.GetTransform().Position();
        // An item in flight is skipped, as its position is not yet where it will lie. A null
        // `island` means no ground test.
        if (item->Item() != nullptr && item->IsReady() && !item->IsFlying() &&
            (island == nullptr || island->Contains(position))) {
            BotView::GroundItem& entry = fill.groundItems.Next();
            entry.position = position;
            entry.itemName = item->Item()->ItemName;
        }
    }
    if (const game::BoatManager* route = object.GetComponent<game::BoatManager>()) {
        fill.routes.Next() = {route->startIslandIndex, route->endIslandIndex};
        // Only ever turned on here: one sailing boat is enough, and a route at rest read later
        // must not clear it. ReadBotView sets it to false beforehand.
        view.sailing = view.sailing || route->IsSailing();
    }
}

// The island's object and every active object under it. The island's ground is where the objects
// without children stand: the objects holding others may sit anywhere, even at the world's origin.
void ReadIsland(const engine::Transform& transform, GroundBounds& bounds, ViewFilling& fill) {
    const engine::GameObject& object = transform.GetGameObject();
    // Returning here leaves out the whole subtree, whose objects then neither stretch the ground
    // nor enter the lists.
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    if (transform.ChildCount() == 0) {
        bounds.Add(transform.Position());
    }
    ReadStanding(object, fill);
    for (const engine::Transform* child : transform.Children()) {
        ReadIsland(*child, bounds, fill);
    }
}

// Hands `read` each live entry of the scenes' object lists and does not go down into children
// itself. `read` must leave those lists unchanged while they are being walked.
template <typename Read>
void ForEachLiveObject(const engine::SceneManager& scenes, const Read& read) {
    for (const auto& scene : scenes.LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (!object->IsDestroyed() && object->ActiveInHierarchy()) {
                read(*object);
            }
        }
    }
}

} // namespace

void ReadBotView(const engine::SceneManager& scenes, BotView& view) {
    // The flags start afresh because the view is reused. The player's position keeps its last
    // value when there is no player, so `hasPlayer` has to be asked before it is used.
    view.hasPlayer = false;
    view.swinging = false;
    view.sailing = false;
    view.island = 0;
    if (const game::CharacterController* player = game::CharacterController::Instance()) {
        view.hasPlayer = true;
        view.player = player->GetTransform().Position();
        const auto* attack = player->GetGameObject().GetComponentInChildren<game::CloseAttackAbility>();
        view.swinging = attack != nullptr && attack->IsAttacking();
    }
    if (const game::GameCamera* camera = game::GameCamera::Instance()) {
        view.cameraForward = camera->GetTransform().Forward();
    }
    // Has to live to the end of the function: on either return its destructor cuts the lists to
    // what was read.
    ViewFilling fill(view);
    ReadHud(view, fill);
    ReadMission(view);
    game::WorldController* world = game::WorldController::Instance();
    const game::IslandController* island = world != nullptr ? world->CurrentIsland() : nullptr;
    // Without a current island each live object is read as standing and as loose in one pass, with
    // no ground test. Upgrades and sell buttons are not read, so their lists end up empty, and
    // `island` stays 0.
    if (island == nullptr) {
        ForEachLiveObject(scenes, [&](const engine::GameObject& object) {
            ReadStanding(object, fill);
            ReadLoose(object, nullptr, view, fill);
        });
        return;
    }
    view.island = world->Data().CurrentIslandIndex;
    ReadUpgrades(island->IslandName, fill);
    ReadSellButtons(fill);
    GroundBounds bounds;
    // Completes the bounds before the next pass uses them. In a single joint pass, an item met
    // early would be tested against ground still too small.
    ReadIsland(island->GetTransform(), bounds, fill);
    ForEachLiveObject(scenes, [&](const engine::GameObject& object) { ReadLoose(object, &bounds, view, fill); });
}

} // namespace app
