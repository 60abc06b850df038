#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "game/design/item_type.h"

namespace game {

// How an item kind looks and sounds. Item types only name their model and sound; the content layer,
// which makes them in code, answers for those names. Icons need no lookup: an Image shows the
// sprite that `ItemIcon` names.
class ItemPresentation {
public:
    virtual ~ItemPresentation() = default;

    // Builds the kind's model as a new child of `parent` and returns it; null when the kind names no
    // model the game has.
    virtual engine::GameObject* AddItemModel(const ItemType& item, engine::GameObject& parent) const = 0;
    // The height of the kind's model (its mesh bounds), 0 without a model.
    [[nodiscard]] virtual float ModelHeight(const ItemType& item) const = 0;
    // The clip the kind names as its collection sound, or null.
    [[nodiscard]] virtual std::shared_ptr<const engine::AudioClip> CollectionSound(const ItemType& item) const = 0;
};

} // namespace game
