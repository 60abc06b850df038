#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_obstacle_set.h"

namespace engine {

enum class NavMeshObstacleShape { Box, Cylinder };

// A box or upright cylinder, in this object's space, that walkers keep out of. While carving, on and
// active, it cuts its footprint (grown by the walker's radius) out of the navigation mesh; switching it
// off gives the floor back. Only the tiles under it are rebuilt, when the next query comes. With carving
// off it has no effect, as there is no local avoidance. It carves anew when its object has moved or
// turned noticeably, and once more when it comes to rest anywhere but where it was carved (a tree on a
// tile that rises), so that at rest the carve is the one a fresh start would make; a box turns about
// the vertical only.
class NavMeshObstacle : public Behaviour {
public:
    // How far the object moves (in world units) or turns (degrees) before the carving follows.
    static constexpr float MoveThreshold = 0.1f;
    static constexpr float TurnThreshold = 1.0f;

    [[nodiscard]] NavMeshObstacleShape Shape() const { return shape; }
    void SetShape(NavMeshObstacleShape value);
    [[nodiscard]] const Vector3& Center() const { return center; }
    void SetCenter(const Vector3& value);
    // The box's size.
    [[nodiscard]] const Vector3& Size() const { return size; }
    void SetSize(const Vector3& value);
    // The cylinder's radius and height, centred on Center.
    [[nodiscard]] float Radius() const { return radius; }
    void SetRadius(float value);
    [[nodiscard]] float Height() const { return height; }
    void SetHeight(float value);
    [[nodiscard]] bool Carving() const { return carving; }
    void SetCarving(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    [[nodiscard]] NavObstacleVolume WorldVolume() const;
    void Refresh();
    void Uncarve();

    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = true;
    // The cache's obstacle while carved (0 when not), and the volume it was carved with.
    int carved = 0;
    NavObstacleVolume carvedVolume;
    // Where the object was in the frame before, to see it come to rest.
    NavObstacleVolume lastVolume;
};

} // namespace engine
