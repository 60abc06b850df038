/*
 * Answers the game's questions about an item's model, height and pick-up sound from the names its
 * item type carries. Names it does not know give null or a height of 0.
 */
#include "content/item_presentation.h"

#include <utility>

#include "content/item_looks.h"
#include "content/model_parts.h"
#include "engine/audio/clip_synth.h"

namespace content {

const DefaultItemPresentation& DefaultItemPresentation::Shared() {
    static const DefaultItemPresentation presentation;
    return presentation;
}

engine::GameObject* DefaultItemPresentation::AddItemModel(const game::ItemType& item, engine::GameObject& parent) const {
    Models::SharedMesh mesh = ItemObjectMesh(item.ItemObject);
    if (!mesh) {
        return nullptr;
    }
    // Shifting by minus the bounds' centre brings the middle to the origin: a model from 0 to 0.4
    // high moves down by 0.2. It is read before the mesh is moved away.
    const engine::Vector3 centred = -mesh->Bounds().center;
    return &AddModelPart(parent, "Model", std::move(mesh), centred);
}

float DefaultItemPresentation::ModelHeight(const game::ItemType& item) const {
    const Models::SharedMesh mesh = ItemObjectMesh(item.ItemObject);
    return mesh ? mesh->Bounds().Size().y : 0.0f;
}

std::shared_ptr<const engine::AudioClip> DefaultItemPresentation::CollectionSound(const game::ItemType& item) const {
    // Synthesised once: every pick-up plays one of these, and making a clip is far from free.
    static const std::shared_ptr<const engine::AudioClip> pickup = engine::ClipSynth::Pop();
    // Both clips are made on the first call, whichever one it asks for.
    static const std::shared_ptr<const engine::AudioClip> coin = engine::ClipSynth::Chime();
    if (item.ItemCollectionSound == "pickup") {
        return pickup;
    }
    if (item.ItemCollectionSound == "coin") {
        return coin;
    }
    return nullptr;
}

} // namespace content
