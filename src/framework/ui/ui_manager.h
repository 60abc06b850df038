#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Quillon::UI {

class UIPanel;

// Keeps the panels that are opening or open, in the order they started opening, and closes the most
// recent one that allows it when Escape goes down. One manager exists per run, made on first use on
// an object of its own that survives scene changes; once it has been destroyed (at shutdown) none is
// made again.
class UIManager : public engine::Behaviour {
public:
    // Null once the manager has been destroyed.
    [[nodiscard]] static UIManager* Instance();

    // Oldest opening first. Written only by the panels.
    [[nodiscard]] const std::vector<engine::Ref<UIPanel>>& ActivePanels() const { return activePanels; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    friend class UIPanel;

    // A panel that starts opening again while listed moves to the end, so that every panel is listed
    // once and the list stays in order of the latest openings.
    void Append(UIPanel& panel);
    // Also a panel that is being destroyed, which its references no longer name.
    void Remove(const UIPanel& panel);

    std::vector<engine::Ref<UIPanel>> activePanels;
};

} // namespace Quillon::UI
