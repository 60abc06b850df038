#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hook_list.h"
#include "engine/core/ref.h"
#include "engine/core/scratch_stack.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class GameObject;
class Scene;
struct Template;

// Owns the loaded scenes, drives the component lifecycle and the deferred destruction.
class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Builders make a scene's content by name; LoadScene looks them up.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    [[nodiscard]] bool HasScene(const std::string& name) const;

    // Replaces every loaded scene (but the survivors of scene changes) with the named one at once.
    // Returns false and logs when no builder has that name.
    bool LoadScene(const std::string& name);
    // The same, carried out at the end of the current frame, so a component may ask for it mid-frame.
    void LoadSceneAtEndOfFrame(const std::string& name);
    // An empty scene, made active; for tests and builders that assemble by hand.
    Scene& CreateScene(const std::string& name);

    [[nodiscard]] Scene& ActiveScene();
    [[nodiscard]] Scene& PersistentScene() { return *persistent; }
    [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes; }

    GameObject& Instantiate(const Template& objectTemplate, class Transform* parent = nullptr);

    // Moves the object's whole tree (from its root) into the scene that survives scene changes.
    void DontDestroyOnLoad(GameObject& object);
    void Destroy(GameObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);

    // The first live component of type T in the loaded scenes (persistent scene last).
    template <typename T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const;

    // Objects and components made while a batch is open are awoken together when it closes,
    // in creation-order groups, as a loaded scene or a fresh template copy expects.
    void BeginBatch() { ++batchDepth; }
    void EndBatch();

    // Frame steps, called by the frame loop.
    void RunStartsAndUpdates();
    void RunLateUpdates();
    void ProcessDestructions();
    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationQuit();
    // Unloads everything, survivors included, with OnDisable and OnDestroy as usual.
    void UnloadAll();

    // Lifecycle calls made by objects and components.
    void OnComponentAttached(Component& component);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void OnObjectCreated(std::shared_ptr<GameObject> object, Scene& scene);
    void MoveTreeToScene(GameObject& root, Scene& scene);
    // Sets the cached active-in-hierarchy flag of `root` and of every descendant that follows it,
    // then switches their components on or off.
    void PropagateActive(GameObject& root, bool nowActive);
    // Tells the running components of `root` and its descendants that `root` has a new parent.
    void NotifyParentChanged(GameObject& root);
    [[nodiscard]] std::uint64_t NextCreationIndex() { return ++creationCounter; }

    // Components visited by each frame pass (for tests and benchmarks).
    [[nodiscard]] std::size_t UpdateListCount() const { return updating.Count(); }

private:
    void JoinHookLists(Component& component);
    void LeaveHookLists(const Component& component);
    void DestroyTree(GameObject& object);
    void DestroyComponent(Component& component);
    void ForEachLiveComponent(const std::function<void(Component&)>& action);
    void UnloadScene(Scene& scene);
    void ReleaseGraveyard();

    struct PendingDestroy {
        Ref<GameObject> object;
        ClockTicks dueTicks;
    };

    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> persistent;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;

    // Switched-on components per hook, in update order: creation-order group, then creation.
    HookList starting;
    HookList updating;
    HookList lateUpdating;
    // Components created after this index, during the frame's passes, start in the next frame.
    std::uint64_t startableUpTo = 0;
    std::vector<Ref<Component>> batchQueue;
    int batchDepth = 0;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<std::shared_ptr<Component>> pendingComponentDestroys;
    // Reused by the end-of-frame destruction, so that it allocates nothing once warmed up.
    std::vector<PendingDestroy> dueDestroys;
    std::vector<std::shared_ptr<Component>> dueComponentDestroys;
    ScratchStack<GameObject*> objectScratch;
    // Destroyed objects and components, freed once the update lists no longer name them.
    std::vector<std::shared_ptr<GameObject>> graveyard;
    std::vector<std::shared_ptr<Component>> componentGraveyard;
    std::string pendingSceneLoad;
    std::uint64_t creationCounter = 0;
};

} // namespace engine

#include "engine/core/scene_manager_find.h"
