/*
 * Switching the mask on or off reports a layout change to Canvas for its object.
 */
#include "engine/ui/rect_mask.h"

#include "engine/ui/canvas.h"

namespace engine {

void RectMask::OnEnable() { Canvas::NoteContentChange(GetGameObject(), CanvasChange::Layout); }

void RectMask::OnDisable() { Canvas::NoteContentChange(GetGameObject(), CanvasChange::Layout); }

} // namespace engine
