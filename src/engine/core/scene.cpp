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
    for (const auto& object : objects) {
        if (object->GetTransform().Parent() == nullptr && !object->IsDestroyed()) {
            out.push_back(object.get());
        }
    }
}

} // namespace engine
