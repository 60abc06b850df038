/*
 * Runs a WorldController in a real scene against a saved game record and checks what it asks of
 * buildings, tiles, missions and the player. Each test hands StartWorld a GameData, empty or
 * filled, and a layout that builds the world's contents. The layout runs before anything is
 * awoken, so the controller finds its objects in place when it starts. The results are then read
 * from the shared journal, from the controller's lookups and from Saved, which is the live record
 * and not a copy.
 */
#include "game/world/world_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/date_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/world/building_lookup.h"
#include "game/world/map_object.h"
#include "game/world/world_scene.h"

namespace {

using engine::Vector3;
using world_test::Frame;
using world_test::Journal;

// The state is Ready so that a value read from this record differs from None, the answer for a key
// without a record.
game::BuildingConstructionData BuildingRecord(const std::string& key) {
    game::BuildingConstructionData record;
    record.Key = key;
    record.State = game::BuildingState::Ready;
    return record;
}

game::TileConstructionData TileRecord(const std::string& key) {
    game::TileConstructionData record;
    record.Key = key;
    return record;
}

// gtest derives each test from this class and makes a new object for it, so the test bodies reach
// the scene's members directly and start with an empty journal and a new runtime.
class WorldStart : public ::testing::Test, protected world_test::WorldScene {};

TEST_F(WorldStart, AFirstStartDisablesEverythingThenStartsTheMissionsAndPlacesThePlayerOnIslandZero) {
    StartWorld({}, [&] {
        AddIsland("Home", Vector3(3.0f, 0.0f, 4.0f));
        AddIsland("Far", Vector3(50.0f, 0.0f, 0.0f));
        AddBuilding("Hut");
        AddTile("Path");
    });

    // No record names Hut or Path, so they are disabled and nothing more. The missions start only
    // after that.
    EXPECT_EQ(journal, (Journal{"building disabled Hut", "tile disabled Path", "missions"}));
    EXPECT_EQ(player->GetTransform().Position(), Vector3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(world->CurrentIsland(), world->Islands[0].Get());
    EXPECT_EQ(Saved().CurrentIslandIndex, 0);
    EXPECT_EQ(game::WorldController::Instance(), world);
}

TEST_F(WorldStart, SavedStatesAreRestoredInTheirOrderAndUnknownKeysStayInTheRecord) {
    game::GameData record;
    // The records name Mill before Hut while the scene makes Hut before Mill, so the journal can
    // tell which order a step follows. Gone, Lost and Nowhere have no object in the scene.
    record.WorldData.BuildingConstructionList = {BuildingRecord("Mill"), BuildingRecord("Gone"), BuildingRecord("Hut")};
    record.WorldData.CompletedBuildingList = {"Dock", "Lost"};
    record.WorldData.TileConstructionList = {TileRecord("Bridge")};
    record.WorldData.CompletedTileList = {"Path", "Nowhere"};
    record.WorldData.CurrentIslandIndex = 1;
    StartWorld(std::move(record), [&] {
        AddIsland("Home", Vector3(0.0f));
        AddIsland("Far", Vector3(50.0f, 0.0f, 0.0f));
        AddBuilding("Hut");
        AddBuilding("Mill");
        // Inactive buildings are restored too; inactive tiles are left out.
        engine::GameObject& hidden = Child("Hidden");
        AddBuilding("Dock", &hidden);
        AddTile("Cliff", &hidden);
        hidden.SetActive(false);
        AddTile("Path");
        AddTile("Bridge");
    });

    // Buildings are finished before the first tile is touched. Within each kind all objects are
    // disabled first, in scene order, then the construction records are restored in saved order
    // (Mill, Hut), then the completed ones. The unknown keys leave no entry, and the missions come
    // last, when the world already has its saved state.
    EXPECT_EQ(journal, (Journal{"building disabled Hut", "building disabled Mill", "building disabled Dock",
                                "building construction Mill", "building construction Hut", "building completed Dock",
                                "tile disabled Path", "tile disabled Bridge", "tile construction Bridge",
                                "tile completed Path", "missions"}));
    // Cliff is missing because its parent is inactive. The keys do not come in scene order, where
    // Path was made before Bridge.
    EXPECT_EQ(world->TileKeys(), (std::vector<std::string>{"Bridge", "Path"}));
    EXPECT_EQ(Saved().BuildingConstructionList.size(), 3u) << "a record without a building is kept";
    EXPECT_EQ(Saved().CompletedTileList, (std::vector<std::string>{"Path", "Nowhere"}));
    EXPECT_EQ(player->GetTransform().Position(), Vector3(50.0f, 0.0f, 0.0f)) << "the saved island's spawn point";
}

TEST_F(WorldStart, ASecondBuildingOrTileUnderATakenKeyIsLeftOut) {
    world_test::JournalBuilding* first = nullptr;
    StartWorld({}, [&] {
        AddIsland("Home", Vector3(0.0f));
        // The address is kept because both buildings report the same key and nothing else tells
        // them apart.
        first = &AddBuilding("Hut");
        AddBuilding("Hut");
        AddTile("Path");
        AddTile("Path");
    });

    // The first one keeps the key: the second neither replaces it nor adds an entry of its own.
    EXPECT_EQ(world->Building("Hut"), first);
    EXPECT_EQ(world->BuildingKeys(), (std::vector<std::string>{"Hut"}));
    // A building is disabled before it is registered; a tile only once registered.
    EXPECT_EQ(journal,
              (Journal{"building disabled Hut", "building disabled Hut", "tile disabled Path", "missions"}));
}

TEST_F(WorldStart, ASavedIslandPastTheIslandsFallsBackToIslandZero) {
    game::GameData record;
    // With one island the only valid index is 0, so 7 is out of range. The fallback is written
    // into the record as well as used for placing the player.
    record.WorldData.CurrentIslandIndex = 7;
    StartWorld(std::move(record), [&] {
        AddIsland("Home", Vector3(1.0f, 0.0f, 1.0f));
    });

    EXPECT_EQ(Saved().CurrentIslandIndex, 0);
    EXPECT_EQ(player->GetTransform().Position(), Vector3(1.0f, 0.0f, 1.0f));
}

TEST_F(WorldStart, TheBuildingLookupAnswersForRegisteredCompletedBuildingsOnly) {
    game::GameData record;
    record.WorldData.CompletedBuildingList = {"Hut", "Elsewhere"};
    StartWorld(std::move(record), [&] {
        AddIsland("Home", Vector3(0.0f));
        AddBuilding("Hut");
        AddBuilding("Mill");
    });

    // Both conditions must hold: Hut is in the scene and in the completed list, Mill is only in
    // the scene and Elsewhere only in the list. The static call reaches the started world without
    // being given it.
    EXPECT_TRUE(game::IBuildingLookup::CurrentHasCompleted("Hut"));
    EXPECT_FALSE(game::IBuildingLookup::CurrentHasCompleted("Mill"));
    EXPECT_FALSE(game::IBuildingLookup::CurrentHasCompleted("Elsewhere")) << "completed but not in this world";
}

TEST_F(WorldStart, TheLookupsActOnTheLoadedRecord) {
    const std::int64_t now = engine::DateTime::FromUtc(2026, 12, 25, 9, 30, 0);
    // Fixing the clock lets the time stamped on a new factory be compared exactly. It is set
    // through a static call and not on the scene, so the last line of the test has to clear it
    // again.
    engine::DateTime::SetClockForTesting([now] { return now; });
    game::GameData record;
    record.WorldData.BuildingConstructionList = {BuildingRecord("Hut")};
    // The layout makes no building or tile, so the calls below have only the record to work from.
    StartWorld(std::move(record), [&] { AddIsland("Home", Vector3(0.0f)); });

    EXPECT_EQ(world->GetBuildingState("Hut"), game::BuildingState::Ready);
    EXPECT_EQ(world->GetBuildingState("Mill"), game::BuildingState::None);
    EXPECT_EQ(Saved().BuildingConstructionList.size(), 1u) << "asking for a state creates nothing";
    EXPECT_EQ(world->GetFactoryData("Bakery").LastProductionTime, now);
    // The missing record is created in the saved list itself, as the address shows. Do not read
    // through this pointer after SetCompletedTile, which removes the record.
    const game::TileConstructionData* path = &world->GetTileData("Path");
    EXPECT_EQ(path, &Saved().TileConstructionList.back());

    world->SetCompletedBuilding("Hut");
    world->SetCompletedBuilding("Hut");
    EXPECT_EQ(Saved().CompletedBuildingList, (std::vector<std::string>{"Hut"}));
    // The same key read Ready above; being listed as completed now decides the answer.
    EXPECT_EQ(world->GetBuildingState("Hut"), game::BuildingState::Completed);
    EXPECT_TRUE(world->IsCompleted("Hut"));
    world->SetCompletedTile("Path");
    EXPECT_TRUE(Saved().TileConstructionList.empty());
    engine::DateTime::SetClockForTesting({});
}

TEST_F(WorldStart, MapObjectsAreListedByKindInOrderAndCanBeAddedAndRemoved) {
    const game::MapObjectType tree{"Tree"};
    const game::MapObjectType rock{"Rock"};
    game::MapObject* first = nullptr;
    game::MapObject* second = nullptr;
    StartWorld({}, [&] {
        AddIsland("Home", Vector3(0.0f));
        first = &Child("Oak").AddComponent<game::MapObject>();
        first->ObjectType = &tree;
        Child("Stone").AddComponent<game::MapObject>().ObjectType = &rock;
        second = &Child("Pine").AddComponent<game::MapObject>();
        second->ObjectType = &tree;
        engine::GameObject& hidden = Child("Hidden");
        // Birch is inactive only through its parent, which is enough to keep it out of the Tree
        // list.
        Child("Birch", &hidden).AddComponent<game::MapObject>().ObjectType = &tree;
        hidden.SetActive(false);
    });

    EXPECT_EQ(world->MapObjects("Tree"), (std::vector<game::MapObject*>{first, second}));
    EXPECT_EQ(world->MapObjects("Rock").size(), 1u);
    EXPECT_TRUE(world->MapObjects("Sand").empty());

    // Removing Oak and adding it again moves it from first to last, since an added object goes to
    // the end of its kind.
    world->RemoveMapObject(*first);
    world->AddMapObject(*first);
    EXPECT_EQ(world->MapObjects("Tree"), (std::vector<game::MapObject*>{second, first}));
    // Stray was never given to AddMapObject and its ObjectType is left unset here, so the removal
    // has to cope with both.
    game::MapObject& stray = Child("Stray").AddComponent<game::MapObject>();
    world->RemoveMapObject(stray);
    EXPECT_EQ(world->MapObjects("Tree").size(), 2u) << "removing an unlisted object changes nothing";
}

TEST_F(WorldStart, SwitchingIslandsSavesTheIndexRaisesTheEventAndShowsTheNameBanner) {
    engine::CanvasGroup* banner = nullptr;
    StartWorld({}, [&] {
        // The empty name matters: the banner must stay as it was while the player is on this first
        // island.
        AddIsland("", Vector3(0.0f));
        AddIsland("Far Isle", Vector3(50.0f, 0.0f, 0.0f));
        engine::GameObject& bannerObject = Child("Banner");
        banner = &bannerObject.AddComponent<engine::CanvasGroup>();
        bannerObject.AddComponent<engine::Text>();
        // Connected inside the layout, so the controller already has its banner when it starts.
        world->islandInfoCanvasGroup = banner->SelfRef<engine::CanvasGroup>();
    });
    std::vector<int> changes;
    // Added after StartWorld, so the list can hold only the changes raised from here on.
    world->OnIslandChanged().AddListener([&changes](int index) { changes.push_back(index); });
    const float untouched = banner->Alpha();
    runtime.Step(Frame);
    EXPECT_EQ(banner->Alpha(), untouched) << "an island without a name shows no banner";

    world->ChangeIsland(1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(Saved().CurrentIslandIndex, 1);
    EXPECT_EQ(world->CurrentIsland(), world->Islands[1].Get());
    EXPECT_EQ(banner->GetGameObject().GetComponent<engine::Text>()->GetText(), "Far Isle");
    // No frame has run since ChangeIsland, so the call itself has set the text and put the alpha
    // to 0, where the fade-in begins.
    EXPECT_EQ(banner->Alpha(), 0.0f);
    // Adding 0.5 before the cast rounds to the nearest frame, as the float quotient may fall just
    // below a whole number: 1.5 seconds make 90 frames and 1.6 seconds make 96.
    auto stepSeconds = [this](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5f); ++frame) {
            runtime.Step(Frame);
        }
    };
    stepSeconds(1.5f);
    EXPECT_FLOAT_EQ(banner->Alpha(), 1.0f) << "shown after fading in for a second";
    // Together with the 90 frames before, this reaches 3.1 seconds after the switch.
    stepSeconds(1.6f);
    EXPECT_FLOAT_EQ(banner->Alpha(), 0.0f) << "gone after holding and fading out";
}

} // namespace
