/*
 * Searches the loaded scenes in list order, then the persistent scene, and stops at the first
 * match.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {

template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    auto search = [includeInactive](const Scene& scene) -> T* {
        for (const auto& object : scene.Objects()) {
            // The object's own flags are tested before its components are looked up;
            // includeInactive lifts the activity test, while destroyed objects stay excluded.
            if (object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy())) {
                continue;
            }
            if (T* found = object->template GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    };
    for (const auto& scene : scenes) {
        if (T* found = search(*scene)) {
            return found;
        }
    }
    return search(*persistent);
}

} // namespace engine
