/*
 * Subscribes one callback to the record owner's loaded event and also calls it at once when the
 * record is already there. The owner is held through a Ref, so Stop does nothing to it once it is
 * gone.
 */
#include "game/data/game_data_load_listener.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace game {

void GameDataLoadListener::Listen(std::function<void()> onLoaded, std::string_view listenerName) {
    Stop();
    // Instance is set only once the owner has been created; one not created yet is still in the scene.
    GameDataController* found = GameDataController::Instance();
    if (found == nullptr) {
        found = engine::Object::FindObjectOfType<GameDataController>();
    }
    if (found == nullptr) {
        engine::Log::Warning(std::string(listenerName) +
                             ": no game record owner in the scene; nothing is restored or saved");
        return;
    }
    owner = found->SelfRef<GameDataController>();
    listenerId = found->OnLoaded().AddListener(onLoaded);
    // An owner found by the scene search is not Instance yet: its load is still to come and
    // arrives through the event.
    const bool alreadyLoaded = GameDataController::Instance() == found && found->Data() != nullptr;
    if (alreadyLoaded) {
        onLoaded();
    }
}

void GameDataLoadListener::Stop() {
    if (GameDataController* live = owner.Get()) {
        live->OnLoaded().RemoveListener(listenerId);
    }
    owner.Reset();
    listenerId = 0;
}

} // namespace game
