/*
 * Mirrors an obstacle component into the navigation world as a carved volume. The setters and
 * OnEnable go through Refresh, which adds, moves or removes the carving to suit the current state,
 * while Update follows the object's transform from frame to frame. `carved` holds the world's
 * handle, and 0 means there is nothing to move or remove.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/navigation/navigation_world.h"

namespace engine {

namespace {

NavigationWorld& World() { return Runtime::Current().Service<NavigationWorld>(); }

// The kind is not compared: it changes only through SetShape, which refreshes the carving itself.
bool SameVolume(const NavObstacleVolume& a, const NavObstacleVolume& b) {
    return a.center == b.center && a.halfExtents == b.halfExtents && a.yawDegrees == b.yawDegrees;
}

// Takes the short way round: 359 and 1 differ by 358, which becomes 2.
float YawDifference(float a, float b) {
    const float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

} // namespace

void NavMeshObstacle::SetShape(NavMeshObstacleShape value) {
    shape = value;
    Refresh();
}

void NavMeshObstacle::SetCenter(const Vector3& value) {
    center = value;
    Refresh();
}

void NavMeshObstacle::SetSize(const Vector3& value) {
    size = value;
    Refresh();
}

void NavMeshObstacle::SetRadius(float value) {
    radius = value;
    Refresh();
}

void NavMeshObstacle::SetHeight(float value) {
    height = value;
    Refresh();
}

void NavMeshObstacle::SetCarving(bool value) {
    carving = value;
    Refresh();
}

void NavMeshObstacle::OnEnable() { Refresh(); }

void NavMeshObstacle::OnDisable() { Uncarve(); }

void NavMeshObstacle::Update() {
    if (carved == 0) {
        return;
    }
    const NavObstacleVolume now = WorldVolume();
    const bool moved = Distance(now.center, carvedVolume.center) > MoveThreshold ||
                       Distance(now.halfExtents, carvedVolume.halfExtents) > MoveThreshold ||
                       YawDifference(now.yawDegrees, carvedVolume.yawDegrees) > TurnThreshold;
    // Catches drifts too small for the thresholds. An object that slides 0.06 and stops has not
    // passed 0.1, but one frame later it matches the last frame and not the carving, so it is
    // carved again.
    const bool settledElsewhere = SameVolume(now, lastVolume) && !SameVolume(now, carvedVolume);
    lastVolume = now;
    if (moved || settledElsewhere) {
        World().MoveObstacle(carved, now);
        carvedVolume = now;
    }
}

NavObstacleVolume NavMeshObstacle::WorldVolume() const {
    const Transform& transform = GetTransform();
    // A mirrored object has negative scale, which would turn the half extents negative.
    const Vector3 scale = glm::abs(transform.LossyScale());
    NavObstacleVolume volume;
    volume.center = transform.TransformPoint(center);
    if (shape == NavMeshObstacleShape::Cylinder) {
        volume.kind = NavObstacleVolume::Kind::Cylinder;
        // The footprint stays round, so the wider ground axis counts: radius 0.5 under a scale of
        // (2, 1, 3) becomes 1.5.
        const float r = radius * std::max(scale.x, scale.z);
        volume.halfExtents = {r, 0.5f * height * scale.y, r};
    } else {
        volume.kind = NavObstacleVolume::Kind::Box;
        volume.halfExtents = 0.5f * size * scale;
        volume.yawDegrees = transform.EulerAngles().y;
    }
    return volume;
}

void NavMeshObstacle::Refresh() {
    if (!carving || !IsActiveAndEnabled()) {
        Uncarve();
        return;
    }
    carvedVolume = WorldVolume();
    // Starting both volumes equal keeps the next Update from seeing a move that this call has
    // already carved.
    lastVolume = carvedVolume;
    if (carved == 0) {
        carved = World().AddObstacle(carvedVolume);
    } else {
        World().MoveObstacle(carved, carvedVolume);
    }
}

void NavMeshObstacle::Uncarve() {
    if (carved != 0) {
        World().RemoveObstacle(carved);
        // Clearing the handle lets this be called repeatedly, and makes the next Refresh add a new
        // obstacle.
        carved = 0;
    }
}

} // namespace engine
