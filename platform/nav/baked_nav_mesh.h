#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/nav/nav_build_settings.h"

namespace sg {

// A scene's navigation mesh built when the program was built (tools/nav_bake), with what it was
// built from: the scene, the surface's settings and layers, and the hash of the gathered
// geometry. NavSystem takes it instead of building when all four match the scene as it loads,
// so a scene whose layout changed, or was drawn at random, is built as before.
struct BakedNavMesh {
  const char* scene = "";
  NavMeshBuildSettings settings;
  uint32_t layerMask = 0;
  uint64_t geometryHash = 0;
  int polygons = 0;
  float cellSize = 0;
  const unsigned char* bytes = nullptr;  // NavMeshData::packed() of the build
  size_t size = 0;
};

}  // namespace sg
