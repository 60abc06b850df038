/*
 * Turns an element to the camera's forward direction every frame. Start fills camTransform from
 * the scenes only when none was set, and LateUpdate then follows that object, leaving the rotation
 * alone while there is none.
 */
#include "game/effects/look_to_camera.h"

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"

namespace game {

namespace {

// The main camera: the first switched-on camera on an active object tagged "MainCamera".
engine::GameObject* FindMainCamera() {
    auto search = [](const engine::Scene& scene) -> engine::GameObject* {
        for (const auto& object : scene.Objects()) {
            if (object->IsDestroyed() || !object->ActiveInHierarchy() || !object->CompareTag("MainCamera")) {
                continue;
            }
            // A tagged object without a switched-on camera does not end the search.
            if (const engine::Camera* camera = object->GetComponent<engine::Camera>(); camera && camera->IsEnabled()) {
                return object.get();
            }
        }
        return nullptr;
    };
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    for (const auto& scene : scenes.LoadedScenes()) {
        if (engine::GameObject* found = search(*scene)) {
            return found;
        }
    }
    // The persistent scene comes last, so a camera in a loaded scene wins.
    return search(scenes.PersistentScene());
}

} // namespace

void LookToCamera::Start() {
    if (camTransform) {
        return;
    }
    if (engine::GameObject* main = FindMainCamera()) {
        camTransform = main->SelfRef();
    }
}

void LookToCamera::LateUpdate() {
    if (const engine::GameObject* camera = camTransform.Get()) {
        engine::Transform& transform = GetTransform();
        // Aiming at a point ahead along the camera's forward makes the element parallel to the
        // view, not pointed at the camera.
        transform.LookAt(transform.Position() + camera->GetTransform().Forward());
    }
}

} // namespace game
