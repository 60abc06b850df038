/*
 * Fixture base that gives each test its own runtime, scene, island object and surface. Tests lay
 * floor as children of the island, build the surface themselves and then query through the static
 * NavMesh calls, which name no surface.
 */
#pragma once

// A scene with one navigation surface and helpers that lay flat floor under it.

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace nav_test {

constexpr float Frame = 1.0f / 60.0f;

class NavigationScene : public ::testing::Test {
protected:
    // A flat rectangle, `sizeX` by `sizeZ`, whose lower corner is at `corner`; clockwise from above.
    engine::GameObject& AddFloor(const std::string& name, const engine::Vector3& corner, float sizeX, float sizeZ,
                                 bool walkable = true) {
        engine::GameObject& floor = scene.CreateGameObject(name, &island.GetTransform());
        floor.GetTransform().SetPosition(corner);
        // Two triangles share the diagonal from the lower corner to the opposite one. Vertices are
        // relative to the object, which already stands at the corner.
        floor.AddComponent<engine::NavMeshSourceMesh>(
            std::vector<engine::Vector3>{{0, 0, 0}, {0, 0, sizeZ}, {sizeX, 0, sizeZ}, {sizeX, 0, 0}},
            std::vector<int>{0, 1, 2, 0, 2, 3}, walkable);
        return floor;
    }

    [[nodiscard]] static bool OnMesh(const engine::Vector3& point, float within = 0.2f) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(point, hit, within, engine::NavMesh::AllAreas);
    }

    [[nodiscard]] static engine::NavMeshPath PathBetween(const engine::Vector3& from, const engine::Vector3& to) {
        engine::NavMeshPath path;
        // The returned flag is dropped on purpose of the caller reading Status, which tells
        // partial and invalid paths apart.
        engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, path);
        return path;
    }

    // Members initialise in the order they are declared and each one uses the one before it, so
    // this order must stay.
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Navigation");
    engine::GameObject& island = scene.CreateGameObject("Island");
    engine::NavMeshSurface& surface = island.AddComponent<engine::NavMeshSurface>();
};

} // namespace nav_test
