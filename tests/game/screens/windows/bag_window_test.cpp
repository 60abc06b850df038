/*
 * Checks that the bag window shows a cell for each kind of item in the bag's record, even at a
 * count of 0, and follows changes while it is open. A test starts a scene with some held items,
 * opens or closes the panel, changes the bag directly and reads the cells back by item name. Cells
 * are kept between openings, so a pointer taken at the first one is compared with what a later one
 * finds.
 */
#include "game/screens/windows/bag_window.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "window_scene.h"

namespace {

// Icon and background share the root, while the count is a child object, since the cell needs an
// image and a text of its own. The references are set here because the window gets nothing but the
// finished cell.
engine::Template CellTemplate() {
    return {"Bag Cell", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                auto& cell = root.AddComponent<game::BagItemDisplay>();
                cell.ItemIcon = root.AddComponent<engine::Image>().SelfRef<engine::Image>();
                engine::GameObject& label = root.GetScene().CreateGameObject("Count", &root.GetTransform());
                label.AddComponent<engine::RectTransform>();
                cell.ItemCount = label.AddComponent<engine::Text>().SelfRef<engine::Text>();
            }};
}

class BagWindowTest : public testing::Test {
protected:
    void Create(std::vector<game::ItemData> held) {
        scene.Start(design, std::move(held), [&] {
            engine::GameObject& panel = scene.AddPanel("Bag Window");
            window = &panel.AddComponent<game::BagWindow>();
            grid = &scene.AddRect(panel, "Grid");
            window->grid = grid->AddComponent<engine::GridLayoutGroup>().SelfRef<engine::GridLayoutGroup>();
            window->bagItemDisplayTemplate = CellTemplate();
        });
    }

    // A missing cell gives "no cell" instead of a null access, so a test can tell a kind without a
    // cell from one that shows 0.
    [[nodiscard]] std::string Count(const std::string& name) const {
        const game::BagItemDisplay* cell = window->FindDisplay(name);
        return cell != nullptr ? cell->ItemCount->GetText() : "no cell";
    }

    windows_test::WindowItems design;
    windows_test::WindowScene scene;
    game::BagWindow* window = nullptr;
    engine::GameObject* grid = nullptr;
};

TEST_F(BagWindowTest, ShowsEveryKindTheBagHasHeldAndFollowsItOnlyWhileOpen) {
    Create({game::ItemData(design.wood, 4), game::ItemData(design.berry, 0)});
    // No cells exist before the first opening, even though the bag already holds two kinds.
    EXPECT_EQ(window->DisplayCount(), 0u);
    scene.Open(*window->Panel());
    EXPECT_EQ(Count("Wood"), "4");
    EXPECT_EQ(Count("Berry"), "0");
    EXPECT_EQ(window->FindDisplay("Wood")->ItemIcon->Sprite(), "wood");
    game::BagItemDisplay* wood = window->FindDisplay("Wood");

    // While open, changes and new kinds show at once; an emptied kind keeps its cell, at 0.
    scene.bag->IncreaseItem("Planks", 3);
    scene.bag->DecreaseItem("Wood", 4);
    EXPECT_EQ(Count("Planks"), "3");
    EXPECT_EQ(Count("Wood"), "0");

    // While closed, nothing is touched; the next opening catches up, on the same cells.
    scene.Close(*window->Panel());
    scene.bag->IncreaseItem("Wood", 9);
    scene.bag->IncreaseItem("Coin", 2);
    // The bag now holds 9 wood, but the closed window still shows the 0 from before.
    EXPECT_EQ(Count("Wood"), "0");
    EXPECT_EQ(Count("Coin"), "no cell");
    scene.Open(*window->Panel());
    EXPECT_EQ(Count("Wood"), "9");
    EXPECT_EQ(Count("Coin"), "2");
    EXPECT_EQ(window->FindDisplay("Wood"), wood);
    scene.Frames(2);
    // The grid's children are counted beside the window's own list, so a cell object left behind
    // or made twice would show: Wood, Berry, Planks and Coin make four.
    EXPECT_EQ(grid->GetTransform().ChildCount(), 4u);
    EXPECT_EQ(window->DisplayCount(), 4u);
}

TEST_F(BagWindowTest, EscapeOrTheBackButtonClosesIt) {
    Create({});
    scene.Open(*window->Panel());
    ASSERT_TRUE(window->Panel()->IsOpen());
    // The back button of a phone arrives as Escape.
    engine::Input::PressKey(engine::Key::Escape);
    scene.Frames(1);
    engine::Input::ReleaseKey(engine::Key::Escape);
    scene.Frames(3);
    EXPECT_FALSE(window->Panel()->IsOpen());
}

} // namespace
