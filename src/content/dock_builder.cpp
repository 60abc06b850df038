/*
 * Assembles jetties as scene objects and joins pairs of them with boats. BuildDock makes one jetty
 * with its walkable deck, landing spot, stop point and berth, and returns a BuiltDock holding
 * plain pointers into the scene. BuildBoatRoutes takes the collected BuiltDocks later, looks up
 * both ends of a route by island and key, and links the boat's manager with the docks, berths and
 * islands. The docks therefore have to be built before the routes, and their objects must still be
 * alive then.
 */
#include "content/dock_builder.h"

#include <algorithm>
#include <utility>

#include "content/building_models.h"
#include "content/model_parts.h"
#include "content/stop_point_look.h"
#include "engine/core/scene.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_source_mesh.h"
#include "game/boats/boat.h"
#include "game/boats/boat_manager.h"
#include "game/boats/dock_controller.h"
#include "game/interaction/stop_point.h"
#include "game/world/island_controller.h"

namespace content {

namespace {

// The jetty's deck, in its own space: it reaches +Z from the shore.
constexpr float DeckHalfWidth = 0.6f;
constexpr float DeckLength = 3.0f;
// The stop point at the jetty's end; the boat lies beside it.
constexpr float StopPointAlong = DeckLength - StopPointRadius;
// In the dock's space this is (1.3, -0.35, 2.4). The x of 1.3 lies 0.7 past the deck's edge at
// 0.6, which keeps the berth beside the deck, and the negative y puts it below deck level.
constexpr engine::Vector3 BerthOffset{1.3f, -0.35f, DeckLength - 0.6f};
// Where a boat sets its passenger down: on the deck, near the shore.
constexpr float LandingAlong = 0.8f;
constexpr float BoatDeckHeight = 0.25f;

// Hands the navigation mesh a flat rectangle, 1.2 wide and 3 long, as two triangles sharing the
// diagonal from corner 0 to corner 2. It is a child of the dock, so the dock's place and turn
// apply to it.
void AddDeckFloor(engine::GameObject& dock) {
    const float w = DeckHalfWidth;
    std::vector<engine::Vector3> vertices{{-w, 0.0f, 0.0f}, {w, 0.0f, 0.0f}, {w, 0.0f, DeckLength}, {-w, 0.0f, DeckLength}};
    // Clockwise seen from above, as floors face up.
    std::vector<int> indices{0, 3, 2, 0, 2, 1};
    engine::GameObject& floor = dock.GetScene().CreateGameObject("Deck Floor", &dock.GetTransform());
    floor.AddComponent<engine::NavMeshSourceMesh>(std::move(vertices), std::move(indices));
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, const engine::Vector3& at) {
    engine::GameObject& child = parent.GetScene().CreateGameObject(name, &parent.GetTransform());
    child.GetTransform().SetLocalPosition(at);
    return child;
}

// The result points into `docks`, so it holds only while that vector is neither resized nor
// destroyed. Key and island must both match, which lets two islands use the same dock key.
const BuiltDock* FindDock(const std::vector<BuiltDock>& docks, int island, const std::string& key) {
    const auto found = std::find_if(docks.begin(), docks.end(),
                                    [&](const BuiltDock& dock) { return dock.islandIndex == island && dock.key == key; });
    return found != docks.end() ? &*found : nullptr;
}

// An unknown name gives -1. BuildBoatRoutes passes that on to FindDock, which finds nothing as
// long as docks are built with real island indices, so the route is dropped before -1 could index
// `islands`.
int IslandIndex(const std::vector<IslandDesign>& designs, const std::string& name) {
    const auto found = std::find_if(designs.begin(), designs.end(), [&](const IslandDesign& d) { return d.Name == name; });
    return found != designs.end() ? found->Index : -1;
}

} // namespace

BuiltDock BuildDock(engine::GameObject& parent, int islandIndex, const DockDesign& design) {
    engine::GameObject& dock = parent.GetScene().CreateGameObject("Dock " + design.Key, &parent.GetTransform());
    // The offset is flat, so its y becomes the dock's z; the yaw then turns the deck's +Z towards
    // the sea.
    dock.GetTransform().SetLocalPosition({design.Placement.offset.x, 0.0f, design.Placement.offset.y});
    dock.GetTransform().SetLocalEulerAngles({0.0f, design.Placement.yaw, 0.0f});
    AddModelPart(dock, "Jetty", Models::Dock());
    AddDeckFloor(dock);
    auto& controller = dock.AddComponent<game::DockController>();
    controller.dockKey = design.Key;
    controller.SpawnPoint = Child(dock, "Landing", {0.0f, 0.0f, LandingAlong}).SelfRef();
    game::StopPoint& point = BuildStopPoint(dock, game::StopPointType::InvokeEvent, {0.0f, 0.0f, StopPointAlong});
    // The listener holds a Ref and asks it again at each event, so a controller that is gone by
    // then is skipped.
    const engine::Ref<game::DockController> ref = controller.SelfRef<game::DockController>();
    point.OnEnterEvent().AddListener([ref] {
        if (game::DockController* boarding = ref.Get()) {
            boarding->Go();
        }
    });
    return {islandIndex, design.Key, &controller, &Child(dock, "Berth", BerthOffset)};
}

void BuildBoatRoutes(engine::GameObject& world, const std::vector<IslandDesign>& designs,
                     const std::vector<game::IslandController*>& islands, const std::vector<BuiltDock>& docks) {
    std::vector<std::pair<const game::DockController*, const game::DockController*>> joined;
    for (const IslandDesign& design : designs) {
        for (const BoatRouteDesign& route : design.BoatRoutes) {
            const int toIndex = IslandIndex(designs, route.ToIsland);
            const BuiltDock* from = FindDock(docks, design.Index, route.FromDock);
            const BuiltDock* to = FindDock(docks, toIndex, route.ToDock);
            // Has to come before the pair check and the wiring, which both read through these
            // pointers.
            if (from == nullptr || to == nullptr) {
                engine::Log::Error("boat route \"" + route.Key + "\": a dock it joins was not built");
                continue;
            }
            // Pairs are compared in both orders: after a route from A to B, one from B to A, or a
            // second from A to B, makes no boat. Which dock is the start is thus settled by the
            // first route listed.
            const bool alreadyJoined = std::any_of(joined.begin(), joined.end(), [&](const auto& pair) {
                return (pair.first == from->dock && pair.second == to->dock) ||
                       (pair.first == to->dock && pair.second == from->dock);
            });
            if (alreadyJoined) {
                continue;
            }
            joined.emplace_back(from->dock, to->dock);

            engine::GameObject& object = world.GetScene().CreateGameObject("Boat Route " + route.Key, &world.GetTransform());
            auto& manager = object.AddComponent<game::BoatManager>();
            engine::GameObject& hull = world.GetScene().CreateGameObject("Boat", &object.GetTransform());
            AddModelPart(hull, "Hull", Models::Boat());
            auto& boat = hull.AddComponent<game::Boat>();
            // A child of the hull, so the passenger's place travels with the boat, 0.25 above the
            // hull's origin.
            boat.BoatPoint = Child(hull, "Deck", {0.0f, BoatDeckHeight, 0.0f}).SelfRef();
            manager.boat = boat.SelfRef<game::Boat>();
            manager.startDock = from->dock->SelfRef<game::DockController>();
            manager.endDock = to->dock->SelfRef<game::DockController>();
            manager.startPoint = from->berth->SelfRef();
            manager.endPoint = to->berth->SelfRef();
            manager.startIslandIndex = design.Index;
            manager.endIslandIndex = toIndex;
            from->dock->boatManager = manager.SelfRef<game::BoatManager>();
            to->dock->boatManager = manager.SelfRef<game::BoatManager>();
            // `islands` is addressed by island index, so it needs a live controller at the index
            // of both ends. The same manager is the start for the island the route leaves and the
            // end for the one it reaches.
            islands[static_cast<std::size_t>(design.Index)]->StartBoatManager = manager.SelfRef<game::BoatManager>();
            islands[static_cast<std::size_t>(toIndex)]->EndBoatManager = manager.SelfRef<game::BoatManager>();
            manager.SetDirection(game::BoatManager::BoatDirection::StartToEnd);
        }
    }
}

} // namespace content
