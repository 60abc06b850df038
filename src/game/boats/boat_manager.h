#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class Boat;
class CharacterController;
class DockController;

// One boat route between two islands. The boat waits at the berth of the island the player is on;
// a trip carries the player aboard to the far dock and makes that island the current one. A trip is
// not saved: a restart during one begins on the island of departure.
class BoatManager : public engine::Behaviour {
public:
    // Saved nowhere, but kept 32-bit like the game's other enumerations.
    enum class BoatDirection : std::int32_t {
        StartToEnd = 0, // waits at the start berth and sails to the end
        EndToStart = 1, // waits at the end berth and sails to the start
    };

    static constexpr float ArriveDistance = 0.1f;
    // Units per second, and the turn's interpolation factor per second.
    static constexpr float SailSpeed = 4.0f;
    static constexpr float TurnRate = 2.0f;

    // Set in the scene.
    engine::Ref<Boat> boat;
    engine::Ref<engine::GameObject> startPoint;
    engine::Ref<engine::GameObject> endPoint;
    engine::Ref<DockController> startDock;
    engine::Ref<DockController> endDock;
    int startIslandIndex = 0;
    int endIslandIndex = 0;

    [[nodiscard]] BoatDirection Direction() const { return direction; }
    [[nodiscard]] bool IsSailing() const { return sailing; }

    // Parks the boat at the berth it leaves from for the next trip in `value`.
    void SetDirection(BoatDirection value);
    // Puts the player aboard and sails. Nothing while a trip is under way, or without a player, a
    // boat or both berths (logged).
    void Go();

private:
    [[nodiscard]] engine::Routine ITrip(BoatDirection tripDirection);
    void Arrive(BoatDirection tripDirection);

    BoatDirection direction = BoatDirection::StartToEnd;
    bool sailing = false;
};

} // namespace game
