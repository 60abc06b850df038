#pragma once

#include <vector>

#include "content/sprites.h"

namespace content {

// The windows' own pictures, white where an image's colour should tint them: "row frame" (the outline
// of a row, 4.7 : 1, as the highlight of a mission's target), "cross" (a close mark), "gear" (the
// settings), "bag" (the bag window's button); and in their own colours "lock" (a locked row), "switch on"
// and "switch off" (the two looks of a toggle, 2.4 : 1).
void PaintWindowSprites(std::vector<SpriteImage>& sprites);

} // namespace content
