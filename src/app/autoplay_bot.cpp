#include "app/autoplay_bot.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_manager_find.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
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
// A stop point's volume is about a metre across; the middle keeps the character inside it.
constexpr float DeliverDistance = 0.35f;
// Walking over an item is enough: the pick-up volume reaches out about a metre.
constexpr float PickUpDistance = 0.5f;
// Lying items further than this are left for later, when they are the only source.
constexpr float PickUpReach = 8.0f;
constexpr double ReplanSeconds = 0.5;
constexpr float CornerReached = 0.3f;

[[nodiscard]] float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

template <typename Things>
[[nodiscard]] const auto* Nearest(const Things& things, const engine::Vector3& from, const std::string& itemName,
                                  float reach) {
    const typename Things::value_type* best = nullptr;
    float bestDistance = reach;
    for (const auto& thing : things) {
        const float distance = GroundDistance(thing.position, from);
        if (thing.itemName == itemName && distance <= bestDistance) {
            best = &thing;
            bestDistance = distance;
        }
    }
    return best;
}

[[nodiscard]] bool HoldsAnyOf(const BotView& view, const BotView::DeliverySpot& spot) {
    for (const BotView::Wanted& wanted : spot.wanted) {
        if (wanted.count > 0 && view.BagCount(wanted.itemName) > 0) {
            return true;
        }
    }
    return false;
}

[[nodiscard]] BotGoal DeliverTo(const BotView::DeliverySpot& spot) {
    return {BotGoal::Kind::Deliver, spot.position, DeliverDistance, "delivering at a spot"};
}

} // namespace

int BotView::BagCount(const std::string& itemName) const {
    for (const Wanted& entry : bag) {
        if (entry.itemName == itemName) {
            return entry.count;
        }
    }
    return 0;
}

BotGoal ChooseBotGoal(const BotView& view, const BotMemory& memory) {
    const BotView::DeliverySpot* spot = nullptr;
    for (const BotView::DeliverySpot& candidate : view.deliverySpots) {
        for (const BotView::Wanted& wanted : candidate.wanted) {
            if (wanted.count > 0 && spot == nullptr) {
                spot = &candidate;
            }
        }
    }
    if (spot == nullptr) {
        return {BotGoal::Kind::Finished, view.player, 0.0f, "nothing is wanted any more"};
    }
    const bool full = view.bagCount >= view.capacity;
    if ((full || memory.delivering) && HoldsAnyOf(view, *spot)) {
        return DeliverTo(*spot);
    }
    for (const BotView::Wanted& wanted : spot->wanted) {
        if (full || wanted.count - view.BagCount(wanted.itemName) <= 0) {
            continue;
        }
        if (const auto* item = Nearest(view.groundItems, view.player, wanted.itemName, PickUpReach)) {
            return {BotGoal::Kind::PickUp, item->position, PickUpDistance, "picking up " + wanted.itemName};
        }
        // The object already worked on, while it stands: nearest-first would leave it for one that a
        // few steps made nearer.
        const auto* object =
            memory.harvesting ? Nearest(view.harvestables, *memory.harvesting, wanted.itemName, 0.01f) : nullptr;
        if (object == nullptr) {
            object = Nearest(view.harvestables, view.player, wanted.itemName, std::numeric_limits<float>::max());
        }
        if (object != nullptr) {
            return {BotGoal::Kind::Harvest, object->position, HarvestDistance, "harvesting " + wanted.itemName};
        }
        if (const auto* item = Nearest(view.groundItems, view.player, wanted.itemName,
                                       std::numeric_limits<float>::max())) {
            return {BotGoal::Kind::PickUp, item->position, PickUpDistance, "picking up " + wanted.itemName};
        }
    }
    if (HoldsAnyOf(view, *spot)) {
        return DeliverTo(*spot);
    }
    return {BotGoal::Kind::Stuck, view.player, 0.0f,
            full ? "the bag is full of nothing that is wanted" : "nothing in sight gives what is wanted"};
}

AutoplayBot::Verdict AutoplayBot::Step(engine::SceneManager& scenes) {
    Quillon::Joystick* stick = scenes.FindObjectOfType<Quillon::Joystick>();
    ReadBotView(scenes, view);
    const double now = engine::Time::GameTimeAsDouble();
    NoteProgress(now);
    const BotGoal goal = ChooseBotGoal(view, memory);
    memory.harvesting = goal.kind == BotGoal::Kind::Harvest ? std::optional(goal.target) : std::nullopt;
    memory.delivering = goal.kind == BotGoal::Kind::Deliver;
    if (stick == nullptr || !view.hasPlayer) {
        reason = "there is no player to steer";
        return Verdict::SoftLocked;
    }
    if (goal.kind == BotGoal::Kind::Finished) {
        stick->SetKeyboardDirection(engine::Vector2(0.0f));
        finishedSince = finishedSince.value_or(now);
        reason = goal.description;
        return now - *finishedSince >= FinishedSeconds ? Verdict::Finished : Verdict::Playing;
    }
    finishedSince.reset();
    if (now - lastProgressAt > PatienceSeconds) {
        stick->SetKeyboardDirection(engine::Vector2(0.0f));
        reason = "no progress for " + std::to_string(static_cast<int>(PatienceSeconds)) + " s while " +
                 goal.description;
        return Verdict::SoftLocked;
    }
    stick->SetKeyboardDirection(goal.kind == BotGoal::Kind::Stuck ? engine::Vector2(0.0f) : Steer(goal, now));
    return Verdict::Playing;
}

void AutoplayBot::NoteProgress(double now) {
    int wanted = 0;
    for (const BotView::DeliverySpot& spot : view.deliverySpots) {
        for (const BotView::Wanted& entry : spot.wanted) {
            wanted += std::max(entry.count, 0);
        }
    }
    const bool progressed = view.bagCount > lastBagCount || (lastWanted >= 0 && wanted < lastWanted) ||
                            view.completed > lastCompleted;
    if (progressed) {
        lastProgressAt = now;
    }
    lastBagCount = view.bagCount;
    lastWanted = wanted;
    lastCompleted = view.completed;
}

void AutoplayBot::Replan(const BotGoal& goal, double now) {
    path.ClearCorners();
    nextCorner = 1;
    engine::NavMeshHit from;
    engine::NavMeshHit to;
    // The target may stand inside an obstacle (a trunk): aim at the nearest floor instead.
    if (engine::NavMesh::SamplePosition(view.player, from, 2.0f, engine::NavMesh::AllAreas) &&
        engine::NavMesh::SamplePosition(goal.target, to, 3.0f, engine::NavMesh::AllAreas)) {
        engine::NavMesh::CalculatePath(from.Position, to.Position, engine::NavMesh::AllAreas, path);
    }
    pathPlannedAt = now;
}

bool AutoplayBot::Arrived(const BotGoal& goal) const {
    if (GroundDistance(view.player, goal.target) <= goal.arriveDistance) {
        return true;
    }
    // An object's bulk keeps the character off its centre: the floor nearest to it is as near as it gets.
    return goal.kind == BotGoal::Kind::Harvest && !path.Corners.empty() &&
           GroundDistance(view.player, path.Corners.back()) <= ApproachReached;
}

engine::Vector2 AutoplayBot::Steer(const BotGoal& goal, double now) {
    if (!pathTarget || GroundDistance(*pathTarget, goal.target) > 0.01f) {
        pathTarget = goal.target;
        standingSince.reset();
        nudgeUntil = -1.0;
        Replan(goal, now);
    } else if (now - pathPlannedAt >= ReplanSeconds) {
        Replan(goal, now);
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
           GroundDistance(path.Corners[nextCorner], view.player) <= CornerReached) {
        ++nextCorner;
    }
    return StickToward(nextCorner < path.Corners.size() ? path.Corners[nextCorner] : goal.target);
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
