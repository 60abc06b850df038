/*
 * Checks which material MaterialSwitcher leaves on its renderers for a given index. A table of
 * cases runs through one fixture with two renderers that start with a shared original material;
 * each case optionally fills the material list, calls Switch once and compares both renderers. A
 * separate test covers a list in which one renderer has been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/effects/material_switcher.h"

namespace {

struct SwitchCase {
    const char* name;
    bool withMaterials;
    int index;
    // Which material the renderers end with; -1 for the one they had.
    int expected;
};

class MaterialSwitcherCases : public ::testing::TestWithParam<SwitchCase> {
protected:
    // The body runs after the members declared below are initialised, so the renderers, the
    // switcher and the original material already exist here.
    MaterialSwitcherCases() {
        for (engine::MeshRenderer* renderer : {&first, &second}) {
            renderer->SetSharedMaterial(original);
            switcher.meshRenderers.push_back(renderer->SelfRef<engine::MeshRenderer>());
        }
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::MeshRenderer& first = scene.CreateGameObject("Roof").AddComponent<engine::MeshRenderer>();
    engine::MeshRenderer& second = scene.CreateGameObject("Walls").AddComponent<engine::MeshRenderer>();
    game::MaterialSwitcher& switcher = scene.CreateGameObject("Switcher").AddComponent<game::MaterialSwitcher>();
    std::shared_ptr<engine::Material> original = std::make_shared<engine::Material>();
};

TEST_P(MaterialSwitcherCases, GivesEveryRendererTheChosenMaterial) {
    const SwitchCase& c = GetParam();
    if (c.withMaterials) {
        // Two materials make 0 and 1 the valid indices, and 2 the first one past the end.
        switcher.materials = {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()};
    }

    switcher.Switch(c.index);

    // The sign is tested before the cast, so -1 is not turned into a huge index. The checks below
    // compare pointers, so an equal but separate material would fail.
    const std::shared_ptr<engine::Material>& expected =
        c.expected < 0 ? original : switcher.materials[static_cast<std::size_t>(c.expected)];
    EXPECT_EQ(first.SharedMaterial(), expected);
    EXPECT_EQ(second.SharedMaterial(), expected);
}

// A negative index is raised to 0, while one past the end changes nothing: with two materials, -2
// picks material 0 and 2 keeps the original. With an empty list even 0 is past the end, so -1
// keeps the original too. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(MaterialSwitcher, MaterialSwitcherCases,
                         ::testing::Values(SwitchCase{"ByIndex", true, 1, 1},
                                           SwitchCase{"NegativeCountsAsZero", true, -2, 0},
                                           SwitchCase{"PastTheEnd", true, 2, -1},
                                           SwitchCase{"NoMaterials", false, 0, -1},
                                           SwitchCase{"NoMaterialsNegativeIndex", false, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialSwitcher, DestroyedRenderersAreSkipped) {
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& gone = scene.CreateGameObject("Gone");
    engine::MeshRenderer& kept = scene.CreateGameObject("Kept").AddComponent<engine::MeshRenderer>();
    game::MaterialSwitcher& switcher = scene.CreateGameObject("Switcher").AddComponent<game::MaterialSwitcher>();
    // The doomed renderer comes first, so the switcher has to get past it to reach the kept one.
    switcher.meshRenderers = {gone.AddComponent<engine::MeshRenderer>().SelfRef<engine::MeshRenderer>(),
                              kept.SelfRef<engine::MeshRenderer>()};
    switcher.materials = {std::make_shared<engine::Material>()};
    engine::Object::Destroy(gone);
    runtime.Step(1.0f / 60);

    switcher.Switch(0);

    EXPECT_EQ(kept.SharedMaterial(), switcher.materials[0]);
}

} // namespace
