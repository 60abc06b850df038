/*
 * Keeps world-space copies of a surface's source meshes and reports which parts of the world
 * changed between builds. Update walks the new sources and the stored snapshots side by side in id
 * order, reusing a snapshot whose version and placement still match and baking the others. The
 * bounds it gathers cover both where a source was and where it is now.
 */
#include "engine/navigation/nav_mesh_geometry.h"

#include <algorithm>

#include <Recast.h>

#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_source_mesh.h"

namespace engine {

namespace {

NavSourceSnapshot::Placement PlacementOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

NavSourceSnapshot Bake(const NavMeshSourceMesh& source, const NavSourceSnapshot::Placement& placement,
                       float walkableSlopeDegrees) {
    NavSourceSnapshot baked;
    baked.id = source.CreationIndex();
    baked.version = source.Version();
    baked.placement = placement;
    const Transform& transform = source.GetTransform();
    baked.vertices.reserve(source.Vertices().size() * 3);
    for (const Vector3& local : source.Vertices()) {
        const Vector3 world = transform.TransformPoint(local);
        baked.bounds.Encapsulate(world);
        baked.vertices.insert(baked.vertices.end(), {world.x, world.y, world.z});
    }
    baked.indices = source.Indices();
    const int triangleCount = static_cast<int>(baked.indices.size() / 3);
    // Triangles start as null and Recast marks only those gentle enough to walk on, so a blocker,
    // which skips that step, stays null throughout.
    baked.areas.assign(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    if (source.IsWalkable() && triangleCount > 0) {
        rcContext context(false);
        rcMarkWalkableTriangles(&context, walkableSlopeDegrees, baked.vertices.data(),
                                static_cast<int>(baked.vertices.size() / 3), baked.indices.data(), triangleCount,
                                baked.areas.data());
    }
    return baked;
}

void AppendIfAny(std::vector<NavBox>& out, const NavBox& box) {
    // A source without vertices keeps its inverted starting box, which covers nothing and must not
    // be reported.
    if (!box.IsEmpty()) {
        out.push_back(box);
    }
}

} // namespace

void NavMeshGeometry::Update(std::vector<NavMeshSourceMesh*>& current, float walkableSlopeDegrees,
                             std::vector<NavBox>& changed) {
    // The walk below needs both lists in ascending id order; `sources` has it from the previous
    // call.
    std::sort(current.begin(), current.end(), [](const NavMeshSourceMesh* a, const NavMeshSourceMesh* b) {
        return a->CreationIndex() < b->CreationIndex();
    });
    std::vector<NavSourceSnapshot> next;
    next.reserve(current.size());
    auto old = sources.begin();
    for (const NavMeshSourceMesh* source : current) {
        const std::uint64_t id = source->CreationIndex();
        // Stored ids below this one have no current source any more. With 1, 2, 4 stored and 1, 3,
        // 4 current, reaching 3 reports 2 as gone.
        for (; old != sources.end() && old->id < id; ++old) {
            AppendIfAny(changed, old->bounds);
        }
        const NavSourceSnapshot::Placement placement = PlacementOf(source->GetTransform());
        if (old != sources.end() && old->id == id) {
            const bool same = old->version == source->Version() && old->placement == placement;
            if (same) {
                // Moving the snapshot out spares copying its triangles. The emptied entry is not
                // read again, as `old` steps past it and the list is replaced at the end.
                next.push_back(std::move(*old++));
                continue;
            }
            // The old place is reported as well as the new one, since the floor there has to be
            // built without this source.
            AppendIfAny(changed, old->bounds);
            ++old;
        }
        next.push_back(Bake(*source, placement, walkableSlopeDegrees));
        AppendIfAny(changed, next.back().bounds);
    }
    // Snapshots left over have ids above the last current source, so they went away too.
    for (; old != sources.end(); ++old) {
        AppendIfAny(changed, old->bounds);
    }
    sources = std::move(next);
}

void NavMeshGeometry::AppendBounds(std::vector<NavBox>& out) const {
    for (const NavSourceSnapshot& source : sources) {
        AppendIfAny(out, source.bounds);
    }
}

} // namespace engine
