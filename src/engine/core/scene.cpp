/*
 * Stores a scene's objects in a vector of shared pointers, with each object remembering its own
 * index. Removal therefore empties one slot without a search or a shift, and a later compaction
 * closes the holes and renumbers the rest. New objects reach Add through the current Runtime's
 * scene manager.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

GameObject& Scene::CreateGameObject(std::string objectName, Transform* parent) {
    auto object = std::make_shared<GameObject>(std::move(objectName), *this);
    GameObject& result = *object;
    Runtime::Current().Scenes().OnObjectCreated(std::move(object), *this);
    if (parent != nullptr) {
        result.GetTransform().SetParent(parent, false);
    }
    return result;
}

void Scene::GetRootObjects(std::vector<GameObject*>& out) const {
    for (const auto& object : Objects()) {
        if (object->GetTransform().Parent() == nullptr && !object->IsDestroyed()) {
            out.push_back(object.get());
        }
    }
}

void Scene::Add(std::shared_ptr<GameObject> object) {
    object->scene = this;
    object->sceneIndex = objects.size();
    objects.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::Remove(GameObject& object) {
    // A slot that no longer holds this object means it was already taken out, and the caller gets
    // null.
    if (object.sceneIndex >= objects.size() || objects[object.sceneIndex].get() != &object) {
        return nullptr;
    }
    std::shared_ptr<GameObject>& slot = objects[object.sceneIndex];
    ++emptySlots;
    return std::move(slot);
}

void Scene::CompactIfSparse() {
    // Holes are closed only above a quarter of the list: of 100 slots, 25 empty ones stay, 26 are
    // closed.
    if (emptySlots * 4 <= objects.size()) {
        return;
    }
    std::erase(objects, nullptr);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i]->sceneIndex = i;
    }
    emptySlots = 0;
}

} // namespace engine
