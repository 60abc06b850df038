#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "framework/ui/animated_info_panel.h"
#include "game/screens/capacity_display.h"

namespace content {

// What the label over the player offers its item collector.
struct PlayerHud {
    // "{0}/{1}": the bag's count over its capacity.
    engine::Ref<game::CapacityDisplay> capacityDisplay;
    // Where the collector's pick-up notes and "Bag is full!" float up.
    engine::Ref<Quillon::UI::AnimatedInfoPanel> animatedInfoPanel;
};

// A small canvas standing over the player's head, turned to the camera: the count over capacity,
// with the floating notes above it.
PlayerHud BuildPlayerHud(engine::GameObject& player);

// The pick-up note, "+n" beside the item's icon (a CollectingItemDisplay on a floating info).
[[nodiscard]] engine::Template CollectingItemInfoTemplate();
// A short notice such as "Bag is full!" (a TextInfo on a floating info); its text is red until set otherwise.
[[nodiscard]] engine::Template TextInfoTemplate();

} // namespace content
