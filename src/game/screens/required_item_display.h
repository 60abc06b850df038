#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/screens/item_display.h"

namespace game {

// The counter of one required item: the remaining count until the requirement is met, then a
// check mark in its place.
class RequiredItemDisplay : public ItemDisplay {
public:
    // Set in the scene: the check mark.
    engine::Ref<engine::Image> approvalImage;

    [[nodiscard]] bool IsCompleted() const { return completed; }
    // True shows the check mark and hides the count; false the other way round.
    void SetIsCompleted(bool value);

protected:
    // Starts showing the count, not the check mark.
    void Awake() override;

private:
    bool completed = false;
};

} // namespace game
