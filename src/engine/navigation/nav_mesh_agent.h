#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

class NavigationWorld;

// Moves its object over the navigation mesh: by relative moves that slide along the mesh's edges
// instead of leaving it, by teleports onto the mesh, or by walking a path to a destination. The
// object's transform is the agent's position; when something else moves it, the agent finds the mesh
// again under its new place. A switched-off agent does nothing.
class NavMeshAgent : public Behaviour {
public:
    // How far off the mesh an agent still finds its way back by moving.
    static constexpr float StrandedReach = 2.0f;

    // Walking speed toward a destination, in units per second.
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    // How far short of the destination the walk ends.
    [[nodiscard]] float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value) { stoppingDistance = value; }

    // On, and standing within a walker's reach of the mesh.
    [[nodiscard]] bool IsOnNavMesh() const;
    // Moves by `offset` along the floor, stopping at the mesh's edge (it slides along it). Off the
    // mesh but within StrandedReach of it, it steps as far toward the nearest floor instead.
    void Move(const Vector3& offset);
    // Teleports onto the mesh point nearest to `position` if one is within reach; drops any path.
    bool Warp(const Vector3& position);

    // Plans a path to `target` and walks it in the frames that follow, planning again when the mesh
    // changes. False (and no walk) when there is no path.
    bool SetDestination(const Vector3& target);
    [[nodiscard]] bool HasPath() const { return path.Status != NavMeshPathStatus::PathInvalid; }
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Locate() const;
    // Off the mesh but near it (something was put up where it stands): steps `length` toward the
    // nearest floor.
    void StepTowardMesh(float length);
    bool Plan();
    void Place(std::uint32_t polygon, const Vector3& point);

    float speed = 3.5f;
    float stoppingDistance = 0.0f;
    Vector3 destination{0.0f};
    NavMeshPath path;
    std::size_t nextCorner = 0;
    std::uint64_t pathVersion = 0;
    // Where the agent stands on the mesh, found again when the mesh or the transform changed.
    mutable std::uint32_t polygon = 0;
    mutable Vector3 onMesh{0.0f};
    mutable Vector3 locatedAt{0.0f};
    mutable std::uint64_t locatedVersion = 0;
};

} // namespace engine
