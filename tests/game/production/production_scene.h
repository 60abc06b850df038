/*
 * Builds a small two-building scene in code and carries its saved state from one launch to the
 * next. Start writes a Record to the store and hands over to Restart, which ends the current
 * Session and builds a new one on the same design and clock. Session wires its objects in a batch,
 * lets the test adjust them, and runs one frame. Run moves clock and frames together, while
 * FixedClock::Advance alone passes time without play. References and pointers taken from a Session
 * die at the next Start or Restart.
 */
#pragma once

// A world with one factory (a sawmill: 3 wood make 1 plank in 10 s, capacity 20 then 30) and one
// generator (a berry bush: a berry every 30 s, capacity 10 then 15), under a game record that
// survives between sessions through the preference store, and a wall clock the test sets by hand.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/building_controller.h"
#include "game/data/game_data_controller.h"
#include "game/data/game_data_json.h"
#include "game/design/level_requirement_list.h"
#include "game/production/factory_building.h"
#include "game/production/factory_item_stack_controller.h"
#include "game/production/factory_required_items.h"
#include "game/production/item_generator_item_stack_controller.h"
#include "game/production/item_genrator_building.h"
#include "game/production/progress_bar.h"
#include "game/progression/building_upgradeable_value.h"
#include "game/screens/item_display.h"
#include "game/tiles/part_controller.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"
#include "game/transfer/transfared_item.h"
#include "game/world/world_controller.h"
#include "support/scoped_preference_store.h"

namespace production_test {

using engine::DateTime;

// Ten frames a second: a 10 s cycle is a hundred frames.
constexpr double Frame = 0.1;
// Clock values and record stamps are in ticks, so tests multiply by these constants.
constexpr std::int64_t Second = DateTime::TicksPerSecond;
// Leap days are ignored, which is close enough for clock jumps of years.
constexpr std::int64_t Year = 365 * DateTime::TicksPerDay;
// Fewer than the sawmill's capacity of 20, so the number of parts shown cannot always equal the
// number of planks.
constexpr int PileParts = 5;

// The UTC clock, fixed: it moves only when the test moves it.
class FixedClock {
public:
    FixedClock() {
        // The hook keeps this object's address, which is why the class cannot be copied. The
        // member now is initialized before the constructor body runs, so the hook never reads an
        // unset time.
        DateTime::SetClockForTesting([this] { return now; });
    }
    // Replaces the hook before the address it captured becomes invalid.
    ~FixedClock() { DateTime::SetClockForTesting({}); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    // A negative amount sets the clock back.
    void Advance(std::int64_t ticks) { now += ticks; }

    std::int64_t now = DateTime::FromUtc(2026, 12, 25, 12, 0, 0);
};

// Design data outlives every session, as it does in the game.
struct Design {
    // The item types come first because the level lists below store their addresses, and the
    // capacity values in turn store the addresses of the lists. A copied Design would still point
    // into the original.
    game::ItemType wood{.ItemIcon = "wood", .ItemName = "Wood"};
    game::ItemType plank{.ItemIcon = "plank", .ItemName = "Plank"};
    game::ItemType berry{.ItemIcon = "berry", .ItemName = "Berry"};
    // Each row holds the value at that level and the price of leaving it, so the last row has no
    // price. The fraction in 30.9 matters: the capacity is 30 items, where rounding would give 31.
    game::LevelRequirementList sawmillLevels{"Sawmill Capacity", {{20.0f, &wood, 5}, {30.9f, nullptr, 0}}};
    game::LevelRequirementList bushLevels{"Bush Capacity", {{10.0f, &wood, 5}, {15.0f, nullptr, 0}}};
    // The last argument is a building key and must match the key given to MakeBuilding and used in
    // Record.
    game::BuildingUpgradeableValue sawmillCapacity{"Sawmill Capacity", "", &sawmillLevels, "Sawmill"};
    game::BuildingUpgradeableValue bushCapacity{"Bush Capacity", "", &bushLevels, "Bush"};
};

// What a building's display shows.
struct Display {
    // References into the scene's components, valid only while the session that made them lives.
    game::ItemDisplay& display;
    engine::Text& text;
    engine::Image& icon;
};

// Changes the authored fields of the two buildings before they wake.
using Authoring = std::function<void(game::FactoryBuilding&, game::ItemGenratorBuilding&)>;

// One launch of the game: the record's owner loading the stored record, the world and its two
// buildings. The first frame runs the starts.
class Session {
public:
    // Wires everything before anything wakes: the owner, the world and both buildings are created,
    // then the test's own changes are applied, and only then does the batch end.
    Session(Design& design, const Authoring& author) {
        // Components added inside the batch wait to wake until it ends, so fields assigned after
        // AddComponent are already set when they do.
        runtime.Scenes().BeginBatch();
        auto& owner = scene.CreateGameObject("GameData").AddComponent<game::GameDataController>();
        engine::GameObject& worldObject = scene.CreateGameObject("World");
        world = &worldObject.AddComponent<game::WorldController>();
        MakeFactory(design, worldObject.GetTransform());
        MakeGenerator(design, worldObject.GetTransform());
        // Calling an empty std::function throws, so a session without authoring skips the call.
        if (author) {
            author(*factory, *generator);
        }
        runtime.Scenes().EndBatch();
        // The local owner hides the member of the same name, hence the explicit this.
        this->owner = &owner;
        // This frame does not advance the wall clock, so closed time is measured to exactly the
        // moment the test chose.
        runtime.Step(Frame);
    }

    // Plays the given number of seconds, rounded to the nearest whole frame. Adding 0.5 matters
    // because the division is inexact: 0.3 / 0.1 comes out just under 3 and would be cut to 2
    // frames.
    void Run(double seconds, FixedClock& clock) {
        const auto frames = static_cast<int>(seconds / Frame + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the step, so each frame sees a wall time that already
            // includes its own tenth of a second.
            clock.Advance(static_cast<std::int64_t>(Frame * static_cast<double>(Second)));
            runtime.Step(Frame);
        }
    }

    // These accessors go through the live components on every call; do not keep their results past
    // the session.
    [[nodiscard]] game::WorldData& Saved() { return owner->Data()->WorldData; }
    [[nodiscard]] game::FactoryData& SawmillRecord() { return factory->FactoryData(); }
    [[nodiscard]] game::ItemGeneratorData& BushRecord() { return generator->Data(); }
    // Counts parts by their own active flag, which is how the pile shows its size.
    [[nodiscard]] int ShownPileParts() const {
        int shown = 0;
        for (const game::PartController::Part& part : pile->Parts()) {
            shown += part.partObject->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Must stay ahead of scene, whose initializer uses it. Being first, it is also destroyed after
    // the members below.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    game::GameDataController* owner = nullptr;
    game::WorldController* world = nullptr;
    game::BuildingController* sawmill = nullptr;
    game::FactoryBuilding* factory = nullptr;
    game::FactoryRequiredItems* requirement = nullptr;
    game::ItemReceiver* factoryReceiver = nullptr;
    game::FactoryItemStackController* factoryStack = nullptr;
    game::ProgressBar* factoryBar = nullptr;
    game::PartController* pile = nullptr;
    // Display holds references and cannot be made empty or reassigned, so it sits in an optional
    // that is filled once while the building is made.
    std::optional<Display> inDisplay;
    std::optional<Display> outDisplay;
    game::BuildingController* bush = nullptr;
    game::ItemGenratorBuilding* generator = nullptr;
    game::ItemGeneratorItemStackController* generatorStack = nullptr;
    std::optional<Display> bushDisplay;
    // Counted by the listeners added in MakeFactory, from the start of the session and so
    // including its first frame.
    int runningEvents = 0;
    int stopEvents = 0;

private:
    static engine::Template FlyingItemTemplate() {
        // The function captures nothing, so the template depends on no state of the session.
        return {"Flying Item", [](engine::GameObject& root) { root.AddComponent<game::TransfaredItem>(); }};
    }

    // Creates a display with its count and icon as child objects and links them. It returns the
    // parts too, so a test can read the text and sprite directly.
    Display MakeDisplay(const std::string& name, engine::Transform& parent) {
        engine::GameObject& object = scene.CreateGameObject(name, &parent);
        auto& display = object.AddComponent<game::ItemDisplay>();
        auto& text = scene.CreateGameObject("Count", &object.GetTransform()).AddComponent<engine::Text>();
        auto& icon = scene.CreateGameObject("Icon", &object.GetTransform()).AddComponent<engine::Image>();
        display.countText = text.SelfRef<engine::Text>();
        display.icon = icon.SelfRef<engine::Image>();
        return {display, text, icon};
    }

    game::ProgressBar& MakeBar(engine::Transform& parent) {
        engine::GameObject& object = scene.CreateGameObject("Progress", &parent);
        auto& bar = object.AddComponent<game::ProgressBar>();
        auto& fill = scene.CreateGameObject("Fill", &object.GetTransform()).AddComponent<engine::Image>();
        fill.SetType(engine::ImageType::Filled);
        bar.fill = fill.SelfRef<engine::Image>();
        return bar;
    }

    // The key is the building's identity: saved records, the completed list and the capacity
    // values all refer to it by the same string. The same key also names the root object.
    game::BuildingController& MakeBuilding(const std::string& key, engine::Transform& parent) {
        engine::GameObject& root = scene.CreateGameObject(key, &parent);
        auto& building = root.AddComponent<game::BuildingController>();
        building.key = key;
        building.building = scene.CreateGameObject("Finished", &root.GetTransform()).SelfRef();
        return building;
    }

    game::ItemSender& MakeSender(engine::GameObject& root) {
        auto& sender = root.AddComponent<game::ItemSender>();
        sender.transfaredItemTemplate = FlyingItemTemplate();
        return sender;
    }

    // Puts the sawmill's components on one root object, with displays, bar and pile as children.
    // The building comes first because it supplies that root, and the receiver must exist before
    // the requirement can refer to it.
    void MakeFactory(Design& design, engine::Transform& parent) {
        sawmill = &MakeBuilding("Sawmill", parent);
        engine::GameObject& root = sawmill->GetGameObject();
        factoryReceiver = &root.AddComponent<game::ItemReceiver>();
        factory = &root.AddComponent<game::FactoryBuilding>();
        factory->InItem = &design.wood;
        factory->InItemCount = 3;
        factory->OutItem = &design.plank;
        factory->OutItemCount = 1;
        factory->productionTime = 10;
        factory->capacity = &design.sawmillCapacity;
        inDisplay.emplace(MakeDisplay("In", root.GetTransform()));
        outDisplay.emplace(MakeDisplay("Out", root.GetTransform()));
        factory->inItemDisplay = inDisplay->display.SelfRef<game::ItemDisplay>();
        factory->outItemDisplay = outDisplay->display.SelfRef<game::ItemDisplay>();
        factoryBar = &MakeBar(root.GetTransform());
        factory->proggressbar = factoryBar->SelfRef<game::ProgressBar>();
        engine::GameObject& pileObject = scene.CreateGameObject("Pile", &root.GetTransform());
        pile = &pileObject.AddComponent<game::PartController>();
        std::vector<game::PartController::Part> parts;
        // The parts are added in a fixed order under the pile object and handed over as one list,
        // because the controller takes them all at once.
        for (int i = 0; i < PileParts; ++i) {
            game::PartController::Part part;
            part.partObject = scene.CreateGameObject("Plank", &pileObject.GetTransform()).SelfRef();
            parts.push_back(std::move(part));
        }
        pile->SetParts(std::move(parts));
        factory->itemStackPartController = pile->SelfRef<game::PartController>();
        // Added before the batch ends, so events raised while waking are counted. The listeners
        // hold this session's address, so it must not move; ProductionWorld keeps it on the heap.
        factory->OnRunningEvent.AddListener([this] { ++runningEvents; });
        factory->OnStopEvent.AddListener([this] { ++stopEvents; });
        requirement = &root.AddComponent<game::FactoryRequiredItems>();
        requirement->itemReceiver = factoryReceiver->SelfRef<game::ItemReceiver>();
        factoryStack = &root.AddComponent<game::FactoryItemStackController>();
        factoryStack->itemSender = MakeSender(root).SelfRef<game::ItemSender>();
    }

    // Mirrors MakeFactory for the bush, with a single display for its count and capacity.
    void MakeGenerator(Design& design, engine::Transform& parent) {
        bush = &MakeBuilding("Bush", parent);
        engine::GameObject& root = bush->GetGameObject();
        generator = &root.AddComponent<game::ItemGenratorBuilding>();
        generator->itemType = &design.berry;
        generator->productionTime = 30;
        // Points at the shared design value, so a test that upgrades design.bushCapacity reaches
        // the running generator, and the level outlives the session.
        generator->upgradableValue = &design.bushCapacity;
        bushDisplay.emplace(MakeDisplay("Count", root.GetTransform()));
        generator->capacityDisplay = bushDisplay->display.SelfRef<game::ItemDisplay>();
        generator->progressBar = MakeBar(root.GetTransform()).SelfRef<game::ProgressBar>();
        generatorStack = &root.AddComponent<game::ItemGeneratorItemStackController>();
        generatorStack->itemSender = MakeSender(root).SelfRef<game::ItemSender>();
    }
};

// A record holding the two buildings' saved state, stamped `stamp`; the bush is finished when asked.
inline game::GameData Record(std::int64_t stamp, std::int32_t wood, std::int32_t planks, std::int32_t berries,
                             bool bushFinished = true) {
    game::GameData record;
    // Both buildings share one stamp, so moving the clock before Start gives them the same closed
    // time.
    record.WorldData.Factories.push_back({"Sawmill", wood, planks, stamp});
    record.WorldData.ItemGenerators.push_back({"Bush", berries, stamp});
    // Only the bush is ever listed here; the sawmill is left out whatever the arguments.
    if (bushFinished) {
        record.WorldData.CompletedBuildingList.push_back("Bush");
    }
    return record;
}

// Clock and store first: sessions save through the store when they end, and read the clock.
struct ProductionWorld {
    // Ends the running session, which saves the record, and starts the next launch from the store.
    Session& Restart(const Authoring& author = {}) {
        // The old session must be gone before the new one is built. Its end writes the save the
        // next launch reads, and assigning over it directly would have both alive at once.
        session.reset();
        store.Reopen();
        session = std::make_unique<Session>(design, author);
        return *session;
    }
    // Stores `record` as the saved game, then launches.
    Session& Start(const game::GameData& record, const Authoring& author = {}) {
        // Has to come before the record is stored, or the ending session would save its own state
        // over the new one.
        session.reset();
        store.Store().SetString(game::GameDataController::DefaultDataName, game::ToJson(record));
        // A fatal ASSERT cannot be used here, because it returns without a value and this function
        // must return a session.
        EXPECT_TRUE(store.Store().Save());
        return Restart(author);
    }

    FixedClock clock;
    Design design;
    test_support::ScopedPreferenceStore store;
    // Declared last and so destroyed first, while the design it points into still exists.
    std::unique_ptr<Session> session;
};

} // namespace production_test
