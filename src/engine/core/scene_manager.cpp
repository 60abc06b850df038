#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"

namespace engine {

namespace {

bool UpdateOrderLess(const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    }
    return a->CreationIndex() < b->CreationIndex();
}

void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) {
        CollectTree(child->GetGameObject(), out);
    }
}

} // namespace

SceneManager::SceneManager() : persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) { builders[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) const { return builders.contains(name); }

bool SceneManager::LoadScene(const std::string& name) {
    const auto found = builders.find(name);
    if (found == builders.end()) {
        Log::Error("scene \"" + name + "\" cannot be loaded: no such scene");
        return false;
    }
    for (auto& scene : scenes) {
        UnloadScene(*scene);
    }
    scenes.clear();
    active = nullptr;
    Scene& scene = CreateScene(name);
    const SceneBuilder builder = found->second;
    BeginBatch();
    builder(scene);
    EndBatch();
    return true;
}

void SceneManager::LoadSceneAtEndOfFrame(const std::string& name) { pendingSceneLoad = name; }

Scene& SceneManager::CreateScene(const std::string& name) {
    scenes.push_back(std::make_unique<Scene>(name));
    active = scenes.back().get();
    return *active;
}

Scene& SceneManager::ActiveScene() {
    if (active == nullptr) {
        return CreateScene("Untitled");
    }
    return *active;
}

GameObject& SceneManager::Instantiate(const Template& objectTemplate, Transform* parent) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : ActiveScene();
    BeginBatch();
    GameObject& root = scene.CreateGameObject(objectTemplate.Name, parent);
    if (objectTemplate.Build) {
        objectTemplate.Build(root);
    }
    EndBatch();
    return root;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    MoveTreeToScene(object.GetTransform().Root().GetGameObject(), *persistent);
}

void SceneManager::Destroy(GameObject& object, float delaySeconds) {
    const ClockTicks due = Time::GameTicks() + TicksFromSeconds(std::max(0.0f, delaySeconds));
    pendingDestroys.push_back(PendingDestroy{object.SelfRef(), due});
}

void SceneManager::Destroy(Component& component) { pendingComponentDestroys.push_back(component.shared_from_this()); }

void SceneManager::DestroyImmediate(GameObject& object) { DestroyTree(object); }

void SceneManager::EndBatch() {
    if (--batchDepth > 0) {
        return;
    }
    std::vector<Ref<Component>> queue = std::move(batchQueue);
    batchQueue.clear();
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        const Component* x = a.Get();
        const Component* y = b.Get();
        if (x == nullptr || y == nullptr) {
            return false;
        }
        return x->ExecutionOrder() < y->ExecutionOrder();
    });
    for (const Ref<Component>& component : queue) {
        if (Component* live = component.Get()) {
            ActivateComponent(*live);
        }
    }
}

void SceneManager::OnComponentAttached(Component& component) {
    pendingOrdered.push_back(&component);
    ActivateComponent(component);
}

void SceneManager::ActivateComponent(Component& component) {
    if (component.destroyed || !component.owner->ActiveInHierarchy()) {
        return;
    }
    if (!component.awoken) {
        if (batchDepth > 0) {
            batchQueue.push_back(component.SelfRef<Component>());
            return;
        }
        component.awoken = true;
        component.Awake();
        if (component.destroyed || !component.owner->ActiveInHierarchy()) {
            return;
        }
    }
    if (component.IsEnabled() && !component.enabledCalled) {
        component.enabledCalled = true;
        component.OnEnable();
    }
}

void SceneManager::DeactivateComponent(Component& component) {
    if (component.enabledCalled) {
        component.enabledCalled = false;
        component.OnDisable();
    }
}

void SceneManager::OnObjectCreated(std::shared_ptr<GameObject> object, Scene& scene) {
    scene.objects.push_back(std::move(object));
}

void SceneManager::MoveTreeToScene(GameObject& root, Scene& scene) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* object : tree) {
        Scene& from = *object->scene;
        if (&from == &scene) {
            continue;
        }
        auto found = std::find_if(from.objects.begin(), from.objects.end(),
                                  [object](const auto& owned) { return owned.get() == object; });
        if (found != from.objects.end()) {
            scene.objects.push_back(std::move(*found));
            from.objects.erase(found);
        }
        object->scene = &scene;
    }
}

void SceneManager::MergePending() {
    if (orderedHasHoles) {
        std::erase_if(ordered, [](const Component* c) { return c == nullptr; });
        orderedHasHoles = false;
    }
    for (Component* component : pendingOrdered) {
        if (component->destroyed) {
            continue;
        }
        ordered.insert(std::upper_bound(ordered.begin(), ordered.end(), component, UpdateOrderLess), component);
    }
    pendingOrdered.clear();
}

void SceneManager::RunStartsAndUpdates() {
    MergePending();
    // Every component that runs this frame has started before the first Update.
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        Component* component = ordered[i];
        if (component && component->awoken && !component->started && component->IsActiveAndEnabled()) {
            component->started = true;
            component->Start();
        }
    }
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        Component* component = ordered[i];
        if (component && component->started && component->IsActiveAndEnabled()) {
            component->Update();
        }
    }
}

void SceneManager::RunLateUpdates() {
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        Component* component = ordered[i];
        if (component && component->started && component->IsActiveAndEnabled()) {
            component->LateUpdate();
        }
    }
}

void SceneManager::ForEachLiveComponent(const std::function<void(Component&)>& action) {
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(ordered.size() + pendingOrdered.size());
    for (Component* component : ordered) {
        if (component && !component->destroyed) {
            snapshot.push_back(component->SelfRef<Component>());
        }
    }
    for (Component* component : pendingOrdered) {
        if (!component->destroyed) {
            snapshot.push_back(component->SelfRef<Component>());
        }
    }
    for (const Ref<Component>& component : snapshot) {
        if (Component* live = component.Get(); live && live->awoken && live->IsActiveAndEnabled()) {
            action(*live);
        }
    }
}

void SceneManager::BroadcastApplicationFocus(bool hasFocus) {
    ForEachLiveComponent([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void SceneManager::BroadcastApplicationQuit() {
    ForEachLiveComponent([](Component& component) { component.OnApplicationQuit(); });
}

void SceneManager::DestroyTree(GameObject& object) {
    if (object.destroyed) {
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    if (object.ActiveInHierarchy()) {
        object.SetActive(false);
    }
    for (GameObject* member : tree) {
        member->destroyed = true;
        for (const auto& component : member->components) {
            component->destroyed = true;
        }
    }
    for (GameObject* member : tree) {
        const auto components = member->components;
        for (const auto& component : components) {
            if (component->awoken) {
                component->OnDestroy();
            }
        }
    }
    orderedHasHoles = true;
    Transform& transform = object.GetTransform();
    if (Transform* parent = transform.Parent()) {
        std::erase(parent->children, &transform);
        transform.parent = nullptr;
        if (!parent->GetGameObject().destroyed) {
            parent->NotifyChildrenChanged();
        }
    }
    // Memory is released at the end of the frame, so code that is running on a destroyed object
    // (a routine that loaded a scene, say) finishes safely.
    for (GameObject* member : tree) {
        auto& owned = member->scene->objects;
        auto found = std::find_if(owned.begin(), owned.end(), [member](const auto& o) { return o.get() == member; });
        if (found != owned.end()) {
            graveyard.push_back(std::move(*found));
            owned.erase(found);
        }
    }
}

void SceneManager::ProcessDestructions() {
    // OnDestroy may ask for more destruction; keep going until nothing that is due remains.
    bool destroyedAny = true;
    while (destroyedAny) {
        destroyedAny = false;
        const ClockTicks now = Time::GameTicks();
        std::vector<PendingDestroy> due;
        std::erase_if(pendingDestroys, [&](const PendingDestroy& pending) {
            if (!pending.object) {
                return true;
            }
            if (pending.dueTicks <= now) {
                due.push_back(pending);
                return true;
            }
            return false;
        });
        for (const PendingDestroy& pending : due) {
            if (GameObject* object = pending.object.Get()) {
                DestroyTree(*object);
                destroyedAny = true;
            }
        }
        std::vector<std::shared_ptr<Component>> components = std::move(pendingComponentDestroys);
        pendingComponentDestroys.clear();
        for (const auto& component : components) {
            if (component->destroyed) {
                continue;
            }
            DeactivateComponent(*component);
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                behaviour->StopAllRoutines();
            }
            component->destroyed = true;
            if (component->awoken) {
                component->OnDestroy();
            }
            std::erase(component->owner->components, component);
            componentGraveyard.push_back(component);
            orderedHasHoles = true;
            destroyedAny = true;
        }
    }
    if (!pendingSceneLoad.empty()) {
        const std::string name = std::exchange(pendingSceneLoad, std::string());
        LoadScene(name);
    }
    ReleaseGraveyard();
}

void SceneManager::ReleaseGraveyard() {
    if (!orderedHasHoles && graveyard.empty() && componentGraveyard.empty()) {
        return;
    }
    auto isDead = [](const Component* c) { return c == nullptr || c->destroyed; };
    std::erase_if(ordered, isDead);
    std::erase_if(pendingOrdered, isDead);
    orderedHasHoles = false;
    graveyard.clear();
    componentGraveyard.clear();
}

void SceneManager::UnloadScene(Scene& scene) {
    std::vector<GameObject*> roots;
    scene.GetRootObjects(roots);
    for (GameObject* root : roots) {
        DestroyTree(*root);
    }
}

void SceneManager::UnloadAll() {
    for (auto& scene : scenes) {
        UnloadScene(*scene);
    }
    UnloadScene(*persistent);
    scenes.clear();
    active = nullptr;
    pendingDestroys.clear();
    pendingComponentDestroys.clear();
    ReleaseGraveyard();
}

} // namespace engine
