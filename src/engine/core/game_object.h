#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A named scene object with a transform and an ordered list of components. Scenes own their objects;
// everything else holds a Ref.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(std::string name, Scene& scene);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    [[nodiscard]] bool CompareTag(std::string_view value) const { return tag == value; }
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value) {
        if (value != layer) {
            layer = value;
            ++layerChanges;
        }
    }
    // Grows whenever any object's layer changes, so that a per-step system can tell at once whether
    // it must look at the layers of its objects at all.
    [[nodiscard]] static std::uint64_t LayerChanges() { return layerChanges; }

    [[nodiscard]] Transform& GetTransform() { return transform; }
    [[nodiscard]] const Transform& GetTransform() const { return transform; }
    [[nodiscard]] Scene& GetScene() const { return *scene; }
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }
    [[nodiscard]] Ref<GameObject> SelfRef() { return Ref<GameObject>(shared_from_this()); }

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    // Own flag and every ancestor's; kept up to date when a flag or a parent changes.
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), ExecutionOrderOf<T>(), FrameHooksOf<T>());
        return result;
    }

    // The first live component of type T on this object, or null.
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : components) {
            if (component->IsDestroyed()) {
                continue;
            }
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && !component->IsDestroyed()) {
                out.push_back(typed);
            }
        }
    }

    // Searches this object, then each ancestor in turn.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
            const GameObject& object = t->GetGameObject();
            if (!includeInactive && !object.ActiveInHierarchy()) {
                continue;
            }
            if (T* found = object.GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Searches this object and its descendants depth first, in child order.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* found = GetComponent<T>()) {
            return found;
        }
        for (const Transform* child : transform.Children()) {
            if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        GetComponents(out);
        for (const Transform* child : transform.Children()) {
            child->GetGameObject().GetComponentsInChildren(out, includeInactive);
        }
    }

    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

private:
    friend class Transform;
    friend class SceneManager;
    friend class Scene;

    void Attach(std::shared_ptr<Component> component, int executionOrder, FrameHook frameHooks);
    // Called when the own flag or the parent changed.
    void RefreshActiveInHierarchy();
    void NotifyTransformChildrenChanged();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    static inline std::uint64_t layerChanges = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
    Scene* scene;
    // Where the scene keeps this object, so that removing it is one step.
    std::size_t sceneIndex = 0;
    Transform transform;
    std::vector<std::shared_ptr<Component>> components;
};

} // namespace engine
