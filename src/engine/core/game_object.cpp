#include "engine/core/game_object.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {

namespace {

// The root of the change is visited whatever its own flag; below it, an object whose own flag is
// off was not and will not be active, so its branch is left alone.
void PropagateActive(GameObject& object, bool nowActive, SceneManager& scenes, bool isRoot) {
    if (!isRoot && !object.ActiveSelf()) {
        return;
    }
    // Copies, since OnEnable and OnDisable may add components or children.
    const auto components = object.Components();
    for (const auto& component : components) {
        if (nowActive) {
            scenes.ActivateComponent(*component);
        } else {
            scenes.DeactivateComponent(*component);
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                behaviour->StopAllRoutines();
            }
        }
    }
    const auto children = object.GetTransform().Children();
    for (Transform* child : children) {
        PropagateActive(child->GetGameObject(), nowActive, scenes, false);
    }
}

} // namespace

GameObject::GameObject(std::string name, Scene& scene) : name(std::move(name)), scene(&scene), transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        if (!t->GetGameObject().activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    const bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActiveInHierarchy) {
    const bool nowActive = ActiveInHierarchy();
    if (nowActive == wasActiveInHierarchy || destroyed) {
        return;
    }
    PropagateActive(*this, nowActive, Runtime::Current().Scenes(), true);
}

void GameObject::Attach(std::shared_ptr<Component> component, int executionOrder) {
    SceneManager& scenes = Runtime::Current().Scenes();
    component->owner = this;
    component->executionOrder = executionOrder;
    component->creationIndex = scenes.NextCreationIndex();
    components.push_back(component);
    scenes.OnComponentAttached(*component);
}

void GameObject::NotifyTransformChildrenChanged() {
    const auto snapshot = components;
    for (const auto& component : snapshot) {
        if (component->awoken && component->IsActiveAndEnabled()) {
            component->OnTransformChildrenChanged();
        }
    }
}

} // namespace engine
