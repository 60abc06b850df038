#pragma once

#include "engine/core/component.h"

namespace Quillon::UI {

// Shows the application's version on the text label of its element, as "V 1.4.2".
class VersionText : public engine::Behaviour {
protected:
    void Awake() override;
};

} // namespace Quillon::UI
