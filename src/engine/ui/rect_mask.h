#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips the children of its object to its rectangle: the pointer only reaches what shows through, so
// the items a scroll view has scrolled out of sight cannot be pressed. Switching it on or off is
// counted in its canvases (Canvas::ContentVersion).
class RectMask : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
