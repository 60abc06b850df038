/*
 * Builds small worlds for tests out of real interaction and transfer components wired to
 * hand-driven fakes. TransferScene owns the runtime, the scene and the item types; its Make
 * methods create objects in batches, link their components and hand back plain references. A test
 * then sets the situation with Rest, Move or PlaceAt, advances time with Steps, and reads the
 * outcome from the fakes' counts and the FlightLog. Flights are heard through events, so
 * FlightLog::Listen and BookFlightsIntoBag must be called before the steps whose flights matter.
 */
#pragma once

// Characters and stop points for the interaction and transfer tests: a counted fake bag, a fake
// requirement that books flights at take-off, a log of the flights a receiver hears of, and a
// character whose resting and moving the test sets by hand (its state machine ticks only when told).

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/recording_haptics.h"
#include "game/characters/ability_decision_state.h"
#include "game/characters/state_controller.h"
#include "game/design/item_type.h"
#include "game/interaction/interaction_controller.h"
#include "game/interaction/invoke_event_ability.h"
#include "game/interaction/stop_point.h"
#include "game/items/character_bag_controller.h"
#include "game/items/item_stack_controller.h"
#include "game/requirements/item_requirement_controller.h"
#include "game/services/game_layers.h"
#include "game/transfer/item_receiver.h"
#include "game/transfer/item_sender.h"
#include "game/transfer/required_item_transfer_ability.h"
#include "game/transfer/take_item_ability.h"
#include "game/transfer/transfared_item.h"

namespace transfer_test {

using engine::Vector3;

// 50 frames a second: the 0.04 s pause is two frames, a flight twenty.
constexpr double Frame = 0.02;

// A bag of any item names, one bag-space unit per item, that takes whatever it is given.
class FakeBag final : public game::CharacterBagController {
public:
    // Only the two capacity getters read this; IncreaseItem does not check it, so a test can lower
    // it to make the bag report itself full.
    int capacity = 1000;

    [[nodiscard]] bool HasItem(std::string_view itemName) const override { return Find(itemName) != nullptr; }
    [[nodiscard]] int GetItemCount(std::string_view itemName) const override {
        const Entry* entry = Find(itemName);
        return entry != nullptr ? entry->second : 0;
    }
    // Takes no more than is held and returns what was really taken: asked for 5 with 3 held, it
    // takes 3 and returns 3. An unknown name gives 0.
    int DecreaseItem(std::string_view itemName, int count) override {
        Entry* entry = Find(itemName);
        const int taken = entry != nullptr ? std::min(entry->second, count) : 0;
        if (taken > 0) {
            entry->second -= taken;
        }
        return taken;
    }
    // Accepts the whole count whatever the capacity, so the return value equals the request. A
    // name seen for the first time gets its own entry; later additions join it.
    int IncreaseItem(std::string_view itemName, int count) override {
        if (Entry* entry = Find(itemName)) {
            entry->second += count;
        } else {
            entries.emplace_back(std::string(itemName), count);
        }
        return count;
    }
    [[nodiscard]] int GetCapacity() const override { return capacity; }
    // Can go below zero because IncreaseItem has no limit: a capacity of 10 with 12 items held
    // gives -2.
    [[nodiscard]] int GetRemainingCapacity() const override { return capacity - GetBagCount(); }
    [[nodiscard]] int GetBagCount() const override {
        int total = 0;
        for (const Entry& entry : entries) {
            total += entry.second;
        }
        return total;
    }

private:
    using Entry = std::pair<std::string, int>;
    // The pointer leads into the vector, so it holds only until an entry is added; the callers
    // here use it before that can happen.
    [[nodiscard]] Entry* Find(std::string_view itemName) {
        auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == itemName; });
        return found != entries.end() ? &*found : nullptr;
    }
    [[nodiscard]] const Entry* Find(std::string_view itemName) const {
        // Shares one search between both overloads. Dropping const does no harm here because the
        // other Find only reads, and the result is const again on return.
        return const_cast<FakeBag*>(this)->Find(itemName);
    }
    std::vector<Entry> entries;
};

// Wants a count of some items; books what takes off and counts what lands.
class FakeRequirement final : public game::ItemRequirementController {
public:
    // A flight moves through both numbers: with 5 wanted, a flight of 3 leaves remaining at 2 on
    // take-off, while landed stays 0 until it arrives and then becomes 3. Items still in the air
    // are therefore already off the wanted count.
    struct Want {
        const game::ItemType* item;
        int remaining;
        int landed = 0;
    };
    // Filled by the test, usually through MakeConstruction. Needs an entry before any flight
    // arrives, since Find falls back on the first one.
    std::vector<Want> wants;

    void OnReceiveItemStart(game::ItemSender* /*sender*/, const game::ItemType& item, int count,
                            engine::Component* /*value*/) override {
        Find(item).remaining -= count;
    }
    void OnReceiveItemEnd(game::ItemSender* /*sender*/, const game::ItemType& item, int count,
                          engine::Component* /*value*/) override {
        Find(item).landed += count;
    }
    [[nodiscard]] const std::vector<game::ItemInfo>& GetRequiredItems() override {
        // Rebuilt from wants on every call, so the answer follows each take-off. The caller gets a
        // reference to this one list, whose contents the next call replaces. Wants that have
        // reached 0 stay in it.
        required.clear();
        for (const Want& want : wants) {
            required.emplace_back(want.item, want.remaining);
        }
        return required;
    }

private:
    Want& Find(const game::ItemType& item) {
        // Matches by address, not by name, so the flight must carry the very ItemType object the
        // want was made with.
        auto found = std::find_if(wants.begin(), wants.end(), [&](const Want& want) { return want.item == &item; });
        // EXPECT_NE marks the test as failed but lets it run on, which is why the next line still
        // has to return some want.
        EXPECT_NE(found, wants.end()) << "a flight of unwanted " << item.ItemName;
        return found != wants.end() ? *found : wants.front();
    }
    std::vector<game::ItemInfo> required;
};

// A stack that counts its items itself and writes down each batch sent and when.
class CountedStack final : public game::ItemStackController {
public:
    const game::ItemType* item = nullptr;
    int count = 0;
    // Runs in step with frames: batches[i] items were sent on frame frames[i].
    std::vector<int> batches;
    std::vector<int> frames;

    [[nodiscard]] int GetItemCount() override { return count; }
    int DecreaseItem(int wanted) override {
        const int taken = std::min(wanted, count);
        // The stock falls here, when items are taken; OnSendItem only records and leaves count
        // alone.
        count -= taken;
        return taken;
    }
    void OnSendItem(int sent) override {
        batches.push_back(sent);
        frames.push_back(static_cast<int>(engine::Time::FrameCount()));
    }
    [[nodiscard]] const game::ItemType* GetItemType() override { return item; }
};

// Every flight a receiver hears of: when, what and how many.
struct Flight {
    int frame;
    std::string item;
    int count;
    // Lets a test compare a whole log with an expected list in one check.
    bool operator==(const Flight&) const = default;
};

struct FlightLog {
    std::vector<Flight> started;
    std::vector<Flight> landed;

    void Listen(game::ItemReceiver& receiver) {
        // The listeners keep references to this log's two vectors, so the log must stay where it
        // is, neither moved nor destroyed, for as long as the receiver can raise events.
        receiver.OnItemReceiveStartEvent().AddListener(Recorder(started));
        receiver.OnItemReceiveEndEvent().AddListener(Recorder(landed));
    }
    [[nodiscard]] std::vector<int> StartedCounts() const {
        std::vector<int> counts;
        for (const Flight& flight : started) {
            counts.push_back(flight.count);
        }
        return counts;
    }

private:
    static game::ItemReceiver::FlightEvent::Listener Recorder(std::vector<Flight>& into) {
        return [&into](game::ItemSender*, const game::ItemType& item, int count, engine::Component*) {
            into.push_back({static_cast<int>(engine::Time::FrameCount()), item.ItemName, count});
        };
    }
};

// A state that is neither idle nor anything else: the character is busy (walking, swinging).
class BusyState final : public Quillon::State {};

// A bundle of references to one character's parts. Copying it copies no components, and it is good
// only while the game object lives.
struct Character {
    engine::GameObject& root;
    game::InteractionController& interaction;
    FakeBag& bag;
    game::ItemSender& sender;
    game::ItemReceiver& receiver;
    game::AbilityDecisionState& idle;
    BusyState& busy;
    game::StateController& machine;
    game::RequiredItemTransferAbility& delivering;
    game::TakeItemAbility& taking;
    game::InvokeEventAbility& opening;

    // Layer 0 is the "Movement" layer that MakeCharacter sets up, with idle as its state.
    void Rest() { machine.SetState(&idle, 0); }
    void Move() { machine.SetState(&busy, 0); }
    void PlaceAt(const Vector3& position) { root.GetTransform().SetPosition(position); }
    // As the player's collector does: every flight toward the character is in its bag from take-off.
    void BookFlightsIntoBag() {
        receiver.OnItemReceiveStartEvent().AddListener(
            [&into = bag](game::ItemSender*, const game::ItemType& item, int count, engine::Component*) {
                into.IncreaseItem(item.ItemName, count);
            });
    }
};

struct StopPointParts {
    engine::GameObject& root;
    game::StopPoint& point;
    engine::SphereCollider& trigger;
    engine::Transform& marker;
};

inline engine::Template FlyingItemTemplate() {
    return {"Flying Item", [](engine::GameObject& root) { root.AddComponent<game::TransfaredItem>(); }};
}

// A runtime whose physics keeps the game's layers apart, with the device's haptics recorded.
class TransferScene : public ::testing::Test {
protected:
    TransferScene() {
        // Members are initialised before this body runs, so the runtime already exists when the
        // layers are set up.
        game::SetUpGameLayerCollisions();
        auto recording = std::make_unique<engine::RecordingHaptics>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        // Tests read the recorded haptics through it.
        haptics = recording.get();
        engine::Haptics::SetCurrent(std::move(recording));
    }
    // Haptics are set globally, so this test's recorder is withdrawn here and cannot carry over
    // into the next test.
    ~TransferScene() override { engine::Haptics::SetCurrent(nullptr); }

    // Advances whole frames of fixed length: Steps(50) is one second of game time.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    game::ItemType& Item(const std::string& name, int bagSpace = 1) {
        // Each type sits in its own allocation, so the returned reference stays valid as the
        // vector grows. Two calls with the same name make two types: FakeBag counts them together
        // by name, while FakeRequirement tells them apart by address.
        auto& made = *items.emplace_back(std::make_unique<game::ItemType>());
        made.ItemName = name;
        made.BagSpace = bagSpace;
        return made;
    }

    // Built in one creation batch, as a template copy is, so every part finds the others when woken.
    Character MakeCharacter(const std::string& name, const Vector3& at, bool isMainCharacter = true) {
        runtime.Scenes().BeginBatch();
        engine::GameObject& root = scene.CreateGameObject(name);
        root.GetTransform().SetPosition(at);
        root.SetLayer(game::GameLayers::Character);
        root.AddComponent<engine::CapsuleCollider>(0.4f, 1.6f);
        auto& interaction = root.AddComponent<game::InteractionController>();
        interaction.isMainCharacter = isMainCharacter;
        auto& bag = root.AddComponent<FakeBag>();
        auto& sender = root.AddComponent<game::ItemSender>();
        sender.transfaredItemTemplate = FlyingItemTemplate();
        auto& receiver = root.AddComponent<game::ItemReceiver>();
        auto& idle = root.AddComponent<game::AbilityDecisionState>();
        auto& busy = root.AddComponent<BusyState>();
        // The idle state must already exist, since the layer is given a reference to it.
        auto& machine = root.AddComponent<game::StateController>(
            std::vector<Quillon::StateMachine::Layer>{{"Movement", idle.SelfRef<Quillon::State>()}});
        const engine::Ref<Quillon::StateMachine> machineRef = machine.SelfRef<Quillon::StateMachine>();

        auto& delivering = root.AddComponent<game::RequiredItemTransferAbility>();
        delivering.stateMachine = machineRef;
        delivering.itemSender = sender.SelfRef<game::ItemSender>();
        delivering.bagController = bag.SelfRef<game::CharacterBagController>();
        auto& taking = root.AddComponent<game::TakeItemAbility>();
        taking.stateMachine = machineRef;
        taking.bagController = bag.SelfRef<game::CharacterBagController>();
        taking.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
        auto& opening = root.AddComponent<game::InvokeEventAbility>();
        opening.stateMachine = machineRef;
        // The order is fixed as delivering, taking, opening; a test that depends on which ability
        // comes first depends on this list.
        interaction.abilities = {delivering.SelfRef<game::InteractionAbility>(),
                                 taking.SelfRef<game::InteractionAbility>(),
                                 opening.SelfRef<game::InteractionAbility>()};
        runtime.Scenes().EndBatch();
        // Filled by position, so the order must match the fields of Character.
        return {root, interaction, bag, sender, receiver, idle, busy, machine, delivering, taking, opening};
    }

    // A stop point of radius 1 at `at`, under `parent` when given, with its marker as first child.
    StopPointParts MakeStopPoint(game::StopPointType type, const Vector3& at, engine::Transform* parent = nullptr) {
        runtime.Scenes().BeginBatch();
        engine::GameObject& root = scene.CreateGameObject("Stop Point", parent);
        root.GetTransform().SetPosition(at);
        root.SetLayer(game::GameLayers::StopPoint);
        root.SetTag(game::StopPoint::Tag);
        // Created right after the root and before anything else could be parented to it, which
        // keeps it the first child.
        engine::GameObject& marker = scene.CreateGameObject("Marker", &root.GetTransform());
        auto& trigger = root.AddComponent<engine::SphereCollider>(1.0f);
        trigger.SetIsTrigger(true);
        auto& point = root.AddComponent<game::StopPoint>();
        point.SetPointType(type);
        runtime.Scenes().EndBatch();
        return {root, point, trigger, marker.GetTransform()};
    }

    // A storage at `at` whose stack sends with its own sender.
    CountedStack& MakeStack(const game::ItemType& item, int count, const Vector3& at = Vector3(3.0f, 0.0f, 0.0f)) {
        runtime.Scenes().BeginBatch();
        engine::GameObject& storage = scene.CreateGameObject("Storage");
        storage.GetTransform().SetPosition(at);
        auto& sender = storage.AddComponent<game::ItemSender>();
        sender.transfaredItemTemplate = transfer_test::FlyingItemTemplate();
        auto& stack = storage.AddComponent<CountedStack>();
        stack.itemSender = sender.SelfRef<game::ItemSender>();
        // Kept as a plain pointer, so the type must outlive the stack; types made with Item do.
        stack.item = &item;
        stack.count = count;
        runtime.Scenes().EndBatch();
        return stack;
    }

    // A construction wanting items, with its receiver and its delivery point beside it.
    struct Construction {
        engine::GameObject& root;
        FakeRequirement& requirement;
        game::ItemReceiver& receiver;
        StopPointParts stopPoint;
    };
    Construction MakeConstruction(const Vector3& at, std::vector<FakeRequirement::Want> wants) {
        runtime.Scenes().BeginBatch();
        engine::GameObject& root = scene.CreateGameObject("Construction");
        root.GetTransform().SetPosition(at);
        auto& receiver = root.AddComponent<game::ItemReceiver>();
        auto& requirement = root.AddComponent<FakeRequirement>();
        // Links the requirement to the receiver on the same object before the batch ends, so the
        // link is in place when the parts are woken.
        requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
        requirement.wants = std::move(wants);
        runtime.Scenes().EndBatch();
        // Made only after the construction's own batch has ended, because MakeStopPoint opens and
        // closes a batch itself.
        StopPointParts point = MakeStopPoint(game::StopPointType::ItemRequirement, at, &root.GetTransform());
        return {root, requirement, receiver, point};
    }

    // Design data outlives the scene, as it does in the game.
    std::vector<std::unique_ptr<game::ItemType>> items;
    // Declared after items and before scene on purpose: members are destroyed in reverse, so the
    // runtime goes before the item types its components point to, and scene's initialiser needs a
    // finished runtime.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::RecordingHaptics* haptics = nullptr;
};

} // namespace transfer_test
