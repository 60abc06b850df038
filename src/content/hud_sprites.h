#pragma once

#include <vector>

#include "content/sprites.h"
#include "engine/math/vector.h"

namespace content {

// The HUD's own pictures, white where an image's colour should tint them: "pill" (the back of a
// counter or label, about 2.4 : 1), "wide pill" (5 : 1), "banner" (the back of a message line, 8.6 : 1),
// "progress bar" (12.4 : 1), "card" (the back of the mission panels, 3.7 : 1), and in their own
// colours "check" (the green mark of a requirement that is met) and "hand" (the tutorial's pointing
// hand, its fingertip at HandTipPivot).
void PaintHudSprites(std::vector<SpriteImage>& sprites);

// Where the hand's fingertip lies in its picture, as a pivot (fractions from the lower left).
inline constexpr engine::Vector2 HandTipPivot{55.0f / 128.0f, 1.0f - 2.0f / 128.0f};

} // namespace content
