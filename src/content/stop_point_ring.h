#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace Quillon {
class StateMachine;
} // namespace Quillon

namespace content {

// The ring on the ground around a stop point that fills, segment by segment round the circle, while a
// character stands at rest on the point (its state machine in the decision state), and drains
// quickly once none does. It tells the player that standing still is what makes the point work.
class StopPointRing : public engine::Behaviour {
public:
    static constexpr float FillSeconds = 1.0f;
    static constexpr float DrainSeconds = 0.25f;

    // Set by the builder: the fill's segments in the order they light up.
    std::vector<engine::Ref<engine::GameObject>> segments;

    // How full the ring is, 0 to 1.
    [[nodiscard]] float Fill() const { return fill; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    [[nodiscard]] bool AnyoneResting() const;
    void ShowSegments(int count);

    // The state machines of the characters inside the point.
    std::vector<engine::Ref<Quillon::StateMachine>> visitors;
    float fill = 0.0f;
    int shown = -1;
};

} // namespace content
