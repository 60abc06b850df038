/*
 * Sets up a world whose start can be read back as a list of strings. StartWorld creates the
 * record's owner, the world root, the controller, the player and the layout's objects, then steps
 * one frame. Child and the Add helpers rely on the root and world it sets, so call them inside the
 * layout or after it. Buildings, tiles and the missions listener append to the same journal, so
 * its order is the order of the calls across all of them.
 */
#pragma once

// A world under a game record: buildings and tiles that write what the world asks of them into one
// shared journal, islands with spawn points, and a player character without navigation.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "game/characters/character_controller.h"
#include "game/world/i_world_building.h"
#include "game/world/i_world_tile.h"
#include "game/world/island_controller.h"
#include "game/world/world_controller.h"
#include "support/game_record_scene.h"

namespace world_test {

// The length of one step in seconds. Tests divide by it to turn a duration into a number of
// frames.
constexpr float Frame = 1.0f / 60.0f;

using Journal = std::vector<std::string>;

// Keeps no state about the calls it gets, so a repeated or early one appears in the journal just
// as it came.
class JournalBuilding final : public engine::Behaviour, public game::IWorldBuilding {
public:
    JournalBuilding(std::string key, Journal& journal) : key(std::move(key)), journal(journal) {}
    [[nodiscard]] const std::string& BuildingKey() const override { return key; }
    void InitDisabledState() override { journal.push_back("building disabled " + key); }
    // Writes the key of the record it is given and not its own, so the entry tells which record
    // arrived.
    void InitConstructionState(const game::BuildingConstructionData& record) override {
        journal.push_back("building construction " + record.Key);
    }
    void InitCompletedState() override { journal.push_back("building completed " + key); }

private:
    std::string key;
    // Refers to WorldScene's journal, which is destroyed before the runtime in the base struct.
    // Write to it from the Init calls, not from hooks that run at teardown such as OnDestroy.
    Journal& journal;
};

// Works as JournalBuilding does, but its key is returned by value, as the tile interface declares
// it.
class JournalTile final : public engine::Behaviour, public game::IWorldTile {
public:
    JournalTile(std::string key, Journal& journal) : key(std::move(key)), journal(journal) {}
    [[nodiscard]] std::string TileKey() const override { return key; }
    void InitDisabledState() override { journal.push_back("tile disabled " + key); }
    void InitConstructionState(const game::TileConstructionData& record) override {
        journal.push_back("tile construction " + record.Key);
    }
    void InitCompletedState() override { journal.push_back("tile completed " + key); }

private:
    std::string key;
    Journal& journal;
};

struct WorldScene : items_test::GameRecordScene {
    // Everything is made in one creation batch with the record's owner, then the first frame runs the
    // starts. `layout` adds the world's contents under it.
    template <typename Layout>
    game::WorldController& StartWorld(game::GameData record, Layout layout) {
        CreateOwner(std::move(record), [&] {
            // root and world must be set before the layout runs, because the helpers it calls
            // dereference them.
            root = &scene.CreateGameObject("World");
            world = &root->AddComponent<game::WorldController>();
            // Attached before the batch ends, so that an event raised during the start is not
            // missed.
            world->OnStartMissions().AddListener([this] { journal.push_back("missions"); });
            player = &scene.CreateGameObject("Player").AddComponent<game::CharacterController>();
            layout();
        });
        runtime.Step(Frame);
        return *world;
    }

    // Without a parent the object goes under the world root, and with one, such as an inactive
    // object, it takes on that parent's state in the hierarchy.
    engine::GameObject& Child(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene.CreateGameObject(name, &(parent != nullptr ? parent : root)->GetTransform());
    }

    game::IslandController& AddIsland(const std::string& name, const engine::Vector3& spawn) {
        engine::GameObject& object = Child("Island " + name);
        auto& island = object.AddComponent<game::IslandController>();
        island.IslandName = name;
        engine::GameObject& point = Child("Spawn", &object);
        point.GetTransform().SetPosition(spawn);
        island.SpawnPoint = point.SelfRef();
        // Islands are indexed in the order of these calls: the first one added is island 0, where
        // an empty record starts.
        world->Islands.push_back(island.SelfRef<game::IslandController>());
        return island;
    }

    JournalBuilding& AddBuilding(const std::string& key, engine::GameObject* parent = nullptr) {
        return Child("Building " + key, parent).AddComponent<JournalBuilding>(key, journal);
    }

    JournalTile& AddTile(const std::string& key, engine::GameObject* parent = nullptr) {
        return Child("Tile " + key, parent).AddComponent<JournalTile>(key, journal);
    }

    // Usable only once StartWorld has returned: CreateOwner sets owner after the batch has ended,
    // so it is still null while a layout runs.
    [[nodiscard]] game::WorldData& Saved() { return owner->Data()->WorldData; }

    Journal journal;
    // These three are null until StartWorld sets them. They only point at objects that the scene
    // owns.
    engine::GameObject* root = nullptr;
    game::WorldController* world = nullptr;
    game::CharacterController* player = nullptr;
};

} // namespace world_test
