#pragma once

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/template.h"

namespace engine {

// Shorthands for the scene operations that gameplay code calls on the running engine.
class Object {
public:
    static GameObject& Instantiate(const Template& objectTemplate, Transform* parent = nullptr) {
        return Runtime::Current().Scenes().Instantiate(objectTemplate, parent);
    }
    // Destroyed at the end of the frame, or once `delaySeconds` of game time have passed.
    static void Destroy(GameObject& object, float delaySeconds = 0.0f) {
        Runtime::Current().Scenes().Destroy(object, delaySeconds);
    }
    static void Destroy(Component& component) { Runtime::Current().Scenes().Destroy(component); }
    static void DontDestroyOnLoad(GameObject& object) { Runtime::Current().Scenes().DontDestroyOnLoad(object); }

    template <typename T>
    [[nodiscard]] static T* FindObjectOfType(bool includeInactive = false) {
        return Runtime::Current().Scenes().FindObjectOfType<T>(includeInactive);
    }
};

} // namespace engine
