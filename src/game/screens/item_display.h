#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/design/item_type.h"
#include "game/effects/effect_animation_base.h"

namespace game {

// One item counter: the item's icon and a short label (a count, "{0}/{1}"). Each change of the label
// plays the element's effect, when it has one, so the eye catches what changed.
class ItemDisplay : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countText;

    // The item shown, or null before Init. Design data that outlives the display.
    [[nodiscard]] const ItemType* Item() const { return item; }

    // Shows `shown`'s icon.
    void Init(const ItemType& shown);
    // Sets the label and plays the effect, whatever the text (the same text again too).
    void SetText(const std::string& text);

protected:
    void Awake() override;

private:
    const ItemType* item = nullptr;
    // The effect on the same element, taken when created; optional.
    engine::Ref<EffectAnimationBase> tweenAnimation;
};

} // namespace game
