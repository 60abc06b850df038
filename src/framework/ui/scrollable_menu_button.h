#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace Quillon::UI {

class ScrollableMenu;

// A button of a paged menu's button row; button i belongs to page i. A click centres its page. The
// selected button shows its title and plays "Selected"; the others hide it and play "Deselected".
class ScrollableMenuButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    [[nodiscard]] const engine::Ref<engine::Image>& IconImage() const { return iconImage; }
    void SetIconImage(engine::Ref<engine::Image> value) { iconImage = std::move(value); }
    [[nodiscard]] const engine::Ref<engine::Text>& TitleText() const { return titleText; }
    void SetTitleText(engine::Ref<engine::Text> value) { titleText = std::move(value); }

    void Select();
    void Deselect();

    // Takes the animator on this object and the menu above it.
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    // Shows or hides the title and sets the animation trigger.
    void Show(bool selected);

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Animator> animator;
    engine::Ref<ScrollableMenu> mainMenu;
};

} // namespace Quillon::UI
