#include "app/bot_view.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/boats/boat_manager.h"
#include "game/boats/dock_controller.h"
#include "game/camera/game_camera.h"
#include "game/characters/character_controller.h"
#include "game/data/game_data_controller.h"
#include "game/interaction/stop_point.h"
#include "game/items/bag_controller.h"
#include "game/items/collectible_item.h"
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
    Refill(const Refill&) = delete;
    Refill& operator=(const Refill&) = delete;
    // Drops what this frame did not reach.
    ~Refill() { list.resize(used); }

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
    [[nodiscard]] bool Contains(const engine::Vector3& point) const {
        return point.x >= minX - IslandMargin && point.x <= maxX + IslandMargin && point.z >= minZ - IslandMargin &&
               point.z <= maxZ + IslandMargin;
    }
};

struct ViewFilling {
    explicit ViewFilling(BotView& view)
        : bag(view.bag), harvestables(view.harvestables), groundItems(view.groundItems),
          deliverySpots(view.deliverySpots), docks(view.docks), routes(view.routes) {}

    Refill<BotView::Wanted> bag;
    Refill<BotView::Harvestable> harvestables;
    Refill<BotView::GroundItem> groundItems;
    Refill<BotView::DeliverySpot> deliverySpots;
    Refill<BotView::Dock> docks;
    Refill<BotView::Route> routes;
};

void ReadHud(BotView& view, ViewFilling& fill) {
    view.bagCount = 0;
    view.capacity = 0;
    if (game::BagController* bag = game::BagController::Instance()) {
        view.bagCount = bag->GetCount();
        view.capacity = bag->GetCapacity();
    }
    game::GameDataController* owner = game::GameDataController::Instance();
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

// What the counters over a stop point's requirement still ask for.
void ReadDeliverySpot(const engine::GameObject& object, ViewFilling& fill) {
    game::ItemRequirementController* requirement = object.GetComponentInParent<game::ItemRequirementController>();
    if (requirement == nullptr) {
        return;
    }
    BotView::DeliverySpot& spot = fill.deliverySpots.Next();
    spot.position = object.GetTransform().Position();
    Refill<BotView::Wanted> wanted(spot.wanted);
    for (const game::ItemInfo& lacking : requirement->GetRequiredItems()) {
        if (lacking.Item != nullptr) {
            BotView::Wanted& entry = wanted.Next();
            entry.itemName = lacking.Item->ItemName;
            entry.count = lacking.Count;
        }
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
    entry.toIsland = route->startDock.Get() == &dock ? route->endIslandIndex : route->startIslandIndex;
}

// What stands on the island: the objects to harvest, the places that want items, the docks.
void ReadStanding(const engine::GameObject& object, ViewFilling& fill) {
    if (const game::FragileObject* standing = object.GetComponent<game::FragileObject>()) {
        if (standing->rewardItem != nullptr) {
            BotView::Harvestable& entry = fill.harvestables.Next();
            entry.position = object.GetTransform().Position();
            entry.itemName = standing->rewardItem->ItemName;
            entry.live = standing->IsLive();
        }
    }
    if (const game::StopPoint* point = object.GetComponent<game::StopPoint>()) {
        if (point->PointType() == game::StopPointType::ItemRequirement) {
            ReadDeliverySpot(object, fill);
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
        if (item->Item() != nullptr && item->IsReady() && !item->IsFlying() &&
            (island == nullptr || island->Contains(position))) {
            BotView::GroundItem& entry = fill.groundItems.Next();
            entry.position = position;
            entry.itemName = item->Item()->ItemName;
        }
    }
    if (const game::BoatManager* route = object.GetComponent<game::BoatManager>()) {
        fill.routes.Next() = {route->startIslandIndex, route->endIslandIndex};
        view.sailing = view.sailing || route->IsSailing();
    }
}

// The island's object and every active object under it. The island's ground is where the objects
// without children stand: the objects holding others may sit anywhere, even at the world's origin.
void ReadIsland(const engine::Transform& transform, GroundBounds& bounds, ViewFilling& fill) {
    const engine::GameObject& object = transform.GetGameObject();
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
    ViewFilling fill(view);
    ReadHud(view, fill);
    game::WorldController* world = game::WorldController::Instance();
    const game::IslandController* island = world != nullptr ? world->CurrentIsland() : nullptr;
    if (island == nullptr) {
        ForEachLiveObject(scenes, [&](const engine::GameObject& object) {
            ReadStanding(object, fill);
            ReadLoose(object, nullptr, view, fill);
        });
        return;
    }
    view.island = world->Data().CurrentIslandIndex;
    GroundBounds bounds;
    ReadIsland(island->GetTransform(), bounds, fill);
    ForEachLiveObject(scenes, [&](const engine::GameObject& object) { ReadLoose(object, &bounds, view, fill); });
}

} // namespace app
