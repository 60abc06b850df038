#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

// An on/off switch: a click flips it. Its graphic (the check mark) is shown only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Raised with the new value whenever it changes through SetIsOn or a click.
    Event<bool> onValueChanged;

    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    [[nodiscard]] const Ref<Graphic>& GetGraphic() const { return graphic; }
    void SetGraphic(Ref<Graphic> value);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowGraphic() const;

    bool isOn = false;
    Ref<Graphic> graphic;
};

} // namespace engine
