/*
 * Lays out a pile as a grid of small item models under one new object and hands the pieces to a
 * part controller. The pieces go over in index order, bottom layer first.
 */
#include "content/item_pile.h"

#include <string>
#include <utility>
#include <vector>

#include "content/item_looks.h"
#include "content/model_parts.h"
#include "engine/core/scene.h"
#include "game/tiles/part_controller.h"

namespace content {

namespace {

// Three columns by two rows make six items to a layer.
constexpr int PerRow = 3;
constexpr int RowsPerLayer = 2;
constexpr float Spacing = 0.36f;
constexpr float LayerHeight = 0.2f;
// Items of a pile are smaller than those lying about, so a full pile stays beside its building.
constexpr float PileScale = 0.7f;

} // namespace

game::PartController& BuildItemPile(engine::GameObject& parent, std::string_view itemObject,
                                    const engine::Vector3& localPosition, int count) {
    engine::Scene& scene = parent.GetScene();
    engine::GameObject& pile = scene.CreateGameObject("Pile", &parent.GetTransform());
    pile.GetTransform().SetLocalPosition(localPosition);
    auto& parts = pile.AddComponent<game::PartController>();
    parts.activeAnimation = true;
    parts.passiveAnimation = true;
    const Models::SharedMesh mesh = ItemObjectMesh(itemObject);
    std::vector<game::PartController::Part> pieces;
    for (int index = 0; index < count; ++index) {
        // Index 7, for example, falls in layer 1, row 0, column 1.
        const int layer = index / (PerRow * RowsPerLayer);
        const int row = (index / PerRow) % RowsPerLayer;
        const int column = index % PerRow;
        // Taking off 1 and 0.5 centres a full layer on the pile's origin, which fits only three
        // columns and two rows. Index 7 lands at (0, 0.2, -0.18).
        const engine::Vector3 at{(static_cast<float>(column) - 1.0f) * Spacing, static_cast<float>(layer) * LayerHeight,
                                 (static_cast<float>(row) - 0.5f) * Spacing};
        // The part pops between scales 0 and 1, so the smaller model sits inside it.
        engine::GameObject& piece = scene.CreateGameObject("Item " + std::to_string(index), &pile.GetTransform());
        piece.GetTransform().SetLocalPosition(at);
        // Without a model the piece stays empty but still counts, so there are always `count`
        // parts.
        if (mesh) {
            AddModelPart(piece, "Model", mesh).GetTransform().SetLocalScale(engine::Vector3(PileScale));
        }
        pieces.push_back({piece.SelfRef(), true, {}});
    }
    parts.SetParts(std::move(pieces));
    return parts;
}

} // namespace content
