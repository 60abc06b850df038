#include "content/item_looks.h"

#include "content/blob_shadow.h"
#include "content/model_parts.h"

namespace content {

Models::SharedMesh ItemObjectMesh(std::string_view itemObject) {
    if (itemObject == "wood") {
        return Models::Log();
    }
    if (itemObject == "stone") {
        return Models::Stone();
    }
    if (itemObject == "coin") {
        return Models::Coin();
    }
    return nullptr;
}

bool AddItemLook(engine::GameObject& item, std::string_view itemObject) {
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
