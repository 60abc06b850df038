#pragma once

namespace engine {

// The one kind of walker the navigation mesh is built for, and the voxel grid it is measured on.
// Lengths are in world units, the slope in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentSlope = 45.0f;
    // The highest step the walker climbs without a ramp.
    float agentClimb = 0.4f;
    // Finer cells follow edges more closely; build time grows with the square of the ratio.
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    // Cells along one side of a tile. A rebuild touches only the tiles under a change, so smaller tiles
    // make local changes cheaper and full builds a little dearer. Limit: 16 to 200.
    int tileSize = 32;
};

} // namespace engine
