#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/math/vector.h"
#include "game/tiles/part_controller.h"

namespace game {

// The layout values of a stack's visible items, beside the part controller that shows a share of
// them. The items themselves are laid out in the scene; nothing here places them at run time.
class ItemStackGrid : public engine::Behaviour {
public:
    // Set in the scene: one stacked item's model, the columns and rows, and the spacing between
    // neighbours along the two axes.
    struct Size {
        int columns = 1;
        int rows = 1;
    };

    engine::Template itemTemplate;
    Size gridSize{};
    engine::Vector2 gridSpace{0.0f, 0.0f};

    [[nodiscard]] const engine::Template& ItemTemplate() const { return itemTemplate; }
    [[nodiscard]] const Size& GridSize() const { return gridSize; }
    [[nodiscard]] const engine::Vector2& GridSpace() const { return gridSpace; }
    // The part controller on the same object, or null.
    [[nodiscard]] game::PartController* PartController() const { return partController.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<game::PartController> partController;
};

} // namespace game
