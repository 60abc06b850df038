/*
 * Turns an item type's object name into a low-poly mesh and hangs that mesh, with a blob shadow,
 * on a game object.
 */
#include "content/item_looks.h"

#include "content/blob_shadow.h"
#include "content/model_parts.h"

#include <utility>

namespace content {

Models::SharedMesh ItemObjectMesh(std::string_view itemObject) {
    using Maker = Models::SharedMesh (*)();
    // Names match exactly, case included. The table holds maker functions, so only the matching
    // model is asked for.
    static constexpr std::pair<std::string_view, Maker> Looks[] = {
        {"wood", Models::Log},       {"stone", Models::Stone},     {"coin", Models::Coin},
        {"planks", Models::Planks}, {"bricks", Models::Bricks}, {"berries", Models::Berries},
    };
    for (const auto& [name, make] : Looks) {
        if (name == itemObject) {
            return make();
        }
    }
    return nullptr;
}

bool AddItemLook(engine::GameObject& item, std::string_view itemObject) {
    // Looked up before anything is added, so an unknown name leaves the item untouched.
    Models::SharedMesh mesh = ItemObjectMesh(itemObject);
    if (!mesh) {
        return false;
    }
    AddModelPart(item, "Model", std::move(mesh));
    auto& shadow = item.AddComponent<BlobShadow>();
    shadow.radius = 0.4f;
    return true;
}

} // namespace content
