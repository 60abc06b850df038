#pragma once

#include <string_view>

#include "content/low_poly_models.h"
#include "engine/core/game_object.h"

namespace content {

// The model an item type names as its object ("wood", "stone", "coin"), or null for a name the
// default game has no model for.
[[nodiscard]] Models::SharedMesh ItemObjectMesh(std::string_view itemObject);

// Gives an item object its look: its model and a small shadow. False, with nothing added, when the
// name has no model.
bool AddItemLook(engine::GameObject& item, std::string_view itemObject);

} // namespace content
