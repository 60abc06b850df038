/*
 * Puts an item's icon and a label text on the scene's elements; an icon, label or effect that is
 * absent is skipped.
 */
#include "game/screens/item_display.h"

#include "engine/core/game_object.h"
#include "framework/ui/component_ref.h"

namespace game {

void ItemDisplay::Awake() { tweenAnimation = Quillon::UI::ComponentRef<EffectAnimationBase>(GetGameObject()); }

void ItemDisplay::Init(const ItemType& shown) {
    // Only the address is kept, so the item must outlive this display.
    item = &shown;
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(shown.ItemIcon);
    }
}

void ItemDisplay::SetText(const std::string& text) {
    if (engine::Text* label = countText.Get()) {
        label->SetText(text);
    }
    if (EffectAnimationBase* effect = tweenAnimation.Get()) {
        effect->Play();
    }
}

} // namespace game
