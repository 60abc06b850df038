#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "game/design/item_presentation.h"

namespace content {

// How the default game's items look and sound: the low-poly model an item type names as its object
// ("wood", "stone", "coin") and a synthesised clip for the collection sound it names ("pickup", "coin").
class DefaultItemPresentation final : public game::ItemPresentation {
public:
    // The one the game scene hands to the game services; it holds no state.
    [[nodiscard]] static const DefaultItemPresentation& Shared();

    // The model is centred on `parent`'s origin, so that a body spun about its origin tumbles about
    // the model's middle.
    engine::GameObject* AddItemModel(const game::ItemType& item, engine::GameObject& parent) const override;
    [[nodiscard]] float ModelHeight(const game::ItemType& item) const override;
    [[nodiscard]] std::shared_ptr<const engine::AudioClip> CollectionSound(const game::ItemType& item) const override;
};

} // namespace content
