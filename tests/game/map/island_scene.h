#pragma once

// An island with a navigation surface, and drawn hexagonal tiles to lay on it.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_builder.h"
#include "engine/graphics/mesh_filter.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace map_test {

constexpr float Frame = 1.0f / 60.0f;
constexpr float TileHeight = 0.5f;

class IslandScene : public ::testing::Test {
protected:
    // A drawn tile of radius 1 centred on `centre`, its top at centre.y + TileHeight / 2.
    engine::GameObject& AddTile(const std::string& name, const engine::Vector3& centre) {
        engine::GameObject& tile = scene.CreateGameObject(name, &island.GetTransform());
        tile.GetTransform().SetPosition(centre);
        tile.AddComponent<engine::MeshFilter>(hexMesh);
        tile.AddComponent<engine::MeshRenderer>();
        return tile;
    }

    // Standing on the top of a tile at `at` (given at the tile's centre height).
    [[nodiscard]] static bool Walkable(const engine::Vector3& at) {
        engine::NavMeshHit hit;
        const engine::Vector3 top = at + engine::Vector3(0.0f, TileHeight * 0.5f, 0.0f);
        return engine::NavMesh::SamplePosition(top, hit, 0.2f, engine::NavMesh::AllAreas);
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Island");
    engine::GameObject& island = scene.CreateGameObject("Island");
    engine::NavMeshSurface& surface = island.AddComponent<engine::NavMeshSurface>();
    std::shared_ptr<const engine::Mesh> hexMesh = std::make_shared<engine::Mesh>(
        engine::MeshBuilder::HexPrism(1.0f, TileHeight, engine::Color::Green(), engine::Color::White()));
};

} // namespace map_test
