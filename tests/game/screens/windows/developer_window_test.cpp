/*
 * Checks the developer window, which hands out items, empties the bag and finishes factory
 * productions when creative mode is in force. That takes both the flag on the game controller and
 * the ISLEWRIGHT_CREATIVE environment variable, so each test sets the variable before it creates
 * the scene. One test follows the buttons and commands through to the bag and a counting factory;
 * the other keeps the flag but removes the variable and expects each way in to be refused.
 */
#include "game/screens/windows/developer_window.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/screens/windows/add_item_button_display.h"
#include "game/screens/windows/i_production_completion.h"
#include "game/services/game_controller.h"
#include "support/test_support.h"
#include "window_scene.h"

namespace {

// Stands in for a factory and counts the calls, so a test can tell one completion from none or
// from a repeated one.
class CountingFactory final : public engine::Behaviour, public game::IProductionCompletion {
public:
    void CompleteProductions() override { ++completions; }
    int completions = 0;
};

engine::Template ButtonTemplate() {
    return {"Add Item", [](engine::GameObject& root) {
                root.AddComponent<engine::RectTransform>();
                root.AddComponent<engine::Button>();
                auto& button = root.AddComponent<game::AddItemButtonDisplay>();
                button.itemIcon = root.AddComponent<engine::Image>().SelfRef<engine::Image>();
            }};
}

class DeveloperWindowTest : public testing::Test {
protected:
    // Starts with 3 wood in the bag, which lets the tests see both a clearing that works and one
    // that is refused. The flag passed in is just the scene's half of the condition; the
    // environment variable is the other.
    void Create(bool creative) {
        scene.Start(design, {game::ItemData(design.wood, 3)}, [&] {
            auto& services = scene.scene.CreateGameObject("Game").AddComponent<game::GameController>();
            services.isCreativeMode = creative;
            services.itemList = &design.items;
            engine::GameObject& panel = scene.AddPanel("Developer Window");
            window = &panel.AddComponent<game::DeveloperWindow>();
            window->itemList = &design.items;
            grid = &scene.AddRect(panel, "Grid");
            window->addItemGrid = grid->AddComponent<engine::GridLayoutGroup>().SelfRef<engine::GridLayoutGroup>();
            window->addItemButtonTemplate = ButtonTemplate();
            services.developerWindow = panel.GetComponent<Quillon::UI::UIPanel>()->SelfRef<Quillon::UI::UIPanel>();
            // The sawmill can complete productions, while the storage has no such component, so
            // the window's search has to pass over a building without one.
            sawmill = &scene.AddBuilding("Sawmill").GetGameObject().AddComponent<CountingFactory>();
            scene.AddBuilding("Storage");
        });
    }

    // Collects the buttons from the grid itself and not from the window, so that duplicates made
    // by a second opening would be counted.
    [[nodiscard]] std::vector<game::AddItemButtonDisplay*> Buttons() const {
        std::vector<game::AddItemButtonDisplay*> buttons;
        grid->GetComponentsInChildren(buttons, true);
        return buttons;
    }

    windows_test::WindowItems design;
    windows_test::WindowScene scene;
    game::DeveloperWindow* window = nullptr;
    engine::GameObject* grid = nullptr;
    CountingFactory* sawmill = nullptr;
};

TEST_F(DeveloperWindowTest, InCreativeModeItAddsItemsEmptiesTheBagAndFinishesFactories) {
    // Set before the scene is created, so that the window already finds creative mode allowed when
    // it starts.
    const test_support::ScopedEnv allowed("ISLEWRIGHT_CREATIVE", "1");
    Create(true);
    EXPECT_TRUE(window->Panel()->EnableEscapeClose());
    scene.Open(*window->Panel());
    ASSERT_TRUE(window->Panel()->IsOpen());
    const std::vector<game::AddItemButtonDisplay*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), design.items.Items.size());
    // Buttons stand in the order of the item list, so index 1 belongs to the planks.
    EXPECT_EQ(buttons[1]->Item(), &design.planks);
    EXPECT_EQ(buttons[1]->itemIcon->Sprite(), "planks");

    buttons[1]->GetGameObject().GetComponent<engine::Button>()->onClick.Invoke();
    // One press adds 50 of the button's item, and the bag held no planks before.
    EXPECT_EQ(scene.bag->GetItemCount("Planks"), 50);
    window->CompleteFactories();
    EXPECT_EQ(sawmill->completions, 1);
    window->BagClear();
    EXPECT_EQ(scene.bag->GetItemCount("Planks"), 0);
    // The 3 wood held from the start go too: clearing is not limited to what the buttons added.
    EXPECT_EQ(scene.bag->GetItemCount("Wood"), 0);

    // A second opening makes no new buttons.
    scene.Close(*window->Panel());
    scene.Open(*window->Panel());
    EXPECT_EQ(Buttons().size(), design.items.Items.size());
}

TEST_F(DeveloperWindowTest, OutsideCreativeModeItClosesAtOnceAndAddsNothing) {
    // The scene asks for creative mode, but this is no developer's machine.
    const test_support::ScopedEnv notAllowed("ISLEWRIGHT_CREATIVE", std::nullopt);
    Create(true);
    // Opened directly and given a few frames, since the window is expected to shut itself again
    // and would never settle as open.
    window->Panel()->Open(0.0f);
    scene.Frames(4);
    EXPECT_FALSE(window->Panel()->IsOpen());
    EXPECT_TRUE(Buttons().empty());

    // Calling the set-up again by hand must not get round the check either.
    window->Init();
    EXPECT_TRUE(Buttons().empty());
    window->BagClear();
    window->CompleteFactories();
    // The starting 3 wood and the factory's zero count show that both commands were refused.
    EXPECT_EQ(scene.bag->GetItemCount("Wood"), 3);
    EXPECT_EQ(sawmill->completions, 0);

    // Even a button made by hand adds nothing.
    engine::GameObject& stray = engine::Object::Instantiate(ButtonTemplate());
    auto* button = stray.GetComponent<game::AddItemButtonDisplay>();
    // The button is set up with a real item, so the refusal comes from the button's own check and
    // not from a missing item.
    button->Init(design.wood);
    button->Add();
    EXPECT_EQ(scene.bag->GetItemCount("Wood"), 3);
}

} // namespace
