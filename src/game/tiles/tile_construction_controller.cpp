/*
 * Runs a tile's construction site from set-up to removal. Init stores the record's key and starts
 * the requirement, which books deliveries through ConstructionData. Completed closes the record,
 * swaps the site's body for zero-sized pieces and starts Grow, which scales them up in turn before
 * handing control back to the tile.
 */
#include "game/tiles/tile_construction_controller.h"

#include <cstddef>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "game/tiles/tile_controller.h"
#include "game/tiles/tile_item_requirement_controller.h"
#include "game/tiles/tile_world.h"

namespace game {

void TileConstructionController::Init(const TileConstructionData& constructionData) {
    // Stored before the requirement starts, because its collected items are found through this
    // key.
    key = constructionData.Key;
    // Looked up here rather than when the site's components are made: the template adds them in any order.
    if (auto* requirement = GetGameObject().GetComponent<TileItemRequirementController>()) {
        requirement->Init();
    } else {
        engine::Log::Error("tile site \"" + key + "\": no item requirement, so nothing can be delivered");
    }
}

TileConstructionData* TileConstructionController::ConstructionData() const {
    ITileWorld* world = ITileWorld::Current();
    return world != nullptr && !isCompleted ? world->FindTileData(key) : nullptr;
}

void TileConstructionController::Completed() {
    if (isCompleted) {
        return;
    }
    // Set before BeginCompleted, which makes the world drop the record; from here on
    // ConstructionData returns null.
    isCompleted = true;
    TileController* tile = GetGameObject().GetComponentInParent<TileController>();
    if (tile == nullptr) {
        engine::Log::Error("tile site \"" + key + "\": completed with no tile above it");
        return;
    }
    tile->BeginCompleted();
    // Only the body is switched off: Grow runs on the site itself, which must stay active.
    if (engine::GameObject* visible = body.Get()) {
        visible->SetActive(false);
    }
    for (const engine::Ref<TileMesh>& piece : tile->TileMeshes()) {
        if (TileMesh* mesh = piece.Get()) {
            // Shrunk before being switched on, so no piece shows at full size before its turn.
            mesh->GetGameObject().GetTransform().SetLocalScale(engine::Vector3(0.0f));
            mesh->GetGameObject().SetActive(true);
        }
    }
    StartRoutine(Grow(tile->SelfRef<TileController>()));
}

engine::Routine TileConstructionController::Grow(engine::Ref<TileController> tile) {
    // The tile is looked up again after every wait: it may have gone meanwhile.
    for (std::size_t index = 0; tile && index < tile->TileMeshes().size(); ++index) {
        TileMesh* mesh = tile->TileMeshes()[index].Get();
        if (mesh == nullptr) {
            continue;
        }
        if (engine::AudioSource* sound = completedSound.Get()) {
            sound->Play();
        }
        // Held weakly across the wait, since the piece may be destroyed while it grows.
        const engine::Ref<TileMesh> piece = mesh->SelfRef<TileMesh>();
        engine::Tween growth = engine::TweenManager::Get()
                                   .Scale(mesh->GetGameObject().GetTransform(), 1.0f, GrowSeconds)
                                   .SetEase(engine::Ease::OutBack);
        // Pieces grow strictly one after another: four take about 4 x 0.25 = 1 second.
        co_await engine::WaitUntil{[&growth] { return !growth.IsActive(); }};
        if (TileMesh* grown = piece.Get()) {
            grown->OnCompletedEndEvent.Invoke();
        }
    }
    // Reached after the last piece, so neighbours are offered only once the growing is over.
    if (TileController* finished = tile.Get()) {
        finished->EndCompleted();
    }
    engine::Object::Destroy(GetGameObject(), RemoveDelaySeconds);
}

} // namespace game
