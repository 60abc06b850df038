/*
 * Builds a complete paged menu for tests: pages in a snapping scroll view, a row of animated
 * buttons and a scrollbar, all tied together by the menu component. The constructor creates the
 * elements, hands the references to the components and only then ends the batch. Tests then run
 * frames and tap buttons through the helpers, and read the outcome from the journal, the titles,
 * the animators and the positions. Buttons, titles and animators are kept in parallel vectors, so
 * one index names the same button in each.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"
#include "framework/ui/scroll_rect_snap.h"
#include "framework/ui/scrollable_menu.h"
#include "framework/ui/scrollable_menu_button.h"
#include "framework/ui/scrollable_menu_page.h"

namespace menu_test {

using Journal = std::vector<std::string>;

// Buttons play "Selected" or "Deselected" when those triggers are set, from any state.
inline std::shared_ptr<const engine::AnimatorController> ButtonController() {
    engine::AnimatorControllerDefinition definition;
    definition.Name = "MenuButton";
    engine::AnimatorLayerDefinition layer;
    layer.Name = "Base";
    // No trigger leads back to this state, so an animator found in it has been neither selected
    // nor deselected.
    layer.DefaultState = "Idle";
    for (const char* state : {"Idle", "Selected", "Deselected"}) {
        engine::AnimatorStateDefinition definitionOfState;
        definitionOfState.Name = state;
        layer.States.push_back(definitionOfState);
    }
    for (const char* trigger : {"Selected", "Deselected"}) {
        // Each trigger shares its name with the state it leads to, which lets the same string
        // serve as parameter, condition and destination below.
        definition.Parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0.0f});
        engine::AnimatorTransitionDefinition transition;
        transition.Destination = trigger;
        transition.Conditions.push_back({trigger, engine::ConditionMode::IsTrue, 0.0f});
        // Leaving from any state lets a button go from Selected to Deselected and back without a
        // transition for each pair.
        layer.AnyStateTransitions.push_back(transition);
    }
    definition.Layers.push_back(layer);
    return engine::AnimatorController::Create(definition);
}

// A paged menu of five 300 × 300 pages side by side in a view, above a row of five buttons (titles
// hidden as authored) and a bar; the menu's element holds all three. Built in one batch, as a scene
// is, so that everything is wired when it wakes. Page i is centred with the page content's
// horizontal normalized position at i / 4. Openings and closings are noted in `journal`.
struct MenuScene {
    MenuScene() {
        ui.runtime.Scenes().BeginBatch();
        engine::RectTransform& root = ui.Element("Menu", canvas, ui_test::At({0, 0}, {1080, 1920}));
        menu = &root.GetGameObject().AddComponent<Quillon::UI::ScrollableMenu>();

        engine::Image& view = ui.Add<engine::Image>("Pages", root, ui_test::At({0, 300}, {300, 300}));
        // The scroll rect and the snap sit on the same object and are given the same content
        // further down, so both act on one position.
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        snap = &view.GetGameObject().AddComponent<Quillon::UI::ScrollRectSnap>();
        // The pivot is the left edge and the anchor is the view's centre, so at x = 0 the strip
        // begins in the middle of the view and page 0 is not yet centred.
        pages = &ui.Element("PageContent", view,
                            ui_test::Placement{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {1500, 300}});
        for (int i = 0; i < 5; ++i) {
            // The centre of page i measured from the strip's left edge: 150 for page 0, 1350 for
            // page 4. Centring a page takes the content to minus this value, for example -750 for
            // page 2.
            const float x = 150.0f + 300.0f * static_cast<float>(i);
            const ui_test::Placement place{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {300, 300}};
            auto& page = ui.Add<Quillon::UI::ScrollableMenuPage>("Page " + std::to_string(i), *pages, place);
            // The index is captured by value because the loop variable is gone when the event
            // comes. The listeners also hold this scene's address, so the scene must stay where it
            // was built.
            page.OnOpen().AddListener([this, i] { journal.push_back("open " + std::to_string(i)); });
            page.OnClose().AddListener([this, i] { journal.push_back("close " + std::to_string(i)); });
        }

        auto& row = ui.Add<engine::HorizontalLayoutGroup>("Buttons", root, ui_test::At({0, -300}, {1000, 100}));
        // The row sets the size of its children, which is why the buttons are added with an empty
        // placement.
        row.SetChildControlSize(true, true);
        const auto controller = ButtonController();
        for (int i = 0; i < 5; ++i) {
            engine::Image& face = ui.Add<engine::Image>("Button " + std::to_string(i), row, {});
            // Pushed in creation order, so the position in the vector is the button's index.
            buttonFaces.push_back(&face.GetRectTransform());
            auto& button = face.GetGameObject().AddComponent<Quillon::UI::ScrollableMenuButton>();
            animators.push_back(&face.GetGameObject().AddComponent<engine::Animator>(controller));
            auto& title = ui.Add<engine::Text>("Title", face, {});
            title.SetEnabled(false);
            // The button gets its title while the batch is open, with the title already hidden, so
            // a title seen later was shown by the selection.
            button.SetTitleText(title.SelfRef<engine::Text>());
            titles.push_back(&title);
        }
        bar = &ui.Add<engine::Scrollbar>("Bar", root, ui_test::At({0, -400}, {1000, 20}));

        // The wiring needs the elements created above and has to be finished before the batch
        // ends, since the components wake with what they hold at that point.
        scroll->SetContent(pages->SelfRef<engine::RectTransform>());
        snap->SetViewport(view.GetRectTransform().SelfRef<engine::RectTransform>());
        snap->SetContent(pages->SelfRef<engine::RectTransform>());
        menu->SetScrollRect(scroll->SelfRef<engine::ScrollRect>());
        menu->SetScrollRectSnap(snap->SelfRef<Quillon::UI::ScrollRectSnap>());
        menu->SetButtonsScrollBar(bar->SelfRef<engine::Scrollbar>());
        menu->SetButtonsLayoutGroup(row.SelfRef<engine::LayoutGroup>());
        ui.runtime.Scenes().EndBatch();
    }

    // Taps the middle of the button on the screen, so the click goes through the pointer events
    // and not straight to the button. The index must be 0 to 4, as the vector access is unchecked.
    void ClickButton(int index) { ui.Tap(ui_test::ScreenCentre(*buttonFaces[static_cast<std::size_t>(index)])); }
    [[nodiscard]] bool TitleShown(int index) const { return titles[static_cast<std::size_t>(index)]->IsEnabled(); }
    [[nodiscard]] bool Plays(int index, const char* state) const {
        // Layer 0 is the one layer that the button controller defines.
        return animators[static_cast<std::size_t>(index)]->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Comes first because the canvas below is made from it while members are initialised, before
    // the constructor's body runs.
    ui_test::UiScene ui;
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    Journal journal;
    // Owned by the scene; valid for the test.
    Quillon::UI::ScrollableMenu* menu = nullptr;
    engine::ScrollRect* scroll = nullptr;
    Quillon::UI::ScrollRectSnap* snap = nullptr;
    engine::RectTransform* pages = nullptr;
    engine::Scrollbar* bar = nullptr;
    std::vector<engine::RectTransform*> buttonFaces;
    std::vector<engine::Text*> titles;
    std::vector<engine::Animator*> animators;
};

} // namespace menu_test
