#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/navigation/nav_box.h"
#include "engine/navigation/nav_mesh_build_settings.h"
#include "engine/navigation/nav_mesh_geometry.h"
#include "engine/navigation/nav_obstacle_set.h"

namespace engine {

class NavMeshSourceMesh;
class NavQuery;
class Runtime;

// The engine's one navigation mesh: a tiled Detour mesh over the whole world, kept in a tile cache so
// that obstacles carve and uncarve a few tiles at a time. Every surface feeds it; the tiles under a
// change are rebuilt from the geometry of all surfaces over them, so surfaces that meet join up.
// Reach it as Runtime::Service<NavigationWorld>().
class NavigationWorld {
public:
    explicit NavigationWorld(Runtime& runtime);
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    [[nodiscard]] const NavMeshBuildSettings& BuildSettings() const { return settings; }
    // The mesh is measured anew, so every built tile is dropped and surfaces must build again.
    void SetBuildSettings(const NavMeshBuildSettings& newSettings);

    // Takes the current sources of a surface (keyed by the surface's id) and rebuilds the tiles under
    // those that changed since its last build, or under all of them the first time. A disabled surface
    // keeps its geometry out of the mesh. Returns the number of tiles rebuilt.
    int BuildSurface(std::uint64_t surface, std::vector<NavMeshSourceMesh*>& sources, bool enabled);
    void SetSurfaceEnabled(std::uint64_t surface, bool enabled);
    void RemoveSurface(std::uint64_t surface);

    int AddObstacle(const NavObstacleVolume& shape) { return obstacles.Add(shape); }
    void MoveObstacle(int id, const NavObstacleVolume& shape) { obstacles.Move(id, shape); }
    void RemoveObstacle(int id) { obstacles.Remove(id); }
    // Carves the obstacle changes made since the last query; queries do it themselves first.
    void Flush();

    // The searches, on a mesh with every obstacle change carved.
    [[nodiscard]] NavQuery& Query();
    // Changes whenever the mesh does, so that holders of polygons and paths know to look again.
    [[nodiscard]] std::uint64_t Version() const { return version; }

private:
    struct Mesh;
    struct Surface {
        std::uint64_t id;
        bool enabled;
        NavMeshGeometry geometry;
    };

    int RebuildTiles(const std::vector<NavBox>& changed);
    void RebuildTile(int x, int z);
    Surface* Find(std::uint64_t id);

    NavMeshBuildSettings settings;
    std::unique_ptr<Mesh> mesh;
    NavObstacleSet obstacles;
    std::vector<Surface> surfaces;
    std::uint64_t version = 1;
    // Reused between rebuilds.
    std::vector<NavBox> changedBounds;
    std::vector<std::pair<int, int>> dirtyTiles;
    std::vector<const NavSourceSnapshot*> tileSources;
};

} // namespace engine
