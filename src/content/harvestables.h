#pragma once

#include "content/harvestable_kind.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace content {

// Where a harvestable model stands, in its own space: the upright cylinder its collider and its
// navigation obstacle fill, and the colour of the chips a hit knocks off.
struct HarvestableShape {
    engine::Vector3 center;
    float radius;
    float height;
    engine::Color chips;
};

// A tree is hit and walked round at its trunk; its crown overhangs the path.
[[nodiscard]] const HarvestableShape& TreeShape();
// The three boulders of a rock lie a little off its origin.
[[nodiscard]] const HarvestableShape& RockShape();

// Makes `object`, which carries the PartController of its pieces, a harvestable of `kind`: what it
// drops, the tools that work on it, its health and regrowth come from the kind; its collider on the
// harvestable layer, its navigation obstacle and its hit effect from `shape`. `body` is the child
// holding the model, which shrinks away and grows back. Without a kind (design data that lacks it)
// the object is logged and stays a plain model.
void MakeHarvestable(engine::GameObject& object, engine::GameObject& body, const HarvestableKind* kind,
                     const HarvestableShape& shape);

} // namespace content
