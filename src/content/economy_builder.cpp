/*
 * Turns a building's design into working parts. AddEconomy picks one helper by the building's
 * kind; the helper puts the game components on `root` and the things seen or stood on under
 * `finished`, then joins the two with Refs. Where a kind trades items, they arrive at a receiver
 * and leave from a sender, and stop points mark where characters take part. The factory's smoke
 * and the town hall's window follow events instead, through listeners that check their Ref before
 * using it.
 */
#include "content/economy_builder.h"

#include <string>

#include "content/building_boards.h"
#include "content/chimney_smoke.h"
#include "content/flying_item.h"
#include "content/hud_elements.h"
#include "content/item_pile.h"
#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "content/stop_point_look.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/effects/look_to_camera.h"
#include "game/buildings/town_hall_building.h"
#include "game/guidance/pathfing_object.h"
#include "game/interaction/stop_point.h"
#include "game/market/market_building.h"
#include "game/production/factory_building.h"
#include "game/production/factory_item_stack_controller.h"
#include "game/production/factory_required_items.h"
#include "game/production/item_generator_item_stack_controller.h"
#include "game/production/item_genrator_building.h"
#include "game/production/progress_bar.h"
#include "game/screens/capacity_display.h"
#include "game/screens/item_display.h"
#include "game/storage/storage_building.h"
#include "game/storage/storage_item_stack_controller.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"
#include "game/world/map_object.h"

namespace content {

namespace {

using engine::Vector3;

// Points stand clear of the footprint: before the building (+Z) and, for a factory's output, at its
// right (+X).
constexpr float PointDistance = BuildingFootprintHalf + StopPointRadius;
// The distance is the footprint's half side of 0.8 plus the point's own radius, so the point's
// circle touches the building's edge without reaching into it.
constexpr Vector3 FrontPoint{0.0f, 0.0f, PointDistance};
constexpr Vector3 SidePoint{PointDistance, 0.0f, 0.0f};
// Where flights land and leave: about the middle of a building.
constexpr Vector3 Middle{0.0f, 1.0f, 0.0f};
constexpr int PileParts = 12;
// Workers stand this far from a storage's centre to unload: clear of its footprint and their radius.
constexpr float StorageReach = 3.2f;
// The top of the factory's chimney in its model.
constexpr Vector3 ChimneyTop{0.62f, 2.45f, -0.42f};
constexpr int SmokePuffs = 4;

// `at` is in the parent's space, so whatever is placed this way keeps its place when the building
// is moved or turned.
engine::GameObject& AddChild(engine::GameObject& parent, const std::string& name, const Vector3& at) {
    engine::GameObject& child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(at);
    return child;
}

// The sound source sits on the same child as the receiver, so it plays from where the items land.
// The caller must store the receiver in its own component, as nothing here links it to the
// building.
game::ItemReceiver& AddReceiver(engine::GameObject& finished) {
    engine::GameObject& landing = AddChild(finished, "Receiver", Middle);
    auto& receiver = landing.AddComponent<game::ItemReceiver>();
    receiver.receivedItemSound = landing.AddComponent<engine::AudioSource>().SelfRef<engine::AudioSource>();
    return receiver;
}

// `at` is where flights start. The template makes the flying items, so a sender needs nothing else
// from here; the caller links it to the component that sends.
game::ItemSender& AddSender(engine::GameObject& finished, const Vector3& at) {
    auto& sender = AddChild(finished, "Sender", at).AddComponent<game::ItemSender>();
    sender.transfaredItemTemplate = FlyingItemTemplate();
    return sender;
}

// Puffs over the chimney, shown only while the factory works.
void AddSmoke(engine::GameObject& finished, game::FactoryBuilding& factory) {
    engine::GameObject& smoke = AddChild(finished, "Smoke", ChimneyTop);
    for (int puff = 0; puff < SmokePuffs; ++puff) {
        AddModelPart(smoke, "Puff " + std::to_string(puff), Models::SmokePuff());
    }
    smoke.AddComponent<ChimneySmoke>();
    // Hidden from the start, since a new factory has not yet raised OnRunningEvent; without this
    // the smoke would show before any work is done.
    smoke.SetActive(false);
    // Both listeners keep a Ref to the smoke, because the factory sits on `root` while the smoke
    // is under `finished`, and one could go before the other.
    const engine::Ref<engine::GameObject> shown = smoke.SelfRef();
    factory.OnRunningEvent.AddListener([shown] {
        if (engine::GameObject* puffs = shown.Get()) {
            puffs->SetActive(true);
        }
    });
    factory.OnStopEvent.AddListener([shown] {
        if (engine::GameObject* puffs = shown.Get()) {
            puffs->SetActive(false);
        }
    });
}

// Wires three components on `root`: the factory itself, the requirement that takes input through
// the receiver, and the stack controller that gives output through the sender. Input has its point
// in front and output its point at the side, so that a character standing at one is not also at
// the other.
void AddFactory(engine::GameObject& root, engine::GameObject& finished, const BuildingDesign& design) {
    game::ItemReceiver& receiver = AddReceiver(finished);
    auto& factory = root.AddComponent<game::FactoryBuilding>();
    factory.InItem = design.InItem;
    factory.InItemCount = design.InItemCount;
    factory.OutItem = design.OutItem;
    factory.OutItemCount = design.OutItemCount;
    factory.productionTime = design.ProductionTime;
    factory.capacity = design.Capacity;
    factory.inItemDisplay = BuildItemBoard(finished, "Input Board", {0.0f, 2.6f, 1.0f}).SelfRef<game::ItemDisplay>();
    factory.outItemDisplay = BuildItemBoard(finished, "Output Board", {1.4f, 1.9f, 0.0f}).SelfRef<game::ItemDisplay>();
    factory.proggressbar = BuildProgressBoard(finished, {0.0f, 3.4f, 0.0f}).SelfRef<game::ProgressBar>();
    // Shared by the pile and the sender. The sender ends up at (1.35, 0.4, -0.95), a little above
    // the pile's base, so products fly off from where they are stacked; moving the pile moves
    // both.
    const Vector3 pileAt{1.35f, 0.0f, -0.95f};
    // A design may come without an output item, so the pointer is tested before its model name is
    // read.
    const std::string look = design.OutItem != nullptr ? design.OutItem->ItemObject : std::string();
    factory.itemStackPartController = BuildItemPile(finished, look, pileAt, PileParts).SelfRef<game::PartController>();
    AddSmoke(finished, factory);

    // The input side: the requirement is tied to the receiver made at the top, and its stop point
    // is of the ItemRequirement type.
    auto& requirement = root.AddComponent<game::FactoryRequiredItems>();
    requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
    BuildStopPoint(finished, game::StopPointType::ItemRequirement, FrontPoint);

    auto& stack = root.AddComponent<game::FactoryItemStackController>();
    stack.itemSender = AddSender(finished, pileAt + Vector3(0.0f, 0.4f, 0.0f)).SelfRef<game::ItemSender>();
    BuildStopPoint(finished, game::StopPointType::TakeItems, SidePoint);
}

// A generator makes items from nothing, so unlike a factory it has no receiver, no input board and
// one stop point only, in front. It also has no pile: its stock is shown by the count board alone.
void AddGenerator(engine::GameObject& root, engine::GameObject& finished, const BuildingDesign& design) {
    auto& generator = root.AddComponent<game::ItemGenratorBuilding>();
    generator.itemType = design.OutItem;
    generator.productionTime = design.ProductionTime;
    // The design's Capacity goes into `upgradableValue` here, where factory and storage take it as
    // `capacity`.
    generator.upgradableValue = design.Capacity;
    generator.capacityDisplay = BuildItemBoard(finished, "Count Board", {0.0f, 2.2f, 0.0f}).SelfRef<game::ItemDisplay>();
    generator.progressBar = BuildProgressBoard(finished, {0.0f, 2.9f, 0.0f}).SelfRef<game::ProgressBar>();
    auto& stack = root.AddComponent<game::ItemGeneratorItemStackController>();
    stack.itemSender = AddSender(finished, {0.0f, 0.6f, 0.3f}).SelfRef<game::ItemSender>();
    BuildStopPoint(finished, game::StopPointType::TakeItems, FrontPoint);
}

// A storage holds one kind of item, the design's InItem, which also gives the pile its look. It
// both receives and sends, but has a stop point only for taking; workers who unload find it
// through the PathfingObject and MapObject below.
void AddStorage(engine::GameObject& root, engine::GameObject& finished, const BuildingDesign& design) {
    auto& storage = root.AddComponent<game::StorageBuilding>();
    storage.capacity = design.Capacity;
    storage.itemType = design.InItem;
    const CapacityBoard board = BuildCapacityBoard(finished, {0.0f, 2.6f, 0.0f});
    storage.capacityDisplay = board.display.SelfRef<game::CapacityDisplay>();
    storage.itemIcon = board.icon.SelfRef<engine::Image>();
    // At the front left, while a factory's pile is at the back right. The sender sits 0.4 above
    // this spot, at (-1.3, 0.4, 0.95).
    const Vector3 pileAt{-1.3f, 0.0f, 0.95f};
    const std::string look = design.InItem != nullptr ? design.InItem->ItemObject : std::string();
    storage.itemStackPartController = BuildItemPile(finished, look, pileAt, PileParts).SelfRef<game::PartController>();
    storage.itemReceiver = AddReceiver(finished).SelfRef<game::ItemReceiver>();
    storage.itemSender = AddSender(finished, pileAt + Vector3(0.0f, 0.4f, 0.0f)).SelfRef<game::ItemSender>();
    // Measured from the centre, 3.2 leaves 2.4 between a worker and the nearest side of the
    // footprint at 0.8.
    root.AddComponent<game::PathfingObject>().range = StorageReach;
    // Stores the address of the one shared type object, which stays valid because that object is
    // static.
    root.AddComponent<game::MapObject>().ObjectType = &StorageMapObjectType();
    auto& stack = root.AddComponent<game::StorageItemStackController>();
    // Reuses the storage's sender, so both components send from the same spot. It has to follow
    // the assignment of storage.itemSender above, or an empty Ref would be copied.
    stack.itemSender = storage.itemSender;
    BuildStopPoint(finished, game::StopPointType::TakeItems, FrontPoint);
}

// A sign over the market that turns to the camera: icons and a text in a row.
engine::GameObject& AddSign(engine::GameObject& finished, const std::string& name) {
    engine::GameObject& sign = AddChild(finished, name, {0.0f, 2.7f, 0.0f});
    sign.AddComponent<engine::RectTransform>().SetSizeDelta({360.0f, 110.0f});
    sign.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace).SetSortingOrder(1);
    // The sign only shows things, so it must not catch pointer input meant for what lies behind
    // it.
    sign.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    sign.AddComponent<game::LookToCamera>();
    AddPicture(sign, "Back", FillParent, "pill", {0.12f, 0.1f, 0.09f, 0.62f});
    return sign;
}

// Builds both looks of the market at once, one sign for a single item and one for the window, and
// gives the market a Ref to each so it can switch between them. The two signs share one position,
// so only one should be active at a time.
void AddMarket(engine::GameObject& root, engine::GameObject& finished, const BuildingDesign& design) {
    auto& market = root.AddComponent<game::MarketBuilding>();
    market.inItem = design.InItem;
    market.inItemMultiplierCount = design.InItemCount;
    market.outItem = design.OutItem;
    market.itemReceiver = AddReceiver(finished).SelfRef<game::ItemReceiver>();
    market.itemSender = AddSender(finished, Middle).SelfRef<game::ItemSender>();
    market.stopPoint = BuildStopPoint(finished, game::StopPointType::SellItems, FrontPoint).SelfRef<game::StopPoint>();

    const engine::Color white = engine::Color::White();
    const engine::Vector2 icon{88.0f, 88.0f};
    // Single-item mode: "<input> x2 -> <payment>".
    engine::GameObject& single = AddSign(finished, "Sell Sign");
    // The row is laid out on the sign's 360 units: this icon takes 12 to 100 from the left, the
    // text is centred at 170, and the payment's icon takes 260 to 348.
    market.inItemIcon = AddPicture(single, "In Icon", {{0.0f, 0.5f}, {0.0f, 0.5f}, icon, {0.0f, 0.5f}, {12.0f, 0.0f}},
                                   "", white)
                            .SelfRef<engine::Image>();
    market.inItemMultiplierText =
        AddLabel(single, "Batch", {{0.5f, 0.5f}, {0.5f, 0.5f}, {150.0f, 100.0f}, {0.5f, 0.5f}, {-10.0f, 0.0f}}, {60})
            .SelfRef<engine::Text>();
    market.outItemIcon = AddPicture(single, "Out Icon", {{1.0f, 0.5f}, {1.0f, 0.5f}, icon, {1.0f, 0.5f}, {-12.0f, 0.0f}},
                                    "", white)
                             .SelfRef<engine::Image>();
    market.singleSellItemDisplay = single.SelfRef();
    // Window mode: the payment's icon and a word to come and choose.
    engine::GameObject& multi = AddSign(finished, "Market Sign");
    AddPicture(multi, "Coin Icon", {{0.0f, 0.5f}, {0.0f, 0.5f}, icon, {0.0f, 0.5f}, {12.0f, 0.0f}},
               design.OutItem != nullptr ? design.OutItem->ItemIcon : std::string(), white);
    // Stretched over the sign but 110 narrower and moved 55 to the right, the label covers 110 to
    // 360 and so leaves the coin, which ends at 100, uncovered.
    AddLabel(multi, "Label", {{0.0f, 0.0f}, {1.0f, 1.0f}, {-110.0f, 0.0f}, {0.5f, 0.5f}, {55.0f, 0.0f}}, {60})
        .SetText("Sell");
    market.multiSellItemDisplay = multi.SelfRef();
    // A new market starts with the single-item sign, so the other is hidden until it is wanted.
    multi.SetActive(false);
}

// Resting on the town hall's point opens the upgrades window; leaving closes it.
void AddTownHall(engine::GameObject& root, engine::GameObject& finished) {
    // The hall sits on `root` and its point under `finished`, so the listeners hold a Ref and do
    // nothing once the hall is gone.
    const engine::Ref<game::TownHallBuilding> hall =
        root.AddComponent<game::TownHallBuilding>().SelfRef<game::TownHallBuilding>();
    game::StopPoint& point = BuildStopPoint(finished, game::StopPointType::InvokeEvent, FrontPoint);
    point.OnEnterEvent().AddListener([hall] {
        if (game::TownHallBuilding* live = hall.Get()) {
            live->OnEnter();
        }
    });
    point.OnExitEvent().AddListener([hall] {
        if (game::TownHallBuilding* live = hall.Get()) {
            live->OnExit();
        }
    });
}

} // namespace

// One object for the whole program, made at the first call. Storages keep its address, so it must
// stay a single static object and not be returned by value.
const game::MapObjectType& StorageMapObjectType() {
    static const game::MapObjectType storage{"Storage"};
    return storage;
}

// Call it once for a building: each call adds a fresh set of components and children, without
// looking for earlier ones. A new kind needs its own case here, or it silently falls to the
// default and gets nothing.
void AddEconomy(engine::GameObject& root, engine::GameObject& finished, const BuildingDesign& design) {
    switch (design.Kind) {
    case BuildingKind::TownHall: AddTownHall(root, finished); break;
    case BuildingKind::Factory: AddFactory(root, finished, design); break;
    case BuildingKind::Generator: AddGenerator(root, finished, design); break;
    case BuildingKind::Storage: AddStorage(root, finished, design); break;
    case BuildingKind::Market: AddMarket(root, finished, design); break;
    default: break;
    }
}

} // namespace content
