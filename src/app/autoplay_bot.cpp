#include "app/autoplay_bot.h"

#include "app/bot_economy.h"
#include "app/bot_missions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_manager_find.h"
#include "engine/core/time.h"
#include "engine/math/horizontal_distance.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/ui/event_system.h"
#include "framework/joystick/joystick.h"

namespace app {

namespace {

// Close enough to swing at any object: the character walks up to an object until it is this near, or
// onto the floor nearest to it when its bulk keeps the character further off.
constexpr float HarvestDistance = 1.0f;
constexpr float ApproachReached = 0.3f;
// Standing before an object this long without a swing: it is not in front, so the character takes a
// short step toward it, which turns it that way.
constexpr double SwingWaitSeconds = 0.6;
constexpr double NudgeSeconds = 0.2;
// Near the middle of a stop point's volume, well inside it.
constexpr float DeliverDistance = 0.35f;
// Walking over an item is enough: the pick-up volume reaches out about a metre.
constexpr float PickUpDistance = 0.5f;
// Lying items further than this are left for later, when they are the only source.
constexpr float PickUpReach = 8.0f;
// How near the floor must come to a goal for the bot to get there: to an object, near enough to
// swing at it; to an item or a stop point, inside its volume.
constexpr float ObjectFloorReach = 2.0f;
constexpr float ItemFloorReach = 1.0f;
// A stop point's volume reaches 1.1 out from its middle: standing this near is inside it.
constexpr float StopPointFloorReach = 0.8f;
constexpr double ReplanSeconds = 0.5;
constexpr double RetrySeconds = 10.0;
// A mission's arrow floats over its site or tile: the delivery spot within this of it is the one meant.
constexpr float MissionSpotReach = 4.0f;
// Walking without getting this far for this long is walking on the spot.
constexpr float StuckDistance = 0.05f;
constexpr double StuckSeconds = 0.5;
constexpr double SidestepSeconds = 0.3;
constexpr float CornerReached = 0.1f;
// A drag of a scroll view lasts this many frames: slow enough to leave little fling.
constexpr int DragFrames = 12;

[[nodiscard]] std::string_view TaskName(BotView::Mission::Task task) {
    using Task = BotView::Mission::Task;
    switch (task) {
    case Task::Build: return "build";
    case Task::Gather: return "gather";
    case Task::FeedFactory: return "feed a factory";
    case Task::TakeFromFactory: return "take a factory's output";
    case Task::Sell: return "sell";
    case Task::Sail: return "take the boat";
    case Task::Upgrade: return "upgrade";
    case Task::None: break;
    }
    return "none";
}

// Positions in the view are read afresh each frame from objects that do not move.
[[nodiscard]] bool SamePlace(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::HorizontalDistance(a, b) < 0.01f;
}

template <typename Things, typename Accept>
[[nodiscard]] const auto* Nearest(const Things& things, const engine::Vector3& from, float reach, const Accept& accept) {
    const typename Things::value_type* best = nullptr;
    float bestDistance = reach;
    for (const auto& thing : things) {
        const float distance = engine::HorizontalDistance(thing.position, from);
        if (accept(thing) && distance <= bestDistance) {
            best = &thing;
            bestDistance = distance;
        }
    }
    return best;
}

[[nodiscard]] const BotView::GroundItem* NearestItem(const BotView& view, const BotMemory& memory,
                                                    const std::string& itemName, float reach) {
    return Nearest(view.groundItems, view.player, reach, [&](const BotView::GroundItem& item) {
        return item.itemName == itemName && !memory.Unreachable(item.position);
    });
}

[[nodiscard]] const BotView::Harvestable* NearestObject(const BotView& view, const BotMemory& memory,
                                                        const engine::Vector3& from, const std::string& itemName,
                                                        bool live, float reach) {
    return Nearest(view.harvestables, from, reach, [&](const BotView::Harvestable& object) {
        return object.itemName == itemName && object.live == live && !memory.Unreachable(object.position);
    });
}

[[nodiscard]] bool HoldsAnyOf(const BotView& view, const BotView::DeliverySpot& spot) {
    for (const BotView::Wanted& wanted : spot.wanted) {
        if (wanted.count > 0 && view.BagCount(wanted.itemName) > 0) {
            return true;
        }
    }
    return false;
}

[[nodiscard]] bool AnythingWanted(const BotView& view) {
    for (const BotView::DeliverySpot& spot : view.deliverySpots) {
        for (const BotView::Wanted& wanted : spot.wanted) {
            if (wanted.count > 0) {
                return true;
            }
        }
    }
    return false;
}

[[nodiscard]] BotGoal DeliverTo(const BotView::DeliverySpot& spot) {
    return {BotGoal::Kind::Deliver, spot.position, DeliverDistance, "delivering at a spot", {}};
}

[[nodiscard]] BotGoal PickUp(const BotView::GroundItem& item) {
    return {BotGoal::Kind::PickUp, item.position, PickUpDistance, "picking up", item.itemName};
}

[[nodiscard]] BotGoal Harvest(const BotView::Harvestable& object) {
    return {BotGoal::Kind::Harvest, object.position, HarvestDistance, "harvesting", object.itemName};
}

} // namespace

std::optional<BotGoal> GatherGoal(const BotView& view, const BotMemory& memory, const std::string& wanted) {
    constexpr float Anywhere = std::numeric_limits<float>::max();
    if (const auto* item = NearestItem(view, memory, wanted, PickUpReach)) {
        return PickUp(*item);
    }
    // The object already worked on, while it stands: nearest-first would leave it for one that a few
    // steps made nearer.
    const auto* object =
        memory.harvesting ? NearestObject(view, memory, *memory.harvesting, wanted, true, 0.01f) : nullptr;
    if (object == nullptr) {
        object = NearestObject(view, memory, view.player, wanted, true, Anywhere);
    }
    if (object != nullptr) {
        return Harvest(*object);
    }
    if (const auto* item = NearestItem(view, memory, wanted, Anywhere)) {
        return PickUp(*item);
    }
    // Every one is cut down: wait by the nearest until it grows back.
    if (const auto* stump = NearestObject(view, memory, view.player, wanted, false, Anywhere)) {
        return Harvest(*stump);
    }
    return std::nullopt;
}

namespace {

// What the bot can do for one spot: fill the bag with what it lacks, or bring what the bag holds.
[[nodiscard]] std::optional<BotGoal> WorkFor(const BotView& view, const BotMemory& memory,
                                             const BotView::DeliverySpot& spot) {
    const bool full = view.bagCount >= view.capacity;
    for (const BotView::Wanted& wanted : spot.wanted) {
        if (full || wanted.count - view.BagCount(wanted.itemName) <= 0) {
            continue;
        }
        if (std::optional<BotGoal> goal = GatherGoal(view, memory, wanted.itemName)) {
            return goal;
        }
    }
    if (HoldsAnyOf(view, spot)) {
        return DeliverTo(spot);
    }
    return std::nullopt;
}

// The dock to stand on, on the way to the nearest island by routes that the bot has not left.
[[nodiscard]] const BotView::Dock* DockTowardWork(const BotView& view, const BotMemory& memory) {
    // Breadth first from this island, each island reached carrying the dock its way begins at.
    std::vector<std::pair<int, const BotView::Dock*>> reached;
    reached.emplace_back(view.island, nullptr);
    const auto seen = [&](int island) {
        return std::any_of(reached.begin(), reached.end(), [&](const auto& entry) { return entry.first == island; });
    };
    for (const BotView::Dock& dock : view.docks) {
        if (!seen(dock.toIsland) && !memory.Unreachable(dock.position)) {
            reached.emplace_back(dock.toIsland, &dock);
        }
    }
    for (std::size_t next = 1; next < reached.size(); ++next) {
        const auto [island, dock] = reached[next];
        if (!memory.leftIslands.contains(island)) {
            return dock;
        }
        for (const BotView::Route& route : view.routes) {
            // The island itself, already seen, for a route that does not touch it.
            const int beyond = route.first == island    ? route.second
                               : route.second == island ? route.first
                                                        : island;
            if (!seen(beyond)) {
                reached.emplace_back(beyond, dock);
            }
        }
    }
    return nullptr;
}

} // namespace

std::string BotGoal::Description() const {
    std::string text(doing);
    if (!itemName.empty()) {
        text.append(" ").append(itemName);
    }
    return text;
}

void BotMemory::Remember(const BotView& view, const BotGoal& goal) {
    harvesting = goal.kind == BotGoal::Kind::Harvest ? std::optional(goal.target) : std::nullopt;
    deliveringTo = goal.kind == BotGoal::Kind::Deliver ? std::optional(goal.target) : std::nullopt;
    if (goal.kind == BotGoal::Kind::Sail) {
        leftIslands[view.island] = AnythingWanted(view);
    }
}

bool BotMemory::Unreachable(const engine::Vector3& position) const {
    return std::any_of(unreachable.begin(), unreachable.end(),
                       [&](const engine::Vector3& goal) { return SamePlace(goal, position); });
}

int BotView::BagCount(const std::string& itemName) const {
    for (const Wanted& entry : bag) {
        if (entry.itemName == itemName) {
            return entry.count;
        }
    }
    return 0;
}

BotGoal ChooseBotGoal(const BotView& view, const BotMemory& memory) {
    if (view.sailing) {
        return {BotGoal::Kind::Aboard, view.player, 0.0f, "riding the boat", {}};
    }
    if (view.gameEnded) {
        return {BotGoal::Kind::Finished, view.player, 0.0f, "the game is over", {}};
    }
    if (std::optional<BotGoal> goal = ChooseMissionGoal(view, memory)) {
        return *goal;
    }
    for (const BotView::DeliverySpot& spot : view.deliverySpots) {
        if (memory.deliveringTo && SamePlace(spot.position, *memory.deliveringTo) && HoldsAnyOf(view, spot) &&
            !memory.Unreachable(spot.position)) {
            return DeliverTo(spot);
        }
    }
    // The spot the mission's arrow points at comes before the others.
    if (view.mission.task == BotView::Mission::Task::Build && view.mission.target) {
        const BotView::DeliverySpot* aimed = Nearest(view.deliverySpots, *view.mission.target, MissionSpotReach,
                                                     [&](const BotView::DeliverySpot& spot) {
                                                         return !memory.Unreachable(spot.position);
                                                     });
        if (aimed != nullptr) {
            if (std::optional<BotGoal> goal = WorkFor(view, memory, *aimed)) {
                return *goal;
            }
        }
    }
    for (const BotView::DeliverySpot& spot : view.deliverySpots) {
        if (memory.Unreachable(spot.position)) {
            continue;
        }
        if (std::optional<BotGoal> goal = WorkFor(view, memory, spot)) {
            return *goal;
        }
    }
    if (std::optional<BotGoal> goal = ChooseEconomyGoal(view, memory)) {
        return *goal;
    }
    if (const BotView::Dock* dock = DockTowardWork(view, memory)) {
        return {BotGoal::Kind::Sail, dock->position, DeliverDistance, "sailing to another island", {}};
    }
    const bool wantedElsewhere = std::any_of(memory.leftIslands.begin(), memory.leftIslands.end(),
                                             [&](const auto& left) { return left.first != view.island && left.second; });
    // A mission still running is never the end: only the end-game panel is.
    if (!AnythingWanted(view) && !wantedElsewhere && view.mission.task == BotView::Mission::Task::None) {
        return {BotGoal::Kind::Finished, view.player, 0.0f, "nothing is wanted any more", {}};
    }
    const bool full = view.bagCount >= view.capacity;
    return {BotGoal::Kind::Stuck, view.player, 0.0f,
            full ? "the bag is full of nothing that is wanted" : "nothing in reach gives what is wanted", {}};
}

AutoplayBot::Verdict AutoplayBot::Step(engine::SceneManager& scenes, engine::EventSystem* events) {
    Quillon::Joystick* stick = scenes.FindObjectOfType<Quillon::Joystick>();
    if (gesture) {
        // A tap is a press and, a frame later, a release where it was pressed; a drag moves between.
        const int frame = ++gesture->frame;
        const engine::Vector2 at =
            gesture->from + gesture->by * (static_cast<float>(frame) / static_cast<float>(gesture->frames));
        if (events != nullptr) {
            if (frame < gesture->frames) {
                events->InjectPointerMove(at);
            } else {
                events->InjectPointerUp(at);
            }
        }
        if (frame >= gesture->frames) {
            gesture.reset();
        }
        return Verdict::Playing;
    }
    ReadBotView(scenes, view);
    const double now = engine::Time::GameTimeAsDouble();
    NoteProgress(now);
    // Before gathering for a spot: items for a spot the bot cannot get to would fill the bag for good.
    LookForCutOffSpots();
    const BotGoal goal = ChooseBotGoal(view, memory);
    memory.Remember(view, goal);
    if (stick == nullptr || !view.hasPlayer) {
        reason = "there is no player to steer";
        return Verdict::SoftLocked;
    }
    if (goal.kind == BotGoal::Kind::Finished) {
        stick->SetKeyboardDirection(engine::Vector2(0.0f));
        finishedSince = finishedSince.value_or(now);
        if (now - *finishedSince < FinishedSeconds) {
            return Verdict::Playing;
        }
        reason = goal.Description();
        return Verdict::Finished;
    }
    finishedSince.reset();
    if (now - lastProgressAt > PatienceSeconds) {
        stick->SetKeyboardDirection(engine::Vector2(0.0f));
        reason = "no progress for " + std::to_string(static_cast<int>(PatienceSeconds)) + " s while " +
                 goal.Description();
        return Verdict::SoftLocked;
    }
    if (goal.kind == BotGoal::Kind::Tap) {
        stick->SetKeyboardDirection(engine::Vector2(0.0f));
        const bool drag = goal.dragBy != engine::Vector2(0.0f);
        if (events != nullptr && events->InjectPointerDown(goal.tapAt)) {
            gesture = Gesture{goal.tapAt, goal.dragBy, 0, drag ? DragFrames : 1};
        }
        return Verdict::Playing;
    }
    const bool standsStill = goal.kind == BotGoal::Kind::Stuck || goal.kind == BotGoal::Kind::Aboard;
    stick->SetKeyboardDirection(standsStill ? engine::Vector2(0.0f) : Steer(goal, now));
    return Verdict::Playing;
}

void AutoplayBot::NoteMission(double now) {
    const BotView::Mission& mission = view.mission;
    if (lastMission >= 0 && mission.index > lastMission) {
        notes.push_back("bot: mission " + std::to_string(lastMission + 1) + " (" + std::string(TaskName(lastTask)) +
                        ") done at " + std::to_string(static_cast<int>(now)) + " s");
        lastProgressAt = now;
    }
    if (mission.done > lastMissionDone) {
        lastProgressAt = now;
    }
    if (mission.index >= 0) {
        lastMission = mission.index;
    }
    if (mission.task != BotView::Mission::Task::None) {
        lastTask = mission.task;
    }
    lastMissionDone = mission.done;
}

void AutoplayBot::NoteProgress(double now) {
    int wanted = 0;
    for (const BotView::DeliverySpot& spot : view.deliverySpots) {
        for (const BotView::Wanted& entry : spot.wanted) {
            wanted += std::max(entry.count, 0);
        }
    }
    // Goods made, taken, earned or fed to a factory and levels bought count as much as deliveries.
    int held = 0;
    for (const BotView::Wanted& entry : view.bag) {
        held += std::max(entry.count, 0);
    }
    int levels = 0;
    for (const BotView::Upgrade& upgrade : view.upgrades) {
        levels += upgrade.level;
    }
    int fed = 0;
    for (const BotView::FactorySpot& factory : view.factories) {
        fed += factory.held;
    }
    const bool progressed = view.bagCount > lastBagCount || (lastWanted >= 0 && wanted < lastWanted) ||
                            view.completed > lastCompleted || view.island != lastIsland || held > lastHeld ||
                            levels > lastLevels || fed > lastFed;
    lastHeld = held;
    lastLevels = levels;
    lastFed = fed;
    NoteMission(now);
    if (progressed) {
        lastProgressAt = now;
    }
    // The floor grows a moment after what opens it, so what was out of reach is tried again now and
    // then too.
    if (view.completed != lastCompleted || view.island != lastIsland || now - unreachableSince >= RetrySeconds) {
        memory.unreachable.clear();
        spotsCheckedAt = {};
        unreachableSince = now;
    }
    lastBagCount = view.bagCount;
    lastWanted = wanted;
    lastCompleted = view.completed;
    lastIsland = view.island;
}

bool AutoplayBot::Replan(const BotGoal& goal, double now) {
    nextCorner = 1;
    pathPlannedAt = now;
    const float reach = goal.kind == BotGoal::Kind::Harvest  ? ObjectFloorReach
                        : goal.kind == BotGoal::Kind::PickUp ? ItemFloorReach
                                                             : StopPointFloorReach;
    return PlanWalk(goal.target, reach, path);
}

bool AutoplayBot::PlanWalk(const engine::Vector3& target, float reach, engine::NavMeshPath& walk) const {
    walk.ClearCorners();
    engine::NavMeshHit from;
    engine::NavMeshHit to;
    if (!engine::NavMesh::SamplePosition(view.player, from, 2.0f, engine::NavMesh::AllAreas)) {
        // Off the floor (just landed, or stepping off a boat): nothing to judge the goal by yet.
        return true;
    }
    // The target may stand inside an obstacle (a trunk): aim at the nearest floor instead.
    return engine::NavMesh::SamplePosition(target, to, 3.0f, engine::NavMesh::AllAreas) &&
           engine::NavMesh::CalculatePath(from.Position, to.Position, engine::NavMesh::AllAreas, walk) &&
           walk.Status == engine::NavMeshPathStatus::PathComplete &&
           engine::HorizontalDistance(walk.Corners.back(), target) <= reach;
}

void AutoplayBot::LookForCutOffSpots() {
    if (view.sailing || (view.completed == spotsCheckedAt.completed && view.island == spotsCheckedAt.island &&
                         view.deliverySpots.size() == spotsCheckedAt.spots)) {
        return;
    }
    spotsCheckedAt = {view.completed, view.island, view.deliverySpots.size()};
    for (const BotView::DeliverySpot& spot : view.deliverySpots) {
        if (!memory.Unreachable(spot.position) && !PlanWalk(spot.position, StopPointFloorReach, probe)) {
            memory.unreachable.push_back(spot.position);
        }
    }
}

bool AutoplayBot::Arrived(const BotGoal& goal) const {
    if (engine::HorizontalDistance(view.player, goal.target) <= goal.arriveDistance) {
        return true;
    }
    // An object's bulk keeps the character off its centre, and the floor may end inside a stop point's
    // volume: the floor nearest to the goal is as near as it gets.
    return goal.kind != BotGoal::Kind::PickUp && !path.Corners.empty() &&
           engine::HorizontalDistance(view.player, path.Corners.back()) <= ApproachReached;
}

engine::Vector2 AutoplayBot::Steer(const BotGoal& goal, double now) {
    bool reachable = true;
    if (!pathTarget || !SamePlace(*pathTarget, goal.target)) {
        pathTarget = goal.target;
        standingSince.reset();
        nudgeUntil = -1.0;
        reachable = Replan(goal, now);
    } else if (now - pathPlannedAt >= ReplanSeconds) {
        reachable = Replan(goal, now);
    }
    if (!reachable) {
        // Given up until the floor grows; the next frame chooses another goal.
        memory.unreachable.push_back(goal.target);
        pathTarget.reset();
        return engine::Vector2(0.0f);
    }
    if (now < nudgeUntil) {
        return StickToward(goal.target);
    }
    if (goal.kind == BotGoal::Kind::Harvest && (view.swinging || standingSince)) {
        if (view.swinging || now - *standingSince < SwingWaitSeconds) {
            standingSince = view.swinging ? now : *standingSince;
            return engine::Vector2(0.0f);
        }
        // Standing before the object without a swing: it is not in front; turn to it with a step.
        standingSince.reset();
        nudgeUntil = now + NudgeSeconds;
        return StickToward(goal.target);
    }
    if (Arrived(goal)) {
        standingSince = now;
        return engine::Vector2(0.0f);
    }
    while (nextCorner < path.Corners.size() &&
           engine::HorizontalDistance(path.Corners[nextCorner], view.player) <= CornerReached) {
        ++nextCorner;
    }
    const engine::Vector2 toward =
        StickToward(nextCorner < path.Corners.size() ? path.Corners[nextCorner] : goal.target);
    return Unstuck(toward, now);
}

engine::Vector2 AutoplayBot::Unstuck(const engine::Vector2& toward, double now) {
    // A walk begun afresh after standing counts from its start.
    const bool walkingOn = now - lastWalkedAt <= StuckSeconds;
    lastWalkedAt = now;
    if (!walkingOn || engine::HorizontalDistance(view.player, lastPlace) > StuckDistance) {
        lastPlace = view.player;
        lastMovedAt = now;
    }
    if (now < sidestepUntil) {
        // A quarter turn, to one side or the other by turns.
        return sidestepLeft ? engine::Vector2(-toward.y, toward.x) : engine::Vector2(toward.y, -toward.x);
    }
    if (now - lastMovedAt >= StuckSeconds) {
        // Walking on the spot against a seam of the floor: a step aside gets past it, as a player would.
        sidestepLeft = !sidestepLeft;
        sidestepUntil = now + SidestepSeconds;
        lastMovedAt = now;
    }
    return toward;
}

engine::Vector2 AutoplayBot::StickToward(const engine::Vector3& point) const {
    const engine::Vector2 world(point.x - view.player.x, point.z - view.player.z);
    if (glm::length(world) < 1e-4f) {
        return engine::Vector2(0.0f);
    }
    // The stick is read relative to the camera's heading: turn the world direction back by it.
    const float heading = std::atan2(view.cameraForward.x, view.cameraForward.z);
    const float c = std::cos(heading);
    const float s = std::sin(heading);
    const engine::Vector2 d = glm::normalize(world);
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}

} // namespace app
