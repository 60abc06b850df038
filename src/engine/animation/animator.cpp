/*
 * Drives a controller's layers frame by frame and poses the object from the result. SetController
 * builds one layer per definition; Advance then steps the layers before it applies the pose, so
 * behaviours and listeners run ahead of posing. The `advancing` flag refuses a change of
 * controller or a rewind while the layers step.
 */
#include "engine/animation/animator.h"

#include <utility>

#include "engine/animation/animator_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

void Animator::SetController(std::shared_ptr<const AnimatorController> newController) {
    if (advancing) {
        // The layers and behaviours running right now would be freed under their own calls.
        Log::Error("animator: the controller cannot be changed from a state behaviour or an animation event");
        return;
    }
    // The layers point into the old controller; they go first.
    layers.clear();
    controller = std::move(newController);
    // The next Advance binds the pose again, since the old binding belongs to the previous
    // controller.
    bound = false;
    if (!controller) {
        return;
    }
    parameters.Reset(*controller);
    const auto& definitions = controller->Layers();
    layers.reserve(definitions.size());
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        layers.emplace_back(definitions[i], static_cast<int>(i));
    }
}

// Leaves `bound` as it is, so the pose's binding is reused.
void Animator::Rewind() {
    if (advancing) {
        Log::Error("animator: it cannot be rewound from a state behaviour or an animation event");
        return;
    }
    if (!controller) {
        return;
    }
    // Refilled in place, so the values keep their storage.
    parameters.Reset(*controller);
    for (AnimatorLayer& layer : layers) {
        layer.Restart();
    }
}

const AnimatorLayer* Animator::Layer(int layer) const {
    // Callers may pass any index; the query methods turn the null into an empty info or false.
    if (layer < 0 || layer >= LayerCount()) {
        return nullptr;
    }
    return &layers[static_cast<std::size_t>(layer)];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const AnimatorLayer* found = Layer(layer);
    return found != nullptr ? found->Info(found->Current(), parameters) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    const AnimatorLayer* found = Layer(layer);
    // The next playhead can still hold the last destination after a transition has ended, so
    // InTransition is checked first.
    return found != nullptr && found->InTransition() ? found->Info(found->Next(), parameters) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayer* found = Layer(layer);
    return found != nullptr && found->InTransition();
}

void Animator::OnEnable() { AnimatorSystem::Get().Register(*this); }

void Animator::OnDisable() { AnimatorSystem::Get().Unregister(*this); }

void Animator::Advance(float deltaSeconds) {
    if (!controller) {
        return;
    }
    if (!bound) {
        pose.Bind(GetGameObject(), *controller);
        bound = true;
    }
    advancing = true;
    for (AnimatorLayer& layer : layers) {
        layer.Step(*this, parameters, deltaSeconds * speed);
    }
    advancing = false;
    // Posing waits until the layers have stepped, and going in index order lets later layers
    // override earlier ones.
    pose.BeginFrame();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        pose.Apply(static_cast<int>(i), layers[i]);
    }
}

} // namespace engine
