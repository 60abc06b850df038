/*
 * Checks the upgrades window: which rows it shows and in what order, what a row displays, and how
 * a purchase moves items and levels. The tests make values that share one small table, and the
 * fixture builds a row for each under the window's content. Opening the window picks the rows for
 * the current island and sorts them, and each row then reads its value for texts, price and lock.
 * The last test opens and closes the window through the town hall.
 */
#include "game/screens/windows/upgrades_window.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/buildings/town_hall_building.h"
#include "engine/ui/image.h"
#include "window_scene.h"

namespace {

// A value whose lock the test sets.
class SwitchableValue final : public game::UpgradeableValue {
public:
    using UpgradeableValue::UpgradeableValue;
    // Reports the flag below, so a test can lock or unlock a value at will without meeting a
    // condition of the game.
    [[nodiscard]] bool IsLock() const override { return locked; }
    bool locked = false;
};

class UpgradesWindowTest : public testing::Test {
protected:
    // Rows for `values`, in that scene order, under the window's content.
    void Create(const std::vector<game::UpgradeableValue*>& values, std::vector<game::ItemData> held = {}) {
        // Rows are made inside the set-up callback, so they are already in the scene when the
        // window looks for its displays.
        scene.Start(design, std::move(held), [&] {
            engine::GameObject& panel = scene.AddPanel("Upgrades Window");
            window = &panel.AddComponent<game::UpgradesWindow>();
            content = &scene.AddRect(panel, "Content");
            for (game::UpgradeableValue* value : values) {
                AddRow(*value);
            }
        });
    }

    void AddRow(game::UpgradeableValue& value) {
        // The row object is named after its value, which is what lets Shown report rows by value
        // name.
        engine::GameObject& row = scene.AddRect(*content, value.ValueName);
        auto& display = row.AddComponent<game::UpgradeableValueDisplay>();
        display.upgradeableValue = &value;
        const auto text = [&](const char* name) {
            return scene.AddRect(row, name).AddComponent<engine::Text>().SelfRef<engine::Text>();
        };
        display.valueText = text("Value");
        display.itemCountText = text("Price");
        display.levelText = text("Level");
        display.itemIcon = scene.AddRect(row, "Icon").AddComponent<engine::Image>().SelfRef<engine::Image>();
        // The button is kept as an object and not as a component, since the row hides it as a
        // whole at the top level.
        engine::GameObject& button = scene.AddRect(row, "Buy");
        button.AddComponent<engine::Button>();
        display.upgradeButton = button.SelfRef();
        display.maxLevel = scene.AddRect(row, "Max").SelfRef();
        display.lockObjects = scene.AddRect(row, "Locked").SelfRef();
        display.unlockObjects = scene.AddRect(row, "Unlocked").SelfRef();
        display.missionBackground = scene.AddRect(row, "Mission").SelfRef();
    }

    // The names of the shown rows, in the content's order.
    [[nodiscard]] std::vector<std::string> Shown() const {
        // Reads the children in sibling order and skips inactive ones, so the result reflects both
        // the window's sorting and its hiding.
        std::vector<std::string> names;
        const engine::Transform& transform = content->GetTransform();
        for (std::size_t k = 0; k < transform.ChildCount(); ++k) {
            const engine::GameObject& row = transform.GetChild(k).GetGameObject();
            if (row.ActiveSelf()) {
                names.push_back(row.Name());
            }
        }
        return names;
    }

    [[nodiscard]] static bool Active(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }

    // Dereferenced unchecked, so the value must have been passed to Create; for one without a row
    // call FindDisplay.
    game::UpgradeableValueDisplay& Row(const game::UpgradeableValue& value) { return *window->FindDisplay(value); }

    windows_test::WindowItems design;
    // Each entry holds a value and the item and count that pay for the next level: 10 costs 5 wood
    // to leave, 12.5 costs 9. The last has no item and no price, which makes index 2 the top
    // level.
    game::LevelRequirementList table{"Table", {{10.0f, &design.wood, 5}, {12.5f, &design.wood, 9}, {15.0f, nullptr, 0}}};
    windows_test::WindowScene scene;
    game::UpgradesWindow* window = nullptr;
    engine::GameObject* content = nullptr;
};

TEST_F(UpgradesWindowTest, ShowsTheRowsOfTheCurrentIslandUnlockedFirstAndNeverDestroysOne) {
    // An empty island name means that a value belongs to each island. The order mixes locked and
    // unlocked values and both islands, so sorting and filtering each have something to do.
    SwitchableValue everywhere{"Everywhere", "", &table};
    SwitchableValue northLocked{"North Locked", "North", &table};
    SwitchableValue south{"South", "South", &table};
    SwitchableValue north{"North", "North", &table};
    SwitchableValue everywhereLocked{"Everywhere Locked", "", &table};
    northLocked.locked = true;
    everywhereLocked.locked = true;
    Create({&everywhere, &northLocked, &south, &north, &everywhereLocked});
    // All five are known to the window, including those that the current island will leave hidden.
    ASSERT_EQ(window->Displays().size(), 5u);
    std::vector<game::UpgradeableValueDisplay*> rows;
    for (const auto& row : window->Displays()) {
        rows.push_back(row.Get());
    }

    EXPECT_TRUE(window->Panel()->EnableEscapeClose());
    scene.Open(*window->Panel());
    // The first island is North, so South is missing. Unlocked rows come first, and within each
    // group the scene order is kept: North Locked was made before Everywhere Locked.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Everywhere", "North", "North Locked", "Everywhere Locked"}));
    ASSERT_EQ(window->CurrentDisplays().size(), 4u);
    EXPECT_EQ(window->CurrentDisplays()[1].Get(), &Row(north));

    // On the other island, and with a lock lifted, the same rows are shown again in a new order.
    scene.Close(*window->Panel());
    scene.world->SetIsland(1);
    // With the lock gone this row is sorted among the unlocked ones, but stays behind South
    // because it was made later.
    everywhereLocked.locked = false;
    scene.Open(*window->Panel());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Everywhere", "South", "Everywhere Locked"}));

    scene.Close(*window->Panel());
    // Frames pass before the count, so that a row removed with a delay would be missed by then.
    scene.Frames(2);
    EXPECT_EQ(content->GetTransform().ChildCount(), 5u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Same pointers in the same places: sorting moves the shown rows but leaves the window's
        // full list as it was.
        EXPECT_EQ(window->Displays()[k].Get(), rows[k]);
    }
}

TEST_F(UpgradesWindowTest, ARowShowsItsValueLevelAndPriceAndAtTheTopOnlyItsValue) {
    SwitchableValue value{"Storage", "", &table};
    SwitchableValue locked{"Locked", "", &table};
    locked.locked = true;
    Create({&value, &locked});
    scene.Open(*window->Panel());

    game::UpgradeableValueDisplay& row = Row(value);
    EXPECT_EQ(row.levelText->GetText(), "Lv. 1");
    // The value now, then the gain from the next level: 12.5 less 10 is 2.5.
    EXPECT_EQ(row.valueText->GetText(), "10 <color=green>+ 2.5");
    EXPECT_EQ(row.itemCountText->GetText(), "5");
    EXPECT_EQ(row.itemIcon->Sprite(), "wood");
    EXPECT_TRUE(Active(row.unlockObjects));
    EXPECT_FALSE(Active(row.lockObjects));
    EXPECT_TRUE(Active(row.upgradeButton));
    EXPECT_FALSE(Active(row.maxLevel));

    game::UpgradeableValueDisplay& lockedRow = Row(locked);
    EXPECT_TRUE(lockedRow.IsLock());
    EXPECT_TRUE(Active(lockedRow.lockObjects));
    EXPECT_FALSE(Active(lockedRow.unlockObjects));

    // Index 2 is the last entry, so there is no gain to show and the buy button gives way to the
    // top-level mark. The level is set on the value directly, hence the refresh by hand.
    value.SetLevel(2);
    row.UpdateUI();
    EXPECT_EQ(row.valueText->GetText(), "15");
    EXPECT_TRUE(Active(row.maxLevel));
    EXPECT_FALSE(Active(row.upgradeButton));
}

TEST_F(UpgradesWindowTest, TheBuyButtonPaysFromTheBagAndRefreshesItsRow) {
    SwitchableValue value{"Storage", "", &table};
    SwitchableValue locked{"Locked", "", &table};
    locked.locked = true;
    Create({&value, &locked}, {game::ItemData(design.wood, 7)});
    scene.Open(*window->Panel());

    game::UpgradeableValueDisplay& row = Row(value);
    row.upgradeButton->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(value.LevelIndex(), 1);
    // The first level costs 5 of the 7 wood. The next costs 9, so the 2 left cannot pay for it.
    EXPECT_EQ(scene.bag->GetItemCount("Wood"), 2);
    EXPECT_EQ(row.levelText->GetText(), "Lv. 2");
    EXPECT_EQ(row.itemCountText->GetText(), "9");

    // Too few items: nothing bought. A locked value: nothing bought even with the items.
    row.Upgrade();
    EXPECT_EQ(value.LevelIndex(), 1);
    scene.bag->IncreaseItem("Wood", 20);
    // The bag holds 22 wood and this value asks for 5, so it is the lock alone that refuses the
    // purchase.
    Row(locked).Upgrade();
    EXPECT_EQ(locked.LevelIndex(), 0);
    EXPECT_EQ(scene.bag->GetItemCount("Wood"), 22);
}

TEST_F(UpgradesWindowTest, TheMissionHighlightStartsHiddenAndFollowsTheMark) {
    SwitchableValue value{"Storage", "", &table};
    Create({&value});
    game::UpgradeableValueDisplay& row = Row(value);
    EXPECT_FALSE(row.IsMissionTarget());
    EXPECT_FALSE(Active(row.missionBackground));
    row.SetIsMissionTarget(true);
    EXPECT_TRUE(Active(row.missionBackground));
    // A value that was given no row yields null, not a row of some other value.
    SwitchableValue absent{"Absent", "", &table};
    EXPECT_EQ(window->FindDisplay(absent), nullptr);
}

TEST_F(UpgradesWindowTest, TheTownHallOpensItOnArrivalAndClosesItOnLeaving) {
    SwitchableValue value{"Storage", "", &table};
    Create({&value});
    // The town hall is added after the scene has started and is given no reference to the window,
    // so it has to find it by itself.
    auto& townHall = scene.scene.CreateGameObject("Town Hall").AddComponent<game::TownHallBuilding>();
    townHall.OnEnter();
    scene.Frames(3);
    EXPECT_EQ(window->Panel()->State(), Quillon::UI::UIPanelState::Opened);
    // The row is already filled in, so opening through the building refreshes it just as opening
    // the panel directly does.
    EXPECT_EQ(Row(value).levelText->GetText(), "Lv. 1");
    townHall.OnExit();
    scene.Frames(3);
    EXPECT_EQ(window->Panel()->State(), Quillon::UI::UIPanelState::Closed);
}

} // namespace
