#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/data/tile_construction_data.h"

namespace game {

class TileController;
class TileItemRequirementController;

// The construction site of a tile, made from the tile's template under it. It books deliveries into
// the tile's saved record through its requirement and, once everything has arrived, finishes the tile:
// the site's body goes, the pieces grow one after another, the neighbours are offered, and the site
// removes itself.
class TileConstructionController : public engine::Behaviour {
public:
    // Set in the scene.
    // Played as each piece starts to grow.
    engine::Ref<engine::AudioSource> completedSound;
    // The site's visible part, hidden at completion; a child of the site.
    engine::Ref<engine::GameObject> body;

    // How long a piece takes to grow, and how long the site stays after the last one.
    static constexpr float GrowSeconds = 0.25f;
    static constexpr float RemoveDelaySeconds = 2.0f;

    // Sets the site up for the tile's record and builds its counters; a record that already holds
    // everything completes here.
    void Init(const TileConstructionData& constructionData);
    // Called by the requirement once everything has been delivered; only the first call counts.
    void Completed();

    // The record being filled, looked up afresh (its address moves as the saved lists change), or null
    // when the world has none under the site's key.
    [[nodiscard]] TileConstructionData* ConstructionData() const;
    [[nodiscard]] bool IsCompleted() const { return isCompleted; }

private:
    [[nodiscard]] engine::Routine Grow(engine::Ref<TileController> tile);

    // The key of the record; the record itself is looked up on each use.
    std::string key;
    bool isCompleted = false;
};

} // namespace game
