#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"

namespace content {

// How a floating info moves in its one animation, in its canvas's units.
struct FloatingInfoMotion {
    float seconds = 1.0f;
    float rise = 100.0f;
};

// The name of the child that moves: the info's root stays where it was placed.
inline constexpr const char* FloatingInfoBody = "Body";

// The one animation of a floating info: its "Body" pops up to size, rises by `motion.rise` and fades
// out over `motion.seconds`. Made once per template and shared by its copies.
[[nodiscard]] std::shared_ptr<const engine::AnimatorController> FloatingInfoAnimation(const FloatingInfoMotion& motion);

// Makes `root` a floating info named `infoName` that plays `animation`, after which its panel ends
// it. Returns the "Body" child, made here, for the caller to fill.
engine::GameObject& MakeFloatingInfo(engine::GameObject& root, const std::string& infoName,
                                     std::shared_ptr<const engine::AnimatorController> animation);

} // namespace content
