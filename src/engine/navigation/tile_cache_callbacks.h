#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace engine {

// Stores tile layers as they are: they are small and rebuilt often, so packing them buys nothing here.
class PassThroughCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, int bufferSize, unsigned char* compressed, int maxCompressedSize,
                      int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, int compressedSize, unsigned char* buffer, int maxBufferSize,
                        int* bufferSize) override;
};

// Gives each polygon of a finished tile its area and the flag that area masks select it by, and lowers
// the tile onto the floor it was voxelised from (voxels stand `floorLift` above it).
class NavTileMeshProcess final : public dtTileCacheMeshProcess {
public:
    NavTileMeshProcess(int maxPolygonsPerTile, float floorLift)
        : maxPolygonsPerTile(maxPolygonsPerTile), floorLift(floorLift) {}
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;

private:
    int maxPolygonsPerTile;
    float floorLift;
};

} // namespace engine
