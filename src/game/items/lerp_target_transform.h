#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace game {

// Moves its object in a straight line onto a target within `duration`, reading the target's position
// every frame so that it homes in on something that moves. Disabled until played.
class LerpTargetTransform : public engine::Behaviour {
public:
    // Set in the scene.
    float duration = 0.35f;
    bool autoDestroy = false;
    // Where to go; nothing moves while it is unset (or destroyed).
    engine::Ref<engine::GameObject> target;
    // Raised on arrival.
    engine::Event<> onCompleted;

    // Starts from where the object stands now.
    virtual void Play();
    virtual void Stop();

    [[nodiscard]] float Proggress() const { return proggress; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 startPos{0.0f};
    float proggress = 0.0f;
};

} // namespace game
