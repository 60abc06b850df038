#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips the children of its object to its rectangle: the pointer only reaches what shows through, so
// the items a scroll view has scrolled out of sight cannot be pressed.
class RectMask : public Behaviour {};

} // namespace engine
