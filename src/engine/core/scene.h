#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: the owner of its objects. Created and unloaded by the SceneManager.
class Scene {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }

    // A new active object at the root of this scene, or under `parent` (which may be in any scene).
    GameObject& CreateGameObject(std::string objectName, Transform* parent = nullptr);

    // Every object of this scene in creation order, roots and children alike.
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Objects() const { return objects; }
    void GetRootObjects(std::vector<GameObject*>& out) const;

private:
    friend class SceneManager;

    std::string name;
    std::vector<std::shared_ptr<GameObject>> objects;
};

} // namespace engine
