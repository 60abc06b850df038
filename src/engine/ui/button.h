#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
