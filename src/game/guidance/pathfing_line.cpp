/*
 * Each update asks the navigation mesh for a path between the two end objects, hands its corners
 * to the line renderer and then shifts the texture. When the exact positions give no path, both
 * are snapped to the mesh and the search runs once more.
 */
#include "game/guidance/pathfing_line.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"

namespace game {

namespace {

// How far off the mesh an end may lie and still be drawn from its nearest mesh point.
constexpr float EndSnapDistance = 2.0f;

} // namespace

void PathfingLine::Update() {
    engine::LineRenderer* line = lineRenderer.Get();
    const engine::GameObject* from = start.Get();
    const engine::GameObject* to = end.Get();
    if (line == nullptr) {
        return;
    }
    if (from != nullptr && to != nullptr) {
        Draw(*line, from->GetTransform().Position(), to->GetTransform().Position());
    }
    // Reached even when an end object is missing, so a line already drawn keeps flowing. A frame
    // of 0.02 s moves x from 0 to -0.02.
    const engine::Vector2 offset = line->TextureOffset();
    line->SetTextureOffset(engine::Vector2(offset.x - engine::Time::DeltaTime(), offset.y));
}

void PathfingLine::Draw(engine::LineRenderer& line, const engine::Vector3& startPos,
                        const engine::Vector3& targetPos) {
    if (DrawPath(line, startPos, targetPos)) {
        return;
    }
    engine::NavMeshHit startHit;
    engine::NavMeshHit targetHit;
    if (engine::NavMesh::SamplePosition(startPos, startHit, EndSnapDistance, engine::NavMesh::AllAreas) &&
        engine::NavMesh::SamplePosition(targetPos, targetHit, EndSnapDistance, engine::NavMesh::AllAreas)) {
        DrawPath(line, startHit.Position, targetHit.Position);
    }
}

bool PathfingLine::DrawPath(engine::LineRenderer& line, const engine::Vector3& startPos,
                            const engine::Vector3& targetPos) {
    path.ClearCorners();
    if (!engine::NavMesh::CalculatePath(startPos, targetPos, engine::NavMesh::AllAreas, path)) {
        return false;
    }
    // Reached only on success, which is what leaves the earlier points standing after a failed
    // search.
    line.SetPositions(path.Corners);
    return true;
}

} // namespace game
