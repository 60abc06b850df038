#include "game/tiles/tile_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/platform/haptics.h"
#include "game/tiles/tile_construction_controller.h"
#include "game/tiles/tile_world.h"
#include "game/tiles/unlockable_building.h"

namespace game {

std::string TileController::Key() const {
    const engine::Transform* parent = GetGameObject().GetTransform().Parent();
    const std::string parentName = parent != nullptr ? parent->GetGameObject().Name() : std::string();
    return parentName + "/" + GetGameObject().Name();
}

TileConstructionController* TileController::Construction() const { return construction.Get(); }

void TileController::InitDisabledState() {
    if (!isFixed) {
        SetPiecesActive(false);
    }
}

void TileController::InitConstructionState(const TileConstructionData& data) {
    // A damaged record may list a finished tile as under construction too: it stays finished.
    if (construction || isCompleted) {
        return;
    }
    engine::GameObject* body = constructionBody.Get();
    if (body == nullptr || !constructionTemplate.IsValid()) {
        engine::Log::Error("tile \"" + Key() + "\": no construction body or template to build a site from");
        return;
    }
    engine::GameObject& site = engine::Object::Instantiate(constructionTemplate, &body->GetTransform());
    site.GetTransform().SetLocalPosition(engine::Vector3(0.0f));
    site.GetTransform().SetLocalEulerAngles(engine::Vector3(0.0f));
    auto* controller = site.GetComponent<TileConstructionController>();
    if (controller == nullptr) {
        engine::Log::Error("tile \"" + Key() + "\": its construction template has no construction controller");
        engine::Object::Destroy(site);
        return;
    }
    construction = controller->SelfRef<TileConstructionController>();
    // Set before the site is set up: a restored record that already holds everything completes the
    // tile inside Init, and that must not be undone afterwards.
    isConstructionState = true;
    controller->Init(data);
}

void TileController::InitCompletedState() {
    // Finished wins over a construction record restored before it.
    if (TileConstructionController* site = construction.Get()) {
        engine::Object::Destroy(site->GetGameObject());
        construction.Reset();
    }
    isConstructionState = false;
    SetPiecesActive(true);
    isCompleted = true;
}

void TileController::SetConstructionState() {
    if (isCompleted || isConstructionState) {
        return;
    }
    ITileWorld* world = ITileWorld::Current();
    if (world == nullptr) {
        engine::Log::Error("tile \"" + Key() + "\": offered with no world to keep its record");
        return;
    }
    InitConstructionState(world->GetTileData(Key()));
}

void TileController::BeginCompleted() {
    if (isCompleted) {
        return;
    }
    for (const engine::Ref<TileMesh>& piece : tileMeshes) {
        if (TileMesh* mesh = piece.Get()) {
            mesh->OnCompletedBeginEvent.Invoke();
        }
    }
    engine::Haptics::Current().Success();
    if (ITileWorld* world = ITileWorld::Current()) {
        world->SetCompletedTile(Key());
    }
    isCompleted = true;
    isConstructionState = false;
}

void TileController::EndCompleted() {
    // Offered first, so that the one rebuild takes in the plots of the tiles offered too.
    OfferNeighbours();
    if (auto* surface = GetGameObject().GetComponentInParent<engine::NavMeshSurface>()) {
        surface->BuildNavMesh();
    }
}

void TileController::OfferNeighbours() {
    // Copied: an offered neighbour may be set up in ways that reach back to this tile's lists.
    const std::vector<engine::Ref<TileController>> tiles = unlockTiles;
    for (const engine::Ref<TileController>& tile : tiles) {
        if (TileController* neighbour = tile.Get()) {
            neighbour->SetConstructionState();
        }
    }
    const std::vector<engine::Ref<engine::Component>> buildings = unlockBuildings;
    for (const engine::Ref<engine::Component>& building : buildings) {
        if (auto* unlockable = dynamic_cast<IUnlockableBuilding*>(building.Get())) {
            unlockable->SetReady();
        }
    }
}

void TileController::SetPiecesActive(bool active) {
    for (const engine::Ref<TileMesh>& piece : tileMeshes) {
        if (TileMesh* mesh = piece.Get()) {
            mesh->GetGameObject().SetActive(active);
        }
    }
}

} // namespace game
