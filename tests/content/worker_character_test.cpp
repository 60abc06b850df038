/*
 * Runs the default game's worker in a small test world with a hut, trees and a storage that
 * records what it receives. The fixture supplies the template, the hut makes the worker from it,
 * and the tests step frames until the worker has harvested, carried and unloaded, or has rightly
 * done nothing. A separate test at the end needs no world: it checks how the harvest, bag and tool
 * speed for a hut are looked up in the design data.
 */
#include "content/worker_character.h"

#include <string>

#include <gtest/gtest.h>

#include "content/low_poly_models.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/state_machine_controller.h"
#include "game/items/worker_bag_controller.h"
#include "game/progression/worker_weapon_speed.h"
#include "game/screens/capacity_display.h"
#include "game/weapons/weapon.h"
#include "game/workers/worker_controller.h"
#include "game/workers/worker_storage_ability.h"
#include "game/workers/worker_work_ability.h"
#include "game/workers/worker_scene.h"

namespace {

using engine::Vector3;
// Simulated frames in a second, used to write the frame limits of StepUntil as seconds.
constexpr int SecondFrames = 60;

// The game's worker fixture, its hut making the default game's worker.
class WorkerCharacterTest : public workers_test::WorkerScene {
protected:
    // Builds from `made`, so a test that wants another worker changes `made` before it calls
    // StartWorld.
    engine::Template WorkerTemplate() override { return content::WorkerCharacterTemplate(made); }

    // Valid only after StartWorld, once the hut has made its worker; the helpers below all go
    // through it.
    [[nodiscard]] engine::GameObject& Worker() const { return *hut->Worker(); }
    [[nodiscard]] game::WorkerBagController& Bag() const { return *Worker().GetComponent<game::WorkerBagController>(); }
    [[nodiscard]] std::string Label() const {
        return Worker().GetComponentInChildren<game::CapacityDisplay>()->text->GetText();
    }
    // The `true` includes inactive objects. The axe is inactive while it is put away, and a plain
    // search would not find it.
    [[nodiscard]] const engine::GameObject& Axe() const {
        return Worker().GetComponentInChildren<game::Weapon>(true)->GetGameObject();
    }

    // Declared before `made`, which keeps its address; members are initialised in this order.
    content::HarvestableKind trees{&treeKind, &wood, {&axe}};
    content::WorkerCharacterDesign made{&trees, &bagCapacity, nullptr};
};

TEST_F(WorkerCharacterTest, TheHutsWorkerStandsReadyWithItsIconItsBagLabelAndItsToolPutAway) {
    StartWorld();
    ASSERT_NE(hut->Worker(), nullptr) << "a finished hut makes its worker from the template";
    const auto& controller = *Worker().GetComponent<game::WorkerController>();
    EXPECT_EQ(controller.ItemType(), &wood);
    ASSERT_NE(controller.itemIcon.Get(), nullptr);
    EXPECT_EQ(controller.itemIcon->Sprite(), wood.ItemIcon) << "the icon over its head shows its item kind";
    EXPECT_EQ(Label(), "0/12");
    EXPECT_FALSE(Axe().ActiveInHierarchy()) << "the tool shows only while harvesting";

    const auto* body = Worker().GetComponentInChildren<engine::MeshFilter>();
    ASSERT_NE(body, nullptr);
    // Compares mesh pointers, so the body must use the shared worker mesh itself and not an equal
    // copy.
    EXPECT_EQ(body->SharedMesh(), content::Models::WorkerBody()) << "a worker wears its own shirt, not the player's";

    const auto& machine = *Worker().GetComponentInChildren<game::StateMachineController>();
    const auto* work = Worker().GetComponentInChildren<game::WorkerWorkAbility>();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->mapObjectType.ObjectName, treeKind.ObjectName);
    // The machine keeps several current states side by side, and index 1 is where the work ability
    // is found.
    EXPECT_EQ(machine.CurrentState(1), work) << "with room in its bag it chooses to work";
}

TEST_F(WorkerCharacterTest, TheWorkerFellsTreesOfItsKindCarriesTheWoodAndUnloadsItIntoTheStorage) {
    game::FragileObject* nearest = nullptr;
    workers_test::FakeStorage* storage = nullptr;
    // The trees and the storage are placed in this callback, so that they belong to the world as
    // it starts.
    StartWorld(game::GameData{}, [&] {
        nearest = &AddTree("Tree 1", Vector3(3.0f, 0.0f, -3.0f));
        AddTree("Tree 2", Vector3(5.0f, 0.0f, 0.0f));
        AddTree("Tree 3", Vector3(2.0f, 0.0f, 3.0f));
        storage = &AddStorage("Storage", Vector3(-6.0f, 0.0f, -2.0f), 100);
    });

    // The limit is 20 * 60 = 1200 frames; the wait ends as soon as the condition holds.
    StepUntil([&] { return Bag().GetBagCount() > 0; }, 20 * SecondFrames, "the first wood picked up");
    EXPECT_TRUE(Axe().ActiveInHierarchy()) << "the axe is in hand while it harvests";
    // An untouched tree shows 5 parts, so fewer than 5 means that this one has been struck.
    EXPECT_LT(nearest->GetGameObject().GetComponent<game::PartController>()->ActivePartCount(), 5)
        << "the nearest tree is worked first";

    StepUntil([&] { return !storage->flights.empty(); }, 60 * SecondFrames, "a full bag unloaded");
    // The first flight only shows that unloading has begun. The bag empties over further frames,
    // so the count in the storage is read after this second wait.
    StepUntil([&] { return Bag().GetBagCount() == 0; }, 5 * SecondFrames, "the bag emptied");
    // The bag's whole capacity of 12, as in the label "0/12": the worker filled it before going to
    // the storage, and nothing was lost on the way.
    EXPECT_EQ(storage->count, 12) << "a full bag, in batches";
    const game::WorkerData* record = Worker().GetComponent<game::WorkerController>()->WorkerData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->BuildKey, workers_test::HutKey);
    EXPECT_EQ(record->ItemData.Count, 0) << "what it carries is counted in the saved record";
    EXPECT_EQ(Label(), "0/12");
}

TEST_F(WorkerCharacterTest, AWorkerMadeWithoutItsDesignDataStandsIdleAndHarmless) {
    // Clears every pointer of the design, so the worker has no harvest, no bag capacity and no
    // tool speed. It must happen before StartWorld.
    made = {};
    game::FragileObject* tree = nullptr;
    workers_test::FakeStorage* storage = nullptr;
    StartWorld(game::GameData{}, [&] {
        tree = &AddTree("Tree", Vector3(2.0f, 0.0f, -3.0f));
        // There are a tree and a storage nearby, so standing still is not merely a lack of things
        // to do.
        storage = &AddStorage("Storage", Vector3(-3.0f, 0.0f, -3.0f), 100);
    });
    ASSERT_NE(hut->Worker(), nullptr);
    const Vector3 start = Worker().GetTransform().Position();
    StepSeconds(5.0f);
    EXPECT_EQ(Worker().GetComponentInChildren<game::Weapon>(true), nullptr) << "no harvest, no tools";
    EXPECT_EQ(tree->GetGameObject().GetComponent<game::PartController>()->ActivePartCount(), 5);
    EXPECT_TRUE(storage->flights.empty());
    EXPECT_EQ(Label(), "0/0") << "a bag without a capacity holds nothing";
    // Five seconds later it may have shifted by less than a hundredth of a unit, which allows for
    // settling but not for walking.
    EXPECT_LT(engine::Distance(Worker().GetTransform().Position(), start), 0.01f);
}

TEST(WorkerCharacterDesignTest, AHutsWorkerGetsTheHarvestOfItsItemAndTheUpgradesOfItsHut) {
    content::DesignData design;
    // The references are kept while more entries are added, and results are compared by address,
    // so the design must keep its entries where they are.
    const game::ItemType& wood = design.AddItemType({.ItemName = "Wood"});
    const game::ItemType& stone = design.AddItemType({.ItemName = "Stone"});
    const game::ItemType& coin = design.AddItemType({.ItemName = "Coin"});
    const game::MapObjectType& tree = design.AddMapObjectType({"Tree"});
    const game::MapObjectType& rock = design.AddMapObjectType({"Rock"});
    const content::HarvestableKind& trees = design.AddHarvestableKind({.ObjectType = &tree, .RewardItem = &wood});
    const content::HarvestableKind& rocks = design.AddHarvestableKind({.ObjectType = &rock, .RewardItem = &stone});
    // All three upgrades share this one table, so only their type and their hut key can tell them
    // apart.
    const game::LevelRequirementList& levels = design.AddLevelTable({"Levels", {{5.0f, nullptr, 0}}});
    auto& woodBag = design.AddUpgradeableValue<game::WorkerBagCapacity>("Wood Bag", "", &levels, "Wood Hut");
    auto& woodAxe = design.AddUpgradeableValue<game::WorkerWeaponSpeed>("Wood Axe", "", &levels, "Wood Hut");
    // The stone hut has a bag value but no weapon speed, which gives the case where one upgrade is
    // found and the other stays null.
    auto& stoneBag = design.AddUpgradeableValue<game::WorkerBagCapacity>("Stone Bag", "", &levels, "Stone Hut");

    struct Case {
        const game::ItemType& item;
        const char* hutKey;
        const content::HarvestableKind* harvest;
        const game::UpgradeableValue* bag;
        const game::UpgradeableValue* speed;
    };
    const Case cases[] = {
        {wood, "Wood Hut", &trees, &woodBag, &woodAxe},
        {stone, "Stone Hut", &rocks, &stoneBag, nullptr},
        // Nothing drops coins, and no values name this hut.
        {coin, "Coin Hut", nullptr, nullptr, nullptr},
    };
    for (const Case& entry : cases) {
        // The harvest is found through the item that it rewards, while the upgrades are found
        // through the hut key. The two lookups are independent, and either may come back empty.
        const content::WorkerCharacterDesign found = content::FindWorkerCharacterDesign(design, entry.item, entry.hutKey);
        EXPECT_EQ(found.Harvest, entry.harvest) << entry.hutKey;
        EXPECT_EQ(found.BagCapacity, entry.bag) << entry.hutKey;
        EXPECT_EQ(found.ToolSpeed, entry.speed) << entry.hutKey;
    }
}

} // namespace
