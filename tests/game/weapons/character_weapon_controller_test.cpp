/*
 * Tests how a character's weapon controller shows one carried tool at a time and how carrying a
 * tool unlocks its speed upgrade. SelectWeapon looks for a tool by the name of the given type,
 * shows its model object, hides the others and records it in CurrentWeapon. The speed upgrades are
 * never handed the controller; their lock follows the weapon holder that is current for the whole
 * program.
 */
#include "game/weapons/character_weapon_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/design/level_requirement_list.h"
#include "game/progression/player_weapon_speed.h"

namespace {

// A character carrying an axe and a pickaxe, each on its own model object under the character.
class CharacterWeaponControllerTest : public ::testing::Test {
protected:
    CharacterWeaponControllerTest() {
        // The batch holds back waking until EndBatch, so the controller wakes with its weapon list
        // and player flag already filled in.
        runtime.Scenes().BeginBatch();
        controller = &character.AddComponent<game::CharacterWeaponController>();
        axe = &AddTool("Axe Model", axeType);
        pickaxe = &AddTool("Pickaxe Model", pickaxeType);
        controller->Weapons = {axe->SelfRef<game::Weapon>(), pickaxe->SelfRef<game::Weapon>()};
        controller->isMainPlayer = true;
        runtime.Scenes().EndBatch();
    }
    // The current holder is shared by the whole process, so it is cleared to keep one test's
    // character from deciding the locks in the next.
    ~CharacterWeaponControllerTest() override { game::IWeaponHolder::SetCurrent(nullptr); }

    game::Weapon& AddTool(const std::string& name, const game::WeaponType& type) {
        auto& tool = scene.CreateGameObject(name, &character.GetTransform()).AddComponent<game::Weapon>();
        // Stores just the address, so the type has to outlive the tool's use of it; the fixture
        // keeps both types as members.
        tool.WeaponType = &type;
        return tool;
    }

    // Reads the model object's own switch, which does not depend on whether the character above it
    // is active.
    [[nodiscard]] static bool Shown(const game::Weapon* tool) { return tool->GetGameObject().ActiveSelf(); }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& character = scene.CreateGameObject("Character");
    game::CharacterWeaponController* controller = nullptr;
    const game::WeaponType axeType{.WeaponName = "Axe"};
    const game::WeaponType pickaxeType{.WeaponName = "Pickaxe"};
    game::Weapon* axe = nullptr;
    game::Weapon* pickaxe = nullptr;
};

TEST_F(CharacterWeaponControllerTest, EveryToolIsHiddenUntilOneIsSelected) {
    EXPECT_FALSE(Shown(axe));
    EXPECT_FALSE(Shown(pickaxe));
    EXPECT_EQ(controller->CurrentWeapon.Get(), nullptr);
}

TEST_F(CharacterWeaponControllerTest, SelectingShowsTheToolOfThatNameOnly) {
    // Another asset of the same name stands for the same kind.
    const game::WeaponType samePickaxe{.WeaponName = "Pickaxe"};
    controller->SelectWeapon(samePickaxe);
    EXPECT_EQ(controller->CurrentWeapon.Get(), pickaxe);
    EXPECT_TRUE(Shown(pickaxe));
    EXPECT_FALSE(Shown(axe));

    controller->SelectWeapon(axeType);
    EXPECT_EQ(controller->CurrentWeapon.Get(), axe);
    EXPECT_TRUE(Shown(axe));
    EXPECT_FALSE(Shown(pickaxe));

    // Afterwards CurrentWeapon and the visible model disagree, so code that needs to know what is
    // shown cannot rely on CurrentWeapon alone.
    controller->SelectWeapon(game::WeaponType{.WeaponName = "Sword"});
    EXPECT_FALSE(Shown(axe)) << "a kind it lacks hides them all";
    EXPECT_EQ(controller->CurrentWeapon.Get(), axe) << "and leaves the last selected as current";
}

TEST_F(CharacterWeaponControllerTest, ThePlayersToolsUnlockTheirSpeedUpgradesWhileItLives) {
    const game::LevelRequirementList levels{"Speed", {{1.0f, nullptr, 0}}};
    const game::WeaponType sword{.WeaponName = "Sword"};
    const game::WeaponType sameAxe{.WeaponName = "Axe"};
    // Built from a separate type object that shares just the name, so the unlocked result below
    // shows that the lock compares names and not addresses.
    const game::PlayerWeaponSpeed axeSpeed("Axe Speed", "", &levels, sameAxe);
    const game::PlayerWeaponSpeed swordSpeed("Sword Speed", "", &levels, sword);
    EXPECT_TRUE(controller->HasWeapon(axeType));
    EXPECT_FALSE(controller->HasWeapon(sword));
    EXPECT_FALSE(axeSpeed.IsLock());
    EXPECT_TRUE(swordSpeed.IsLock());

    engine::Object::Destroy(character);
    // A step is run so that the removal is carried out before the lock is read again.
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(axeSpeed.IsLock()) << "without the player nobody holds an axe";
}

} // namespace
