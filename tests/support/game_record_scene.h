#pragma once

// A test scene holding the game record's owner over a preference store in a scratch folder, for the
// tests of the parts that live on the record (bags, upgrades). Declare design data before it so that
// the data outlives the scene's teardown.

#include <functional>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/data/game_data_controller.h"
#include "support/scoped_preference_store.h"

namespace items_test {

struct GameRecordScene {
    // Adds the owner holding `record`, then runs `sameGroup` in the same creation batch, as a loaded
    // scene does: everything is awoken together at the end, in creation-order groups.
    game::GameDataController& CreateOwner(game::GameData record, const std::function<void()>& sameGroup = {}) {
        runtime.Scenes().BeginBatch();
        auto& created = scene.CreateGameObject("GameData").AddComponent<game::GameDataController>();
        created.SetData(std::move(record));
        if (sameGroup) {
            sameGroup();
        }
        runtime.Scenes().EndBatch();
        owner = &created;
        return created;
    }

    // Declared before the runtime: the owner saves through the store when the runtime tears down.
    test_support::ScopedPreferenceStore store;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    game::GameDataController* owner = nullptr;
};

} // namespace items_test
