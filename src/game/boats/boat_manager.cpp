/*
 * Carries the player by boat between the two berths of a route. Go puts the player aboard, takes
 * movement away and starts ITrip, which moves the hull a step per frame until it is close to the
 * target and then has Arrive hand control back and change the island. The `sailing` flag spans the
 * whole trip and keeps a second one from starting. Arrive does not turn `direction` round itself;
 * that is left to whoever calls SetDirection.
 */
#include "game/boats/boat_manager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "game/boats/boat.h"
#include "game/boats/dock_controller.h"
#include "game/characters/character_controller.h"
#include "game/world/world_controller.h"

namespace game {

namespace {

// EndToStart leaves from endPoint and the other direction from startPoint; Destination is the
// mirror image, so the two must be changed together.
[[nodiscard]] engine::GameObject* Berth(const BoatManager& route, BoatManager::BoatDirection direction) {
    return direction == BoatManager::BoatDirection::EndToStart ? route.endPoint.Get() : route.startPoint.Get();
}

[[nodiscard]] engine::GameObject* Destination(const BoatManager& route, BoatManager::BoatDirection direction) {
    return direction == BoatManager::BoatDirection::EndToStart ? route.startPoint.Get() : route.endPoint.Get();
}

} // namespace

void BoatManager::SetDirection(BoatDirection value) {
    // Stored before the check below, so the next trip uses it even when there is no boat or berth
    // to place.
    direction = value;
    Boat* sailer = boat.Get();
    const engine::GameObject* berth = Berth(*this, value);
    if (sailer == nullptr || berth == nullptr) {
        return;
    }
    engine::Transform& transform = sailer->GetTransform();
    transform.SetPosition(berth->GetTransform().Position());
    transform.SetRotation(berth->GetTransform().Rotation());
}

void BoatManager::Go() {
    if (sailing) {
        return;
    }
    CharacterController* player = CharacterController::Instance();
    Boat* sailer = boat.Get();
    // Checked before anything is changed, so a refused trip leaves the player's state and movement
    // as they were.
    if (player == nullptr || sailer == nullptr || Destination(*this, direction) == nullptr) {
        engine::Log::Warning("boat route \"" + GetGameObject().Name() + "\" needs a player, a boat and both berths");
        return;
    }
    player->SetState(CharacterState::Boat);
    player->SetDisableMove(true);
    player->SetDisableAgent(true);
    engine::Transform& rider = player->GetTransform();
    engine::Transform& hull = sailer->GetTransform();
    // As a child of the hull, the player is carried along by the moves and turns ITrip gives the
    // boat.
    rider.SetParent(&hull);
    const engine::GameObject* standing = sailer->BoatPoint.Get();
    rider.SetPosition(standing != nullptr ? standing->GetTransform().Position() : hull.Position());
    rider.SetRotation(hull.Rotation());
    // Set before the routine starts, so that the clearing in Arrive comes last however soon the
    // trip ends.
    sailing = true;
    StartRoutine(ITrip(direction));
}

engine::Routine BoatManager::ITrip(BoatDirection tripDirection) {
    // Taken once: the berths do not move while the boat sails.
    const engine::GameObject* destination = Destination(*this, tripDirection);
    const engine::Vector3 target = destination != nullptr ? destination->GetTransform().Position() : engine::Vector3(0.0f);
    // A missing destination skips the loop and a vanished boat breaks it, yet both still reach
    // Arrive, so the player gets control back.
    while (destination != nullptr) {
        Boat* sailer = boat.Get();
        if (sailer == nullptr) {
            break;
        }
        engine::Transform& hull = sailer->GetTransform();
        if (glm::distance(hull.Position(), target) <= ArriveDistance) {
            break;
        }
        const float frame = engine::Time::DeltaTime();
        // At 60 frames per second a step is 4 / 60, about 0.067 units, so a route of 20 units
        // takes about 5 seconds.
        hull.SetPosition(engine::MoveTowards(hull.Position(), target, SailSpeed * frame));
        const engine::Vector3 position = hull.Position();
        // The height difference is left out so that the bow does not pitch up or down; a zero
        // heading gives no direction to turn to and is skipped.
        const engine::Vector3 heading(target.x - position.x, 0.0f, target.z - position.z);
        if (heading != engine::Vector3(0.0f)) {
            // Each frame closes a share of the remaining angle, 2 / 60 or about 0.033 at 60 frames
            // per second, so the turn starts fast and eases out.
            hull.SetRotation(glm::slerp(hull.Rotation(), engine::Quaternions::LookRotation(heading), TurnRate * frame));
        }
        co_await engine::NextFrame{};
    }
    Arrive(tripDirection);
}

void BoatManager::Arrive(BoatDirection tripDirection) {
    // Cleared first, so that code reached through ChangeIsland already sees the trip as over.
    sailing = false;
    const bool toStart = tripDirection == BoatDirection::EndToStart;
    CharacterController* player = CharacterController::Instance();
    if (player != nullptr) {
        const DockController* dock = (toStart ? startDock : endDock).Get();
        const engine::GameObject* spawn = dock != nullptr ? dock->SpawnPoint.Get() : nullptr;
        // Without a far dock the player steps off where the boat lies rather than staying aboard.
        const engine::Transform* landing = spawn != nullptr ? &spawn->GetTransform() : &player->GetTransform();
        // The player is placed before the agent is enabled again, so that it resumes from the
        // landing place.
        player->SetPosition(landing->Position());
        player->SetState(CharacterState::Free);
        player->SetDisableMove(false);
        player->SetDisableAgent(false);
    }
    if (WorldController* world = WorldController::Instance()) {
        world->ChangeIsland(toStart ? startIslandIndex : endIslandIndex);
    }
}

} // namespace game
