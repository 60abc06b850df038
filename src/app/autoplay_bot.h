#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/bot_view.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {
class EventSystem;
} // namespace engine

namespace app {

// What the bot is after in one frame.
struct BotGoal {
    enum class Kind {
        // Nothing is wanted any more on any island the bot can reach: the game has nothing left to do.
        Finished,
        // Walk to a standing object and stand before it, so that the character swings at it.
        Harvest,
        // Walk over a lying item, so that the character picks it up.
        PickUp,
        // Walk onto a delivery spot and stand still there until the bag has given what is wanted.
        Deliver,
        // Walk onto a dock and stand still there, so that the boat sets off for another island.
        Sail,
        // The boat carries the character: let go of the stick until it lands.
        Aboard,
        // Tap a button of an open window, where `tapAt` is on the screen, or drag from there by
        // `dragBy` when it is not zero.
        Tap,
        // Something is wanted, but nothing the bot can reach gives it.
        Stuck,
    };
    Kind kind = Kind::Finished;
    engine::Vector3 target{0.0f};
    // How near (on the ground) the character must come before it lets go of the stick.
    float arriveDistance = 0.0f;
    // What the bot is doing, and with which item (a name held by the view it was chosen from).
    std::string_view doing;
    std::string_view itemName;
    engine::Vector2 tapAt{0.0f};
    engine::Vector2 dragBy{0.0f};

    // Said when the bot stops.
    [[nodiscard]] std::string Description() const;
};

// What the bot was doing in the last frames, so that it sees a task through and knows where it has
// been.
struct BotMemory {
    // The object being harvested stays the goal while it stands and its item is still lacking.
    std::optional<engine::Vector3> harvesting;
    // A delivery goes on at its spot until the bag holds nothing the spot wants.
    std::optional<engine::Vector3> deliveringTo;
    // The islands the bot set sail from because nothing there could progress, by index, each with
    // whether something was still wanted there. Nothing done on one island offers work on another,
    // so an island left stays done: the bot never sails to it again (only through it), and with each
    // trip one more island is left, which bounds the trips.
    std::map<int, bool> leftIslands;
    // Goals the floor was found not to reach when a walk there was planned. They are tried again once
    // something is completed (which grows the floor) or another island is reached.
    std::vector<engine::Vector3> unreachable;

    // Takes in the goal chosen from `view` for this frame.
    void Remember(const BotView& view, const BotGoal& goal);
    [[nodiscard]] bool Unreachable(const engine::Vector3& position) const;
};

// The bot's choice from what it sees. A delivery under way goes on; otherwise the first spot on this
// island that the bot can do something for is the goal: the bag is filled with what that spot lacks
// and some object or lying item here gives (lying items first, then the nearest object that drops
// them, then one that grows back), and taken there once it is full or holds all it can get. A spot
// whose items nothing here gives waits, and so does a goal the floor does not reach. When no spot here can progress, the bot sails toward the
// nearest island by boat routes that it has not left; with none, it has finished if nothing is
// wanted here or on the islands left, and is stuck otherwise.
[[nodiscard]] BotGoal ChooseBotGoal(const BotView& view, const BotMemory& memory = {});

// Where `itemName` is got from on this island by hand: lying items first, then the nearest object that
// drops it, then one that grows back; nothing when nothing here gives it.
[[nodiscard]] std::optional<BotGoal> GatherGoal(const BotView& view, const BotMemory& memory,
                                                const std::string& itemName);

// Plays the game through the player's own stick, from what it sees. Once per frame, after input and
// before the frame's step, it reads the scene and sets the stick; it never changes game state itself.
class AutoplayBot {
public:
    // How long the bot may go without progress (more picked up, more delivered, more completed, another
    // island reached) before it calls the game soft-locked.
    static constexpr double PatienceSeconds = 120.0;
    // How long nothing must be wanted before the bot believes it: the places that want items set
    // themselves up over the first frames, the last items delivered are still flying and the site
    // still building for a few seconds, and only its completion opens the next place.
    static constexpr double FinishedSeconds = 10.0;

    enum class Verdict { Playing, Finished, SoftLocked };

    // Taps go through `events` when given.
    Verdict Step(engine::SceneManager& scenes, engine::EventSystem* events);
    // Why the bot stopped playing, once Step has said so.
    [[nodiscard]] const std::string& Reason() const { return reason; }
    // The lines the bot has to say since the last call: one per finished mission.
    [[nodiscard]] std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

private:
    [[nodiscard]] engine::Vector2 Steer(const BotGoal& goal, double now);
    // Plans the walk to the goal; false when the floor does not reach it.
    [[nodiscard]] bool Replan(const BotGoal& goal, double now);
    // Plans a walk from the character to within `reach` of `target`; false when the floor does not
    // reach there.
    [[nodiscard]] bool PlanWalk(const engine::Vector3& target, float reach, engine::NavMeshPath& walk) const;
    // Remembers the spots the floor does not reach, each time the spots or the floor change.
    void LookForCutOffSpots();
    // Whether the character has come where the goal wants it and should stand.
    [[nodiscard]] bool Arrived(const BotGoal& goal) const;
    // `toward`, or a step aside from it while the character walks on the spot.
    [[nodiscard]] engine::Vector2 Unstuck(const engine::Vector2& toward, double now);
    // The stick's direction that walks the character toward `point`, as the camera shows it.
    [[nodiscard]] engine::Vector2 StickToward(const engine::Vector3& point) const;
    void NoteProgress(double now);
    // Says each mission the game has moved past, which is progress too.
    void NoteMission(double now);

    BotView view;
    engine::NavMeshPath path;
    // For trying walks that are not taken.
    engine::NavMeshPath probe;
    struct SpotsCheck {
        int completed = -1;
        int island = -1;
        std::size_t spots = 0;
    };
    SpotsCheck spotsCheckedAt;
    // When the goals out of reach were last forgotten.
    double unreachableSince = 0.0;
    std::optional<engine::Vector3> pathTarget;
    double pathPlannedAt = -1.0;
    BotMemory memory;
    std::size_t nextCorner = 1;
    // When the character began standing before the object it harvests, and until when it steps to it.
    std::optional<double> standingSince;
    double nudgeUntil = -1.0;
    // Where the character last got to while walking, when, and the step aside from walking on the spot.
    engine::Vector3 lastPlace{0.0f};
    double lastMovedAt = 0.0;
    double lastWalkedAt = -1.0;
    double sidestepUntil = -1.0;
    bool sidestepLeft = false;
    double lastProgressAt = 0.0;
    // When nothing was first seen wanted, in the current stretch of nothing wanted.
    std::optional<double> finishedSince;
    int lastBagCount = 0;
    int lastWanted = -1;
    int lastCompleted = 0;
    int lastIsland = 0;
    int lastHeld = 0;
    int lastLevels = 0;
    int lastFed = 0;
    // The running mission as last seen, what it was, and its progress.
    int lastMission = -1;
    BotView::Mission::Task lastTask = BotView::Mission::Task::None;
    int lastMissionDone = 0;
    std::vector<std::string> notes;
    // A finger on the screen: pressed at `from`, moving by `by` over `frames` frames, then lifted.
    struct Gesture {
        engine::Vector2 from{0.0f};
        engine::Vector2 by{0.0f};
        int frame = 0;
        int frames = 1;
    };
    std::optional<Gesture> gesture;
    std::string reason;
};

} // namespace app
