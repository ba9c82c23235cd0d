#pragma once

#include <cstdint>

namespace sg {

// What a scene's navigation mesh is built for. Lengths in metres, the slope in degrees.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;    // the mesh keeps this far from walls and edges
  float agentHeight = 2.0f;    // the clearance a surface needs under anything above it
  float agentClimb = 0.4f;     // the highest step an agent walks up or down
  float agentSlope = 45.0f;    // steeper surfaces are not walkable
  float cellSize = 0;          // voxel width; 0 picks a third of the radius (coarser on big scenes)
  float minRegionArea = 2.0f;  // walkable islands smaller than this (m²) are dropped

  bool operator==(const NavMeshBuildSettings&) const = default;
};

}  // namespace sg
