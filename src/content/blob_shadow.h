#pragma once

#include "engine/core/component.h"
#include "engine/graphics/draw_list.h"

namespace content {

// A soft round shadow on the ground under a character or an item, the look's stand-in for cast
// shadows (cheap enough for a phone). The renderer lays it flat at `groundHeight` under the object's
// position and lets it shrink and fade as the object rises, so a jumping item's shadow stays put.
class BlobShadow : public engine::Behaviour, public engine::DrawListSlot {
public:
    // Set in the scene.
    float radius = 0.5f;
    float opacity = 0.45f;
    // The walkable surface of the island: the tops of the tiles.
    float groundHeight = 0.0f;

    // Listed for the renderer while switched on.
    void OnEnable() override { engine::DrawList<BlobShadow>::Join(*this); }
    void OnDisable() override { engine::DrawList<BlobShadow>::Leave(*this); }
};

} // namespace content
