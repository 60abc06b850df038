/*
 * Keeps an object's cached active state and its component list in step with the scene manager.
 * SetActive changes the own flag, then the cached flag is recomputed from the parent's, and only a
 * difference is passed on to PropagateActive. Attach fills in a component's owner and ordering
 * data before the manager is told of it.
 */
#include "engine/core/game_object.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene), transform(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    activeSelf = value;
    transform.NoteSubtreeChange();
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform.Parent();
    const bool nowActive = activeSelf && (parent == nullptr || parent->GetGameObject().activeInHierarchy);
    // Switching an object off under an inactive parent changes nothing here, since it already
    // counted as inactive.
    if (nowActive != activeInHierarchy) {
        Runtime::Current().Scenes().PropagateActive(*this, nowActive);
    }
}

void GameObject::Attach(std::shared_ptr<Component> component, int executionOrder, FrameHook frameHooks) {
    SceneManager& scenes = Runtime::Current().Scenes();
    // Taken before the move below, which leaves the pointer null.
    Component& attached = *component;
    attached.owner = this;
    attached.executionOrder = executionOrder;
    attached.frameHooks = frameHooks;
    attached.creationIndex = scenes.NextCreationIndex();
    components.push_back(std::move(component));
    scenes.OnComponentAttached(attached);
}

void GameObject::NotifyTransformChildrenChanged() {
    // By index: a listener may add components (a removed one lives on until the end of the frame).
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Refers to the component, not the vector slot, so it survives a reallocation.
        Component& component = *components[i];
        if (component.awoken && component.IsActiveAndEnabled()) {
            component.OnTransformChildrenChanged();
        }
    }
}

} // namespace engine
