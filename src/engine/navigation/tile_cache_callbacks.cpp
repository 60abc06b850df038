/*
 * Supplies the tile cache with its storage and finishing steps. Layers pass through the compressor
 * as plain byte copies in both directions, and each tile's polygons then go through the mesh
 * process, which shifts the tile's height and marks its polygons walkable.
 */
#include "engine/navigation/tile_cache_callbacks.h"

#include <cstring>
#include <string>

#include <DetourNavMeshBuilder.h>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

namespace {

dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int capacity, int* copied) {
    // An exact fit is accepted. On failure neither the target nor `copied` is written, so callers
    // must check the status before using either.
    if (size > capacity) {
        return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    }
    std::memcpy(to, from, static_cast<std::size_t>(size));
    *copied = size;
    return DT_SUCCESS;
}

} // namespace

dtStatus PassThroughCompressor::compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed,
                                         int maxCompressedSize, int* compressedSize) {
    return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
}

dtStatus PassThroughCompressor::decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer,
                                           int maxBufferSize, int* bufferSize) {
    return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
}

void NavTileMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    // The navigation mesh refuses such a tile (its polygon ids would not fit), which leaves a hole.
    if (params->polyCount > maxPolygonsPerTile) {
        // Only reports: this callback returns no status, so the steps below still run for the
        // oversized tile.
        Log::Error("navigation: tile " + std::to_string(params->tileX) + "," + std::to_string(params->tileY) + " has " +
                   std::to_string(params->polyCount) + " polygons, more than " + std::to_string(maxPolygonsPerTile) +
                   "; it is left out (use smaller tiles)");
    }
    // Detour stores vertex heights relative to the tile's bounds, so moving both ends equally
    // lowers the whole tile without touching a vertex.
    params->bmin[1] -= floorLift;
    params->bmax[1] -= floorLift;
    // Carving leaves no polygon behind, so everything that reaches here is floor.
    for (int i = 0; i < params->polyCount; ++i) {
        polyAreas[i] = NavMesh::WalkableArea;
        // The flag is the bit numbered by the area, so area 3 would give 8; it must fit in 16
        // bits.
        polyFlags[i] = static_cast<unsigned short>(1u << NavMesh::WalkableArea);
    }
}

} // namespace engine
