#include "framework/ui/ui_manager.h"

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "framework/ui/ui_panel.h"

namespace Quillon::UI {

namespace {

// The single manager and whether it has gone, kept with the running engine: within one run a
// destroyed manager is never made again, while the next runtime (the next test) starts without one.
struct ManagerSlot {
    explicit ManagerSlot(engine::Runtime& /*runtime*/) {}

    engine::Ref<UIManager> instance;
    bool isDestroy = false;
};

ManagerSlot& Slot() { return engine::Runtime::Current().Service<ManagerSlot>(); }

} // namespace

UIManager* UIManager::Instance() {
    ManagerSlot& slot = Slot();
    if (slot.isDestroy) {
        return nullptr;
    }
    if (!slot.instance) {
        engine::GameObject& object =
            engine::Runtime::Current().Scenes().ActiveScene().CreateGameObject("UIPanel Manager");
        slot.instance = object.AddComponent<UIManager>().SelfRef<UIManager>();
        engine::Object::DontDestroyOnLoad(object);
    }
    return slot.instance.Get();
}

void UIManager::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) {
        return;
    }
    for (auto panel = activePanels.rbegin(); panel != activePanels.rend(); ++panel) {
        UIPanel* live = panel->Get();
        if (live != nullptr && live->EnableEscapeClose()) {
            live->Close(0.0f);
            return;
        }
    }
}

void UIManager::OnDestroy() { Slot().isDestroy = true; }

void UIManager::Append(UIPanel& panel) {
    Remove(panel);
    activePanels.push_back(panel.SelfRef<UIPanel>());
}

void UIManager::Remove(const UIPanel& panel) {
    std::erase_if(activePanels,
                  [&panel](const engine::Ref<UIPanel>& listed) { return listed.Weak().lock().get() == &panel; });
}

} // namespace Quillon::UI
