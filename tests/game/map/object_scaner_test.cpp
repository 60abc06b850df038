/*
 * Places small spheres around a scanner and compares the names it returns, order included, with
 * the expected list. A scan takes what the physics query finds on the chosen layers within half
 * the range, then keeps what lies inside the view angle around the scanner's forward direction.
 * The tests also pin down the limit of ten hits and the one result list that successive scans
 * share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/sphere_collider.h"
#include "game/map/object_scaner.h"

namespace {

constexpr int Harvestable = 8;
constexpr int Ground = 9;

// A scanner at the origin facing +Z, seeing harvestables within range 4 (radius 2).
class ObjectScanerTest : public ::testing::Test {
protected:
    ObjectScanerTest() {
        scanner.layerMask = engine::LayerMask::GetMask(Harvestable);
        scanner.range = 4.0f;
    }

    // Objects are found through this collider. Its radius of 0.1 extends slightly beyond the given
    // position, so the tests keep their objects well clear of the edge of the range.
    engine::GameObject& Add(const std::string& name, const engine::Vector3& at, int layer = Harvestable) {
        engine::GameObject& object = scene.CreateGameObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>(0.1f);
        return object;
    }

    [[nodiscard]] static std::vector<std::string> Names(const std::vector<engine::Transform*>& found) {
        std::vector<std::string> names;
        for (const engine::Transform* transform : found) {
            names.push_back(transform->GetGameObject().Name());
        }
        return names;
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& character = scene.CreateGameObject("Character");
    game::ObjectScaner& scanner = character.AddComponent<game::ObjectScaner>();
};

struct ConeCase {
    const char* name;
    float angle;
    // Names in the order the scan returns them, which here is the order of creation, not of
    // distance.
    std::vector<std::string> found;
};

class ObjectScanerCones : public ObjectScanerTest, public ::testing::WithParamInterface<ConeCase> {};

// Far ahead, at distance 3, is beyond the radius of 2 for every angle. Left and Right lie exactly
// 90 degrees off the facing, so the half circle includes its own edge. Underfoot has no direction
// from the scanner and is expected even in the narrow cone.
TEST_P(ObjectScanerCones, SeeWhatIsInFrontWithinRange) {
    Add("Ahead", {0, 0, 1.5f});
    Add("Left", {-1, 0, 0});
    Add("Right", {1, 0, 0});
    Add("Behind", {0, 0, -1});
    Add("Far ahead", {0, 0, 3});
    Add("Underfoot", {0, 0, 0});
    scanner.angle = GetParam().angle;
    EXPECT_EQ(Names(scanner.Scan()), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectScanerCones,
                         ::testing::Values(ConeCase{"HalfCircle", 180.0f, {"Ahead", "Left", "Right", "Underfoot"}},
                                           ConeCase{"FullCircle", 360.0f,
                                                    {"Ahead", "Left", "Right", "Behind", "Underfoot"}},
                                           ConeCase{"Narrow", 30.0f, {"Ahead", "Underfoot"}}),
                         [](const ::testing::TestParamInfo<ConeCase>& info) { return std::string(info.param.name); });

TEST_F(ObjectScanerTest, SeesOnlyItsLayers) {
    Add("Tree", {0, 0, 1});
    Add("Floor", {0, 0, 1}, Ground);
    EXPECT_EQ(Names(scanner.Scan()), std::vector<std::string>{"Tree"});
}

TEST_F(ObjectScanerTest, SeesAtMostItsBufferOfHitsInQueryOrder) {
    std::vector<std::string> first;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "Rock " + std::to_string(i);
        // Those created last are nearest and straight ahead: the buffer, not the cone, limits the result.
        Add(name, {0, 0, 1.8f - 0.1f * static_cast<float>(i)});
        if (i < 10) {
            first.push_back(name);
        }
    }
    // The rocks run from z 1.8 down to 0.7, all in reach. Only Rock 0 to Rock 9 come back,
    // although Rock 10 and Rock 11 are the nearest.
    EXPECT_EQ(Names(scanner.Scan()), first);
}

TEST_F(ObjectScanerTest, ScanWithOtherValuesRefillsTheSameList) {
    Add("Near", {0, 0, 1});
    Add("Far behind", {0, 0, -5});
    const std::vector<engine::Transform*>& own = scanner.Scan();
    EXPECT_EQ(Names(own), std::vector<std::string>{"Near"});
    const std::vector<engine::Transform*>& wide = scanner.Scan(12.0f, 360.0f);
    // Both calls return the same vector, so the second scan replaces what the first reference
    // shows. A caller that needs the earlier result must copy it first. Range 12 means radius 6,
    // which reaches the object at distance 5.
    EXPECT_EQ(&wide, &own);
    EXPECT_EQ(Names(wide), (std::vector<std::string>{"Near", "Far behind"}));
}

TEST_F(ObjectScanerTest, FollowsTheScannersFacingAndPlace) {
    Add("East", {6, 0, 0});
    Add("North", {5, 0, 1});
    character.GetTransform().SetPosition({5, 0, 0});
    // A yaw of 90 degrees turns the facing from +Z to +X. East is then straight ahead at distance
    // 1, and North is 90 degrees to the side.
    character.GetTransform().SetEulerAngles({0, 90, 0});
    runtime.Step(1.0f / 60);
    EXPECT_EQ(Names(scanner.Scan()), (std::vector<std::string>{"East", "North"}));
    // An angle of 90 allows 45 degrees to either side, which drops North.
    scanner.angle = 90.0f;
    EXPECT_EQ(Names(scanner.Scan()), std::vector<std::string>{"East"});
}

} // namespace
