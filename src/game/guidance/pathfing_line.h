#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/graphics/line_renderer.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh_path.h"

namespace game {

// A line along the walkable way from `start` to `end`, redrawn every frame, whose texture flows
// toward the end at one texture width per second.
class PathfingLine : public engine::Behaviour {
public:
    // Set in the scene; the line's material repeats its texture.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> end;

protected:
    void Update() override;

private:
    // Keeps the previous points when no path is found, even between the mesh points near the ends.
    void Draw(engine::LineRenderer& line, const engine::Vector3& startPos, const engine::Vector3& targetPos);
    bool DrawPath(engine::LineRenderer& line, const engine::Vector3& startPos,
                                const engine::Vector3& targetPos);

    // Kept between frames so the corner list is allocated once.
    engine::NavMeshPath path;
};

} // namespace game
