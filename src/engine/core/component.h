#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component_hooks.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;
class GameObject;
class Routine;
class RoutineHandle;
class Transform;

// The creation-order group of a component type. A type declares `static constexpr int ExecutionOrder`
// to run its Awake, Start and Update before (negative) or after the default group 0.
template <typename T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; }) {
        return T::ExecutionOrder;
    } else {
        return 0;
    }
}

// Base of everything attached to a scene object. The hooks are called by the engine as their names say.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    [[nodiscard]] GameObject& GetGameObject() const { return *owner; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] bool IsDestroyed() const { return destroyed; }
    [[nodiscard]] int ExecutionOrder() const { return executionOrder; }
    [[nodiscard]] std::uint64_t CreationIndex() const { return creationIndex; }
    // Execution-order group, then creation: the order every hook pass visits components in.
    [[nodiscard]] std::uint64_t UpdateOrderKey() const;
    [[nodiscard]] FrameHook FrameHooks() const { return frameHooks; }
    [[nodiscard]] virtual bool IsEnabled() const { return true; }
    // Own enabled flag and the object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    template <typename T>
    [[nodiscard]] Ref<T> SelfRef() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTransformChildrenChanged() {}
    // The object or one of its ancestors got a new parent, so what lies above it may differ.
    virtual void OnTransformParentChanged() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class RoutineScheduler;

    GameObject* owner = nullptr;
    int executionOrder = 0;
    std::uint64_t creationIndex = 0;
    // Routines started on this component (a Behaviour) that have not ended; switching off skips the
    // scheduler when there are none.
    std::uint32_t runningRoutines = 0;
    FrameHook frameHooks = FrameHook::None;
    bool awoken = false;
    bool started = false;
    // Whether OnEnable has been called without a matching OnDisable.
    bool enabledCalled = false;
    bool destroyed = false;
};

// A component that can be switched on and off by itself.
class Behaviour : public Component {
public:
    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool value);

    // Timed routines run on this behaviour and stop with it; see routine.h.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    bool enabled = true;
};

} // namespace engine
