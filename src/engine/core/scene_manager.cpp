/*
 * Drives the life of scenes, objects and components: building, waking, per-frame hooks and
 * destruction. ActivateComponent and DeactivateComponent pair the enable and disable hooks and
 * keep the three hook lists in step, and the frame passes walk only those lists. Waking is held
 * back while a batch is open, so a scene or template is fully built before its first Awake.
 * Destruction runs the hooks first and moves ownership to the graveyards; the memory goes in
 * ReleaseGraveyard, after the frame's destruction work.
 */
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

using ScratchObjects = ScratchStack<GameObject*>::Frame;

// Lists a parent before its children. Callers finish the list before running hooks or moving
// objects, so changes to the hierarchy do not disturb their loops.
void CollectTree(GameObject& object, ScratchObjects& out) {
    out.Push(&object);
    for (Transform* child : object.GetTransform().Children()) {
        CollectTree(child->GetGameObject(), out);
    }
}

// The root of the change is visited whatever its own flag; below it, an object whose own flag is off
// was not and will not be active, so its branch is left alone.
void CollectChanging(GameObject& object, bool isRoot, ScratchObjects& out) {
    if (!isRoot && !object.ActiveSelf()) {
        return;
    }
    out.Push(&object);
    for (Transform* child : object.GetTransform().Children()) {
        CollectChanging(child->GetGameObject(), false, out);
    }
}

} // namespace

// The persistent scene is held apart from the scenes list, so LoadScene neither unloads nor frees
// it.
SceneManager::SceneManager() : persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) { builders[name] = std::move(builder); }

bool SceneManager::HasScene(const std::string& name) const { return builders.contains(name); }

// An unknown name fails before anything is unloaded, so the current scenes stay as they were.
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
    // Copied so that a builder which registers its own scene name again does not overwrite the
    // function being run.
    const SceneBuilder builder = found->second;
    BeginBatch();
    builder(scene);
    EndBatch();
    return true;
}

// Holds one name, so the last request in a frame wins; ProcessDestructions carries it out.
void SceneManager::LoadSceneAtEndOfFrame(const std::string& name) { pendingSceneLoad = name; }

// The newest scene becomes the active one. Scenes are held by pointer, so references to them
// survive growth of the list.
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

// The batch holds back Awake until Build has added everything. Inside another batch, such as a
// scene builder, the root is returned before its components have woken.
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

// Moves the whole tree from its topmost object, even when called with a child, so a tree is not
// split between scenes.
void SceneManager::DontDestroyOnLoad(GameObject& object) {
    MoveTreeToScene(object.GetTransform().Root().GetGameObject(), *persistent);
}

// The due time is counted in game ticks, and a negative delay counts as zero. The object stays
// fully alive until ProcessDestructions finds it due.
void SceneManager::Destroy(GameObject& object, float delaySeconds) {
    const ClockTicks due = Time::GameTicks() + TicksFromSeconds(std::max(0.0f, delaySeconds));
    pendingDestroys.push_back(PendingDestroy{object.SelfRef(), due});
}

void SceneManager::Destroy(Component& component) { pendingComponentDestroys.push_back(component.shared_from_this()); }

// The hooks run during this call, but the memory still waits in the graveyard.
void SceneManager::DestroyImmediate(GameObject& object) { DestroyTree(object); }

void SceneManager::EndBatch() {
    // Only the outermost batch wakes components; an inner one leaves its share in the queue.
    if (--batchDepth > 0) {
        return;
    }
    // The queue is emptied before any Awake runs, because an Awake that instantiates a template
    // opens and ends a batch of its own and comes back through here.
    std::vector<Ref<Component>> queue = std::move(batchQueue);
    batchQueue.clear();
    // A stable sort keeps the queued order among components with equal ExecutionOrder.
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
    ActivateComponent(component);
}

// Can be called repeatedly: awoken lets Awake run once, and enabledCalled lets OnEnable run once
// per enabled spell. Awake needs only an active object, so a disabled component on one still
// wakes.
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
        // Awake may have destroyed the component or switched its object off, and then OnEnable
        // must not follow.
        if (component.destroyed || !component.owner->ActiveInHierarchy()) {
            return;
        }
    }
    if (component.IsEnabled() && !component.enabledCalled) {
        // The flag and the lists are set before the hook, so an OnEnable that disables its own
        // component finds a state that DeactivateComponent can undo.
        component.enabledCalled = true;
        JoinHookLists(component);
        component.OnEnable();
    }
}

// Does nothing unless OnEnable was called, so OnDisable never comes without a matching OnEnable.
void SceneManager::DeactivateComponent(Component& component) {
    if (component.enabledCalled) {
        component.enabledCalled = false;
        LeaveHookLists(component);
        component.OnDisable();
    }
}

void SceneManager::JoinHookLists(Component& component) {
    const FrameHook hooks = component.frameHooks;
    if (hooks == FrameHook::None) {
        return;
    }
    // Update and LateUpdate wait for Start, so a component with either starts too.
    if (!component.started) {
        starting.Add(component);
    }
    if (Has(hooks, FrameHook::Update)) {
        updating.Add(component);
    }
    if (Has(hooks, FrameHook::LateUpdate)) {
        lateUpdating.Add(component);
    }
}

// Also called for components that have already left, as in DestroyTree after the switch-off, so it
// relies on Remove accepting one that is not listed.
void SceneManager::LeaveHookLists(const Component& component) {
    const FrameHook hooks = component.frameHooks;
    if (hooks == FrameHook::None) {
        return;
    }
    starting.Remove(component);
    if (Has(hooks, FrameHook::Update)) {
        updating.Remove(component);
    }
    if (Has(hooks, FrameHook::LateUpdate)) {
        lateUpdating.Remove(component);
    }
}

void SceneManager::OnObjectCreated(std::shared_ptr<GameObject> object, Scene& scene) { scene.Add(std::move(object)); }

void SceneManager::MoveTreeToScene(GameObject& root, Scene& scene) {
    ScratchObjects tree(objectScratch);
    CollectTree(root, tree);
    for (std::size_t i = 0; i < tree.Size(); ++i) {
        GameObject& object = *tree[i];
        if (object.scene == &scene) {
            continue;
        }
        // Ownership moves only if the old scene still held the object; one already in the
        // graveyard gets just the new scene pointer.
        if (std::shared_ptr<GameObject> owned = object.scene->Remove(object)) {
            scene.Add(std::move(owned));
        }
        object.scene = &scene;
    }
}

void SceneManager::PropagateActive(GameObject& root, bool nowActive) {
    ScratchObjects changing(objectScratch);
    CollectChanging(root, true, changing);
    // Every flag is set before any hook runs, so OnDisable already sees the whole branch switched off.
    for (std::size_t i = 0; i < changing.Size(); ++i) {
        changing[i]->activeInHierarchy = nowActive;
    }
    if (root.destroyed) {
        return;
    }
    for (std::size_t i = 0; i < changing.Size(); ++i) {
        GameObject& object = *changing[i];
        // A hook run before this object's turn may have switched it back, and dealt with it then.
        if (object.activeInHierarchy != nowActive) {
            continue;
        }
        // By index: OnEnable and OnDisable may add components.
        for (std::size_t c = 0; c < object.components.size(); ++c) {
            Component& component = *object.components[c];
            if (nowActive) {
                ActivateComponent(component);
                continue;
            }
            DeactivateComponent(component);
            // Checked apart from OnDisable, because a disabled behaviour on an active object can
            // have routines too.
            if (component.runningRoutines > 0) {
                // Only behaviours run routines.
                static_cast<Behaviour&>(component).StopAllRoutines();
            }
        }
    }
}

void SceneManager::NotifyParentChanged(GameObject& root) {
    ScratchObjects tree(objectScratch);
    CollectTree(root, tree);
    for (std::size_t i = 0; i < tree.Size(); ++i) {
        GameObject& object = *tree[i];
        // By index: a listener may add components.
        for (std::size_t c = 0; c < object.components.size(); ++c) {
            Component& component = *object.components[c];
            if (component.awoken && component.IsActiveAndEnabled()) {
                component.OnTransformParentChanged();
            }
        }
    }
}

void SceneManager::RunStartsAndUpdates() {
    // Fixes the limit for this pass: at 40, a component with creationIndex 41 is passed over and,
    // not being started, gets no Update this frame either.
    startableUpTo = creationCounter;
    // Every component that runs this frame has started before the first Update.
    starting.ForEach([this](Component& component) {
        if (component.creationIndex > startableUpTo || !component.IsActiveAndEnabled()) {
            return;
        }
        // Set before Start runs, so a component that disables and enables itself there does not
        // join the starting list again.
        component.started = true;
        starting.Remove(component);
        if (Has(component.frameHooks, FrameHook::Start)) {
            component.Start();
        }
    });
    updating.ForEach([](Component& component) {
        // Checked at each turn, since an earlier Update may have switched this component off or
        // added one that has not started.
        if (component.started && component.IsActiveAndEnabled()) {
            component.Update();
        }
    });
}

void SceneManager::RunLateUpdates() {
    lateUpdating.ForEach([](Component& component) {
        if (component.started && component.IsActiveAndEnabled()) {
            component.LateUpdate();
        }
    });
}

// Works on a snapshot of references, so the action may create or destroy components. New ones are
// not visited, and each is checked again just before its turn. The sort runs across all scenes,
// the persistent one included.
void SceneManager::ForEachLiveComponent(const std::function<void(Component&)>& action) {
    std::vector<Ref<Component>> snapshot;
    auto collect = [&snapshot](const Scene& scene) {
        for (const auto& object : scene.Objects()) {
            for (const auto& component : object->components) {
                if (!component->destroyed) {
                    snapshot.push_back(component->SelfRef<Component>());
                }
            }
        }
    };
    for (const auto& scene : scenes) {
        collect(*scene);
    }
    collect(*persistent);
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return a->UpdateOrderKey() < b->UpdateOrderKey();
    });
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

// The order matters: switch off, mark the whole tree, run OnDestroy, detach, then give up
// ownership. With every member marked first, an OnDestroy that destroys another member of the tree
// returns at once instead of running its hooks twice.
void SceneManager::DestroyTree(GameObject& object) {
    if (object.destroyed) {
        return;
    }
    ScratchObjects tree(objectScratch);
    CollectTree(object, tree);
    // Comes before the marking, since PropagateActive runs no hooks for a root that is already
    // destroyed.
    if (object.ActiveInHierarchy()) {
        object.SetActive(false);
    }
    for (std::size_t i = 0; i < tree.Size(); ++i) {
        GameObject& member = *tree[i];
        member.destroyed = true;
        for (const auto& component : member.components) {
            component->destroyed = true;
            // Also for one that a hook switched on again while the tree was being switched off.
            LeaveHookLists(*component);
        }
    }
    for (std::size_t i = 0; i < tree.Size(); ++i) {
        GameObject& member = *tree[i];
        // By index: OnDestroy may add components (which never wake on a destroyed object).
        for (std::size_t c = 0; c < member.components.size(); ++c) {
            Component& component = *member.components[c];
            // A component that never woke gets no OnDestroy.
            if (component.awoken) {
                component.OnDestroy();
            }
        }
    }
    Transform& transform = object.GetTransform();
    if (Transform* parent = transform.Parent()) {
        transform.DetachFromParent();
        // A parent that is being destroyed itself is not told about the change.
        if (!parent->GetGameObject().destroyed) {
            parent->NotifyChildrenChanged();
        }
    }
    // Memory is released at the end of the frame, so code that is running on a destroyed object
    // (a routine that loaded a scene, say) finishes safely.
    for (std::size_t i = 0; i < tree.Size(); ++i) {
        GameObject& member = *tree[i];
        if (std::shared_ptr<GameObject> owned = member.scene->Remove(member)) {
            graveyard.push_back(std::move(owned));
        }
    }
}

void SceneManager::ProcessDestructions() {
    // OnDestroy may ask for more destruction; keep going until nothing that is due remains.
    bool destroyedAny = true;
    while (destroyedAny) {
        destroyedAny = false;
        const ClockTicks now = Time::GameTicks();
        dueDestroys.clear();
        // Due entries are copied out first, because the hooks run by DestroyTree may add to
        // pendingDestroys, which must not change while it is being filtered.
        std::erase_if(pendingDestroys, [&](const PendingDestroy& pending) {
            if (!pending.object) {
                return true;
            }
            if (pending.dueTicks <= now) {
                dueDestroys.push_back(pending);
                return true;
            }
            return false;
        });
        // What OnDestroy asks to destroy goes to the pending list, for the next round.
        for (const PendingDestroy& pending : dueDestroys) {
            if (GameObject* object = pending.object.Get()) {
                DestroyTree(*object);
                destroyedAny = true;
            }
        }
        dueComponentDestroys.clear();
        // Swapped out so that requests made by OnDestroy land in an empty list for the next round.
        // A component asked for twice is destroyed once, thanks to the flag check below.
        dueComponentDestroys.swap(pendingComponentDestroys);
        for (std::size_t i = 0; i < dueComponentDestroys.size(); ++i) {
            if (!dueComponentDestroys[i]->destroyed) {
                DestroyComponent(*dueComponentDestroys[i]);
                destroyedAny = true;
            }
        }
    }
    // Runs after the destruction rounds and before the graveyard is released, so the old scene's
    // objects are freed in the same frame. The name is taken out first, so a load requested while
    // this one runs is kept for the next call.
    if (!pendingSceneLoad.empty()) {
        const std::string name = std::exchange(pendingSceneLoad, std::string());
        LoadScene(name);
    }
    ReleaseGraveyard();
}

void SceneManager::DestroyComponent(Component& component) {
    DeactivateComponent(component);
    if (component.runningRoutines > 0) {
        static_cast<Behaviour&>(component).StopAllRoutines();
    }
    component.destroyed = true;
    LeaveHookLists(component);
    if (component.awoken) {
        component.OnDestroy();
    }
    auto& owned = component.owner->components;
    const auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (found != owned.end()) {
        // The graveyard takes over the pointer before the erase, so the component outlives its own
        // OnDestroy and any caller still running in it.
        componentGraveyard.push_back(std::move(*found));
        owned.erase(found);
    }
}

void SceneManager::ReleaseGraveyard() {
    // The hook lists name no destroyed component (they leave the lists as they die), so freeing is safe.
    graveyard.clear();
    componentGraveyard.clear();
    starting.CompactIfSparse();
    updating.CompactIfSparse();
    lateUpdating.CompactIfSparse();
    for (auto& scene : scenes) {
        scene->CompactIfSparse();
    }
    persistent->CompactIfSparse();
}

// The roots are listed first because hooks may add objects during the loop. A root destroyed by an
// earlier one's hooks is still in memory in the graveyard, and DestroyTree skips it.
void SceneManager::UnloadScene(Scene& scene) {
    std::vector<GameObject*> roots;
    scene.GetRootObjects(roots);
    for (GameObject* root : roots) {
        DestroyTree(*root);
    }
}

// Unlike LoadScene, this also empties the persistent scene. Pending requests are dropped without
// being carried out, and the graveyard is released at once. A second call, as from the destructor
// after Runtime has already unloaded, finds little or nothing to do.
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
