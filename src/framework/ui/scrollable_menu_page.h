#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Quillon::UI {

// One page of a paged menu: a child of the menu's scroll content, told when it becomes the centred
// page and when another one does.
class ScrollableMenuPage : public engine::Behaviour {
public:
    [[nodiscard]] engine::Event<>& OnOpen() { return onOpen; }
    [[nodiscard]] engine::Event<>& OnClose() { return onClose; }

private:
    engine::Event<> onOpen;
    engine::Event<> onClose;
};

} // namespace Quillon::UI
