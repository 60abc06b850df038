#pragma once

#include <string>

#include "content/hud_elements.h"
#include "engine/core/game_object.h"
#include "engine/math/color_gradient.h"

namespace game {
class CapacityDisplay;
} // namespace game

namespace content {

// A small world-space canvas standing over the head of `character` (about 1.6 units tall), turned to
// the camera and letting taps through. Its units are 80 to a world unit, over 420 × 420 of them.
engine::GameObject& AddOverheadCanvas(engine::GameObject& character, const std::string& name);

// The size of the count over capacity label, and the dark pill under the labels over characters.
inline constexpr engine::Vector2 CapacityLabelSize{200.0f, 84.0f};
inline constexpr engine::Color OverheadLabelBack{0.1f, 0.13f, 0.18f, 0.7f};

// From green while there is room, through yellow, to red when full: for every count over a capacity.
[[nodiscard]] engine::ColorGradient CapacityFillColors();

// A count over capacity label on a dark pill at `place` in `canvas`, from green while there is room,
// through yellow, to red when full. Hidden until first filled in, it pulses at every change.
game::CapacityDisplay& AddCapacityLabel(engine::GameObject& canvas, const ElementPlace& place);

} // namespace content
