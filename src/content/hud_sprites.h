#pragma once

#include <vector>

#include "content/sprites.h"

namespace content {

// The HUD's own pictures, white where an image's colour should tint them: "pill" (the back of a
// counter or label, about 2.4 : 1), "wide pill" (5 : 1), "banner" (the back of a message line, 8.6 : 1) and "check" (the
// green mark of a requirement that is met, in its own colours).
void PaintHudSprites(std::vector<SpriteImage>& sprites);

} // namespace content
