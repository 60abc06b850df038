#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/haptics.h"
#include "engine/platform/recording_haptics.h"
#include "game/data/world_data.h"
#include "game/design/item_type.h"
#include "game/tiles/tile_construction_controller.h"
#include "game/tiles/tile_controller.h"
#include "game/tiles/tile_item_requirement_controller.h"
#include "game/tiles/tile_world.h"
#include "game/transfer/item_receiver.h"
#include "game/world/tile_records.h"

namespace tiles_test {

constexpr float Frame = 1.0f / 60.0f;

// The world as tiles see it, over a saved world record the test holds.
class RecordWorld : public game::ITileWorld {
public:
    game::WorldData data;

    [[nodiscard]] game::TileConstructionData& GetTileData(const std::string& key) override {
        return game::GetTileData(data, key);
    }
    [[nodiscard]] game::TileConstructionData* FindTileData(const std::string& key) override {
        return game::FindTileData(data, key);
    }
    void SetCompletedTile(const std::string& key) override { game::SetCompletedTile(data, key); }
};

// A construction site as a level would author it: the controller, the receiver its requirement
// listens on, and a visible body.
inline engine::Template SiteTemplate() {
    return {"TileSite", [](engine::GameObject& root) {
                auto& receiver = root.AddComponent<game::ItemReceiver>();
                auto& requirement = root.AddComponent<game::TileItemRequirementController>();
                requirement.itemReceiver = receiver.SelfRef<game::ItemReceiver>();
                auto& site = root.AddComponent<game::TileConstructionController>();
                auto& sound = root.AddComponent<engine::AudioSource>();
                sound.SetClip(std::make_shared<const engine::AudioClip>("grow", std::vector<float>(441, 0.1f)));
                site.completedSound = sound.SelfRef<engine::AudioSource>();
                engine::GameObject& body = root.GetScene().CreateGameObject("Body", &root.GetTransform());
                site.body = body.SelfRef();
            }};
}

// A scene with the world and recorded haptics installed, and tiles made on one island.
class TileScene {
public:
    TileScene() {
        game::ITileWorld::SetCurrent(&world);
        auto recording = std::make_unique<engine::RecordingHaptics>();
        haptics = recording.get();
        engine::Haptics::SetCurrent(std::move(recording));
    }
    ~TileScene() {
        game::ITileWorld::SetCurrent(nullptr);
        engine::Haptics::SetCurrent(nullptr);
    }
    TileScene(const TileScene&) = delete;
    TileScene& operator=(const TileScene&) = delete;

    // A tile named `name` on the island with `pieces` pieces, costing `cost` of item A.
    game::TileController& MakeTile(const std::string& name, int pieces, int cost) {
        engine::GameObject& object = scene.CreateGameObject(name, &island.GetTransform());
        auto& tile = object.AddComponent<game::TileController>();
        tile.constructionBody = scene.CreateGameObject("Construction", &object.GetTransform()).SelfRef();
        tile.constructionTemplate = SiteTemplate();
        tile.requiredItems = {{&a, cost}};
        for (int index = 0; index < pieces; ++index) {
            engine::GameObject& piece = scene.CreateGameObject("Piece" + std::to_string(index), &object.GetTransform());
            tile.tileMeshes.push_back(piece.AddComponent<game::TileMesh>().SelfRef<game::TileMesh>());
        }
        return tile;
    }

    // Sends `count` of A to the tile's site in one flight that lands at once.
    static void Deliver(game::TileController& tile, const game::ItemType& item, int count) {
        game::ItemReceiver* receiver = tile.Construction()->GetGameObject().GetComponent<game::ItemReceiver>();
        receiver->OnReceiveStart(nullptr, item, count, nullptr);
        receiver->OnReceiveEnd(nullptr, item, count, nullptr);
    }

    void RunFor(float seconds) {
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += Frame) {
            runtime.Step(Frame);
        }
    }

    game::ItemType a{.ItemIcon = "a", .ItemName = "A"};
    RecordWorld world;
    engine::RecordingHaptics* haptics = nullptr;
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Game");
    engine::GameObject& island = scene.CreateGameObject("Isle");
};

} // namespace tiles_test
