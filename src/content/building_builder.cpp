/*
 * Assembles a building from its design as a tree of game objects under one root. The root carries
 * the obstacle, the controller and, for a hut, the worker's setup; the finished model is a child
 * made at once, while the construction site is only described in a template that the controller
 * keeps. When a site is created from that template, it makes its own receiver, counters, stop
 * point and pieces, and on completion it finds the finished object through its controller.
 * Barriers take the same path with other sizes, the stop point on the other side, and pieces that
 * vanish instead of appearing.
 */
#include "content/building_builder.h"

#include <string>
#include <vector>

#include "content/building_models.h"
#include "content/economy_builder.h"
#include "content/worker_character.h"
#include "content/low_poly_models.h"
#include "content/model_parts.h"
#include "content/requirement_counters.h"
#include "content/stop_point_look.h"
#include "engine/core/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "game/buildings/building_construction_controller.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/building_item_requirement_controller.h"
#include "game/buildings/construction_equipment_object.h"
#include "game/buildings/worker_hut_building.h"
#include "game/effects/scale_highlight_animation.h"
#include "game/interaction/stop_point.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"

namespace content {

namespace {

// Half the side of the square that a building covers; the obstacle and the stop point's distance
// both follow from it.
constexpr float FootprintHalf = BuildingFootprintHalf;
constexpr float ObstacleHeight = 2.0f;
// The stop point lies before the building (+Z), its ring clear of the footprint.
constexpr float StopPointDistance = FootprintHalf + StopPointRadius;
// A barrier is a long low pile across the way (along its X) that stands between two tiles; its stop
// point lies behind it (-Z), on the side it is approached from.
constexpr engine::Vector3 BarrierFootprint{3.2f, 1.2f, 0.8f};
// Half the barrier's depth, 0.4, plus the ring's radius, so that the ring just touches the pile's
// edge.
constexpr float BarrierStopPointDistance = 0.5f * BarrierFootprint.z + StopPointRadius;
constexpr float CounterHeight = 3.0f;
constexpr float GuidanceHeight = 2.2f;
constexpr float LandingHeight = 1.0f;
// The finished building swells this much once, when it is just done.
constexpr float FinishPulse = 1.15f;

// The one test for the barrier variant; size, stop point side, pieces, building type and finished
// model all depend on it.
bool IsBarrier(const BuildingDesign& design) { return design.Kind == BuildingKind::Barrier; }

game::PartController::Part PartOf(engine::GameObject& object) { return {object.SelfRef(), true, {}}; }

// The pieces that show the delivered share: a building's rise bottom-up behind a scaffold that goes
// when the first one appears; a barrier's pieces all stand at first and go from the last one.
void BuildSiteMeshes(engine::GameObject& meshes, game::PartController& parts, const BuildingDesign& design) {
    // Collected in index order, since that order decides which piece comes or goes next.
    std::vector<game::PartController::Part> pieces;
    if (IsBarrier(design)) {
        for (int piece = 0; piece < Models::BarrierPieceCount; ++piece) {
            pieces.push_back(PartOf(AddModelPart(meshes, "Piece " + std::to_string(piece), Models::BarrierPiece(piece))));
        }
        // With these flags the same controller that reveals a building's pieces takes a barrier's
        // away instead.
        parts.reverse = true;
        parts.reverseActive = true;
        parts.passiveAnimation = true;
    } else {
        for (int piece = 0; piece < Models::BuildingPieceCount; ++piece) {
            pieces.push_back(PartOf(
                AddModelPart(meshes, "Piece " + std::to_string(piece), Models::BuildingPiece(design.Kind, piece))));
        }
        parts.activeAnimation = true;
        // The scaffold hangs beside the pieces but is not in the list, so it does not count as a
        // share of the building.
        AddModelPart(meshes, "Scaffold", Models::Scaffold()).AddComponent<game::ConstructionEquipmentObject>();
    }
    parts.ceiling = IsBarrier(design);
    parts.SetParts(std::move(pieces));
}

// The function runs when a site is created, which may be long after BuildBuilding has returned, so
// it captures its own copy of the design instead of a reference.
engine::Template SiteTemplate(const BuildingDesign& design) {
    return {"Building Site", [design](engine::GameObject& root) {
                engine::Scene& scene = root.GetScene();
                engine::Transform& at = root.GetTransform();
                // Delivered items go to this separate object, one unit above the ground, which
                // also carries the sound of their arrival.
                engine::GameObject& landing = scene.CreateGameObject("Receiver", &at);
                landing.GetTransform().SetLocalPosition({0.0f, LandingHeight, 0.0f});
                auto& receiver = landing.AddComponent<game::ItemReceiver>();
                receiver.receivedItemSound = landing.AddComponent<engine::AudioSource>().SelfRef<engine::AudioSource>();

                auto& parts = root.AddComponent<game::PartController>();
                auto& site = root.AddComponent<game::BuildingConstructionController>();
                auto& requirement = root.AddComponent<game::BuildingItemRequirementController>();
                // The requirement needs the receiver, so the receiver is made first.
                requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
                // One counter for each kind of item required; the requirement is passed along so
                // that the counters can be tied to it.
                site.canvas = BuildRequirementCounters(root, requirement, design.RequiredItems.size(), CounterHeight).SelfRef();
                // Negative Z is behind the root and positive Z before it. The site's root is the
                // frame here, so the point turns with the building's facing.
                const float stopAt = IsBarrier(design) ? -BarrierStopPointDistance : StopPointDistance;
                site.stopPoint = BuildStopPoint(root, game::StopPointType::ItemRequirement, {0.0f, 0.0f, stopAt})
                                     .GetGameObject()
                                     .SelfRef();
                engine::GameObject& meshes = scene.CreateGameObject("Meshes", &at);
                site.meshes = meshes.SelfRef();
                // Guidance points over the site, between its scaffold and its counters.
                engine::GameObject& top = scene.CreateGameObject("Guidance Point", &at);
                top.GetTransform().SetLocalPosition({0.0f, GuidanceHeight, 0.0f});
                site.points.push_back(top.SelfRef());
                BuildSiteMeshes(meshes, parts, design);
                // The finished building swells once as it takes the site's place.
                site.OnCompletedEvent().AddListener([&site] {
                    // Looked up when the event fires, not when the site is built. Without a
                    // building, a finished object or a pulse on it, the site completes with no
                    // swell.
                    const game::BuildingController* building = site.Building();
                    engine::GameObject* finished = building != nullptr ? building->building.Get() : nullptr;
                    if (auto* pulse = finished != nullptr ? finished->GetComponent<game::ScaleHighlightAnimation>() : nullptr) {
                        pulse->Play();
                    }
                });
            }};
}

// A barrier gets the object without a model: the controller still has something to put in the
// site's place, but nothing is seen there once the barrier is paid for. The pulse is what the
// site's completion listener looks for, so it must sit on this very object and not on the model
// below it.
engine::GameObject& BuildFinished(engine::GameObject& root, const BuildingDesign& design) {
    engine::GameObject& finished = root.GetScene().CreateGameObject("Finished", &root.GetTransform());
    if (!IsBarrier(design)) {
        AddModelPart(finished, "Model", Models::Building(design.Kind));
    }
    auto& pulse = finished.AddComponent<game::ScaleHighlightAnimation>();
    pulse.body = finished.SelfRef();
    pulse.target = engine::Vector3(FinishPulse);
    return finished;
}

// A hut's worker comes out before it and carries to the island's storages of its kind.
void AddWorkerHut(engine::GameObject& root, const BuildingDesign& design, const DesignData& data) {
    engine::GameObject& spawn = root.GetScene().CreateGameObject("Worker Spawn", &root.GetTransform());
    // As far out as the stop point, but 0.6 to the side, so the worker does not appear in the
    // middle of the ring.
    spawn.GetTransform().SetLocalPosition({0.6f, 0.0f, StopPointDistance});
    auto& hut = root.AddComponent<game::WorkerHutBuilding>();
    hut.workerItem = design.WorkerItem;
    hut.spawnPoint = spawn.SelfRef();
    // A hut whose design names no item gets no worker template, as the lookup below needs the item
    // itself.
    if (design.WorkerItem != nullptr) {
        hut.workerControllerTemplate =
            WorkerCharacterTemplate(FindWorkerCharacterDesign(data, *design.WorkerItem, design.Key));
    }
    // Has to be the same type that the island's storages are registered under, or the worker would
    // find none to carry to.
    hut.storageType = StorageMapObjectType();
}

} // namespace

// The order matters in places: the finished object must exist before the controller can refer to
// it and before AddEconomy receives it. The site is not built here, only its template is stored.
game::BuildingController& BuildBuilding(engine::GameObject& parent, const BuildingDesign& design,
                                        const DesignData& data) {
    engine::Scene& scene = parent.GetScene();
    engine::GameObject& root = scene.CreateGameObject("Building " + design.Key, &parent.GetTransform());
    engine::Transform& transform = root.GetTransform();
    transform.SetLocalPosition(PlacementPosition(design.Placement, Models::TileRadius));
    // Only the yaw is set, so the building stays upright. Everything below is placed in the root's
    // own frame, where +Z is the front.
    transform.SetLocalEulerAngles({0.0f, design.Placement.yaw, 0.0f});

    auto& obstacle = root.AddComponent<engine::NavMeshObstacle>();
    obstacle.SetShape(engine::NavMeshObstacleShape::Box);
    const engine::Vector3 footprint = IsBarrier(design) ? BarrierFootprint
                                                          : engine::Vector3(2.0f * FootprintHalf, ObstacleHeight,
                                                                            2.0f * FootprintHalf);
    obstacle.SetSize(footprint);
    // The box is centred on this point, so it is raised by half its height to stand on the ground:
    // 0.6 for a barrier 1.2 high, 1.0 for a building 2.0 high.
    obstacle.SetCenter({0.0f, footprint.y * 0.5f, 0.0f});
    obstacle.SetCarving(true);

    auto& building = root.AddComponent<game::BuildingController>();
    building.key = design.Key;
    // The controller tells a barrier from a building by this type, while the pieces and sizes were
    // chosen from the design's kind.
    building.buildingType = IsBarrier(design) ? game::BuildingType::RemoveBlock : game::BuildingType::Structure;
    building.requiredItems = design.RequiredItems;
    engine::GameObject& finished = BuildFinished(root, design);
    building.building = finished.SelfRef();
    building.constructionTemplate = SiteTemplate(design);
    // The offsets are flat, so their y becomes Z on the ground. These points belong to the
    // building; the site adds its own, higher up, to its own list.
    for (const engine::Vector2& offset : design.GuidancePoints) {
        engine::GameObject& point = scene.CreateGameObject("Guidance Point", &transform);
        point.GetTransform().SetLocalPosition({offset.x, 0.0f, offset.y});
        building.points.push_back(point.SelfRef());
    }
    if (design.Kind == BuildingKind::WorkerHut) {
        AddWorkerHut(root, design, data);
    }
    // Comes last and is called for every kind of building, barriers included; it gets both the
    // root and the finished object to attach to.
    AddEconomy(root, finished, design);
    return building;
}

} // namespace content
