/*
 * Builds a delivery crate from design data in a test scene and checks its placement, its counters,
 * its stop point and its lid. Items are handed over through the crate's item receiver and frames
 * are stepped by hand, so a test can look at the crate both right after a delivery and once the
 * lid has had time to move.
 */
#include "content/delivery_crate.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/low_poly_models.h"
#include "engine/core/object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/canvas.h"
#include "game/buildings/delivery_crate.h"
#include "game/services/game_layers.h"
#include "support/game_record_scene.h"
#include "support/required_item_counters.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Holds one crate design wanting 10 wood and 5 stone. Build has to run before the other helpers,
// because crate is null until then.
class DeliveryCrateContent : public testing::Test {
protected:
    DeliveryCrateContent() {
        // The addresses are kept and used in the crate's requirements, so adding Stone must not
        // move Wood.
        wood = &design.AddItemType({.ItemIcon = "wood", .ItemName = "Wood"});
        stone = &design.AddItemType({.ItemIcon = "stone", .ItemName = "Stone"});
        design.AddDeliveryCrate({"Test", {{-1, 0}, {0.5f, 0.0f}, 90.0f, 1.0f}, {{wood, 10}, {stone, 5}}});
    }

    void Build(game::GameData record = {}) {
        world.CreateOwner(std::move(record), [this] { content::BuildDeliveryCrates(world.scene, design); });
        Steps(1);
        crate = engine::Object::FindObjectOfType<game::DeliveryCrate>();
        ASSERT_NE(crate, nullptr);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.runtime.Step(Frame);
        }
    }

    // Start and end follow each other at once with the full count, so the delivery is over without
    // any frame passing.
    void Deliver(const game::ItemType& item, int count) {
        game::ItemReceiver& receiver = *crate->ItemReceiver();
        receiver.OnReceiveStart(nullptr, item, count, nullptr);
        receiver.OnReceiveEnd(nullptr, item, count, nullptr);
    }

    [[nodiscard]] engine::GameObject& Child(const char* name) const {
        engine::Transform& root = crate->GetTransform();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (root.GetChild(i).GetGameObject().Name() == name) {
                return root.GetChild(i).GetGameObject();
            }
        }
        // Records the failure but still returns a valid object, so the calling test can run on.
        ADD_FAILURE() << "no child " << name;
        return crate->GetGameObject();
    }

    // How far the lid's free edge points up: about 1 standing open, 0 shut.
    [[nodiscard]] float LidRise() const {
        // Turns the lid's local +Z axis by its rotation and takes the height, which is the sine of
        // the opening angle. The limit of 0.7 used below is about 44 degrees.
        return (Child("Lid").GetTransform().LocalRotation() * engine::Vector3(0.0f, 0.0f, 1.0f)).y;
    }

    // Declared before world, so it is destroyed after the scene whose crate was built from it.
    content::DesignData design;
    const game::ItemType* wood = nullptr;
    const game::ItemType* stone = nullptr;
    items_test::GameRecordScene world;
    game::DeliveryCrate* crate = nullptr;
};

TEST_F(DeliveryCrateContent, StandsOnItsTileWithCountersOverItAndAStopPointInFront) {
    Build();
    EXPECT_EQ(crate->key, "Test");
    const engine::Vector3 expected =
        content::PlacementPosition(design.DeliveryCrates()[0].Placement, content::Models::TileRadius);
    EXPECT_NEAR(engine::Distance(crate->GetTransform().Position(), expected), 0.0f, 1e-4f);

    const engine::RectTransform* layout = crate->layoutRect.Get();
    ASSERT_NE(layout, nullptr);
    const auto* canvas = layout->GetGameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->RenderMode(), engine::CanvasRenderMode::WorldSpace);
    EXPECT_EQ(requirements_test::Counters(*layout), (std::vector<std::string>{"wood 10", "stone 5"}));

    engine::GameObject& point = Child("Stop Point");
    EXPECT_EQ(point.Layer(), game::GameLayers::StopPoint);
    ASSERT_NE(point.GetComponent<engine::SphereCollider>(), nullptr);
    EXPECT_TRUE(point.GetComponent<engine::SphereCollider>()->IsTrigger());
    // Delivering abilities find the requirement from the stop point they stand on.
    EXPECT_EQ(point.GetComponentInParent<game::ItemRequirementController>(), crate);
    EXPECT_GT(LidRise(), 0.7f) << "the lid stands open";
}

TEST_F(DeliveryCrateContent, FillingUpHidesTheCountersAndSwingsTheLidShut) {
    Build();
    Deliver(*wood, 10);
    Deliver(*stone, 5);
    // No frame has run since the delivery, so hiding the counters and the stop point must happen
    // at once, while the lid is still open.
    EXPECT_FALSE(crate->layoutRect.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Child("Stop Point").ActiveSelf());
    EXPECT_GT(LidRise(), 0.7f) << "it swings, it does not jump";
    // 60 frames make one second, by which time both the swing and the pulse must be over.
    Steps(60);
    EXPECT_NEAR(LidRise(), 0.0f, 0.01f);
    EXPECT_NEAR(crate->GetTransform().LocalScale().x, 1.0f, 1e-4f) << "the pulse ends where it began";
}

TEST_F(DeliveryCrateContent, ACrateFinishedBeforeStandsShutFromTheStart) {
    game::GameData record;
    // Must equal the key of the crate design, or the crate would count as unfinished.
    record.WorldData.CompletedBuildingList.push_back("Test");
    Build(std::move(record));
    // Build steps a single frame, so the lid must be set shut directly and not swing there.
    EXPECT_NEAR(LidRise(), 0.0f, 0.01f);
    EXPECT_FALSE(crate->layoutRect.Get()->GetGameObject().ActiveSelf());
}

} // namespace
